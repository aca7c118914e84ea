#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/services/calendar.h"
#include "foundation/vocabulary.h"

namespace game {

class Json;

/// Tells whether today is one of the new year's holidays. It goes by the time service, since a device's clock is easily
/// set; while that cannot be had, there is no holiday. It lasts for the run and starts from `content/holiday.json`.
class CalendarSystem : public Component, public Singleton<CalendarSystem> {
public:
    enum class EidDay { None, CharshanbeSoori, EidDay, Sizdahbedar };

    /// Gregorian.
    struct EidDaysDate {
        int Year;
        int Month;
        int Day;
        static EidDaysDate Read(const Json& json);
    };

    CalendarSystem();

    /// Answers at once from the last answer or with no connection, and otherwise when the service has replied. A newer
    /// request takes the place of one that is waiting, and a `caller` that is gone gets no answer.
    void GetEidDay(const engine::Tracked& caller, std::function<void(EidDay)> answer);
    /// Has the next request ask the service, however fresh the last answer is.
    void Forget() { lastTime_.reset(); }

    /// The whole month of the first holiday counts, in any year.
    EidDay Check(const CalendarDate& date) const;

    /// The last answer.
    EidDay CurrentDay() const { return currentDay_; }
    bool IsHoliday() const { return currentDay_ != EidDay::None; }
    /// The service's last time, in UTC seconds since 1970.
    std::int64_t LastRefreshTime() const { return lastRefreshTime_; }
    /// `CurrentDay` was worked out anew.
    Event<> OnRefreshed;

    float EveryTime = 600;  ///< Game seconds for which an answer is used again.
    bool TestMode;          ///< Every day is a holiday, by the device's clock.
    EidDaysDate CharshanbeSooriDate;
    EidDaysDate SizdebedarDate;

private:
    void Start() override;

    void FirstCheck();
    void Settle(EidDay day);
    void Answer(EidDay day);

    EidDay currentDay_ = EidDay::None;
    std::optional<double> lastTime_;
    std::int64_t lastRefreshTime_ = 0;
    std::unique_ptr<Event<EidDay>> resultCatch_;
};

}  // namespace game
