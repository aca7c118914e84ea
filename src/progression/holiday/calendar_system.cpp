/*
 * Works out the holiday from the current date and the dates in the JSON content, and reuses the
 * answer for `EveryTime`. `GetEidDay` parks the caller in `resultCatch_`; a fresh result comes in
 * through `Answer`, which stores the day, raises `OnRefreshed` and then answers the caller.
 * `Settle` also starts the time for which the result is held.
 */
#include "progression/holiday/calendar_system.h"

#include "foundation/content/content.h"
#include "foundation/data/main_manager.h"
#include "foundation/services/world_time.h"

namespace game {
namespace {

constexpr float kFirstCheckDelay = 5;
// From the start of year 1 to that of 1970: 719,162 days of 86,400 seconds.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

struct HolidayDates {
    bool TestMode;
    CalendarSystem::EidDaysDate First;
    CalendarSystem::EidDaysDate Last;

    static const HolidayDates& Get() { return Content<HolidayDates, "holiday.json">(); }
    static HolidayDates Read(const Json& json) {
        return {.TestMode = json["TestMode"], .First = json["CharshanbeSooriDate"], .Last = json["SizdebedarDate"]};
    }
};

}  // namespace

CalendarSystem::EidDaysDate CalendarSystem::EidDaysDate::Read(const Json& json) {
    return {.Year = json["Year"], .Month = json["Month"].Between(1, 12), .Day = json["Day"].Between(1, 31)};
}

CalendarSystem::CalendarSystem()
    : TestMode(HolidayDates::Get().TestMode),
      CharshanbeSooriDate(HolidayDates::Get().First),
      SizdebedarDate(HolidayDates::Get().Last) {}

void CalendarSystem::Start() {
    After(kFirstCheckDelay, [this] { FirstCheck(); });
}

void CalendarSystem::FirstCheck() {
    // A request that is waiting fills the cache too, and must not lose its answer to this one.
    if (!resultCatch_) GetEidDay(*this, [](EidDay) {});
}

void CalendarSystem::GetEidDay(const engine::Tracked& caller, std::function<void(EidDay)> answer) {
    if (lastTime_ && Time().Now() - *lastTime_ < EveryTime) return answer(currentDay_);

    resultCatch_ = std::make_unique<Event<EidDay>>();
    resultCatch_->Subscribe(caller, std::move(answer));
    if (TestMode) {
        // There is no `Settle` on this path: `lastTime_` stays as it was, so a test answer is not
        // held.
        lastRefreshTime_ = DeviceSeconds() - kSecondsBefore1970;
        Answer(EidDay::EidDay);
    } else if (MainManager::Instance().HasConnection()) {
        const auto onTime = [this](std::int64_t time) {
            lastRefreshTime_ = time;
            Settle(Check(GregorianDate(time)));
        };
        WorldTime::Instance().FetchUctTime(*this, onTime, [this](const std::string&) { Settle(EidDay::None); });
    } else {
        // Being offline, like a failed fetch, is held as an answer: no holiday until `EveryTime`
        // is over or `Forget` is called.
        Settle(EidDay::None);
    }
}

void CalendarSystem::Settle(EidDay day) {
    lastTime_ = Time().Now();
    Answer(day);
}

void CalendarSystem::Answer(EidDay day) {
    currentDay_ = day;
    OnRefreshed.Raise();
    // Moved out first, so that a handler may ask again without destroying the event that is being
    // raised.
    if (const auto waiting = std::move(resultCatch_)) waiting->Raise(day);
}

CalendarSystem::EidDay CalendarSystem::Check(const CalendarDate& date) const {
    const EidDaysDate &first = CharshanbeSooriDate, &last = SizdebedarDate;
    const bool thisYear = date.Year == first.Year;
    // With 17 March and 2 April as the dates, 10 March is an `EidDay`, 17 March `CharshanbeSoori`,
    // 1 April an `EidDay`, 2 April `Sizdahbedar` and 3 April none. In another year March still
    // counts, but April does not.
    if (date.Month == first.Month) return thisYear && date.Day == first.Day ? EidDay::CharshanbeSoori : EidDay::EidDay;
    if (!thisYear || date.Month != last.Month || date.Day > last.Day) return EidDay::None;
    return date.Day == last.Day ? EidDay::Sizdahbedar : EidDay::EidDay;
}

}  // namespace game
