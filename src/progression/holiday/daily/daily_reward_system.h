#pragma once

#include <functional>
#include <optional>

#include "foundation/vocabulary.h"

namespace game {

class Confetti;
class DayStrip;
namespace BankClock {
class Clock;
}

/// The page of the holiday's daily gift. Collecting on days in a row moves along `DailyRewards`, and starts them again
/// at their end; a missed day leads back to the first. Days are those of the time service, in UTC. Outside the holiday,
/// or while the service gives no time, the page stays closed.
class DailyRewardSystem : public Component, public Singleton<DailyRewardSystem> {
public:
    enum class State { NotAvailble, FirstDaily, LastDayUsed, MoreThanOneDay, ThisDayUsed };

    struct Parts {
        Node& Page;
        Node& Loading;
        DayStrip& Strip;
        Button& Collect;
        Node& Timer;
        BankClock::Clock& MyTimer;
        Confetti& Celebration;
    };

    explicit DailyRewardSystem(const Parts& parts);

    /// Opens the page if a gift is waiting and this edition has the feature.
    void CheckForFirstShow();
    /// Opens the page once the calendar has answered. With animation, the strip first shows the gifts to come.
    void Active(bool withAnimation);
    void Close();
    void OnCollectClick();

    /// Answers as `CalendarSystem::GetEidDay` does.
    void Check(std::function<void(State)> answer);
    State CurrentState() const { return currentState_; }
    /// Days since the streak began.
    int Distace() const;

private:
    void Update() override;

    void Refresh();
    void Apply(State state);
    void ShowPage();
    void StartCountdown();
    void UpdateCountdown();
    int ActiveButtonNumber() const;

    Parts parts_;
    State currentState_ = State::NotAvailble;
    bool wanted_ = false;  ///< A late answer must not open a page that was closed meanwhile.
    bool withAnimation_ = false;
    bool thisDayUsed_ = false;
    std::optional<double> nextGiftAt_;  ///< In unscaled game time; empty while the count-down does not run.
};

/// Closed. Its buttons are "CollectGift", "EarlierDays", "LaterDays", "CloseDailyGift" and the cards "Day1", "Day2"...
DailyRewardSystem& BuildDailyRewardSystem(Node& canvas);

}  // namespace game
