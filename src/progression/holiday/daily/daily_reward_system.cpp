/*
 * Runs the page where a player collects one gift a day during the holidays. `Check` turns the
 * calendar's answer and the stored days into a `State`; `Refresh` passes that to `Apply`, which
 * restarts or keeps the streak, shows the page and, once the day's gift is taken, starts the
 * countdown. When that ends, the calendar is asked anew and the cycle begins again. `ServiceDay`
 * goes by the calendar's last time, so it is read after the calendar has answered.
 */
#include "progression/holiday/daily/daily_reward_system.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/services/world_time.h"
#include "foundation/storage/player_data.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/widgets/celebration.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "foundation/ui/widgets/show_things.h"
#include "progression/holiday/calendar_system.h"
#include "progression/holiday/daily/daily_reward.h"
#include "progression/holiday/daily/day_card.h"
#include "progression/holiday/daily/day_strip.h"
#include "progression/holiday/features_system.h"

namespace game {
namespace {

using State = DailyRewardSystem::State;

// The first two hold a day of the year.
constexpr const char* kLastCollectedKey = "DailyLastCorrectRewardDay";
constexpr const char* kStreakStartKey = "DailyFirstCorrectRewardDay";
constexpr const char* kGiftsTakenKey = "DailyCorrentDay";
constexpr int kNever = -1;

constexpr std::int64_t kSecondsADay = 86'400;

int ServiceDay() { return GregorianDate(CalendarSystem::Instance().LastRefreshTime()).DayOfYear; }

// With today as day 81, a last gift on day 81 means today's is taken, one on 80 carries the streak
// on, and one on 79 has broken it.
State HolidayState() {
    const int last = PlayerData::GetInt(kLastCollectedKey, kNever);
    if (last == kNever) return State::FirstDaily;
    if (last == ServiceDay()) return State::ThisDayUsed;
    return last == ServiceDay() - 1 ? State::LastDayUsed : State::MoreThanOneDay;
}

/// The place in `DailyRewards` of a streak's day.
int GiftOfDay(int day) { return std::max(day, 0) % static_cast<int>(DailyRewards().size()); }

}  // namespace

DailyRewardSystem::DailyRewardSystem(const Parts& parts) : parts_(parts) {
    parts.Collect.OnClick.Subscribe(*this, &DailyRewardSystem::OnCollectClick);
    for (DailyRewardDayGiftUI* card : parts.Strip.Cards()) {
        card->OnCollect.Subscribe(*this, &DailyRewardSystem::OnCollectClick);
    }
    parts.Page.SetActive(false);
}

void DailyRewardSystem::Check(std::function<void(State)> answer) {
    CalendarSystem::Instance().GetEidDay(*this, [answer = std::move(answer)](CalendarSystem::EidDay day) {
        answer(day == CalendarSystem::EidDay::None ? State::NotAvailble : HolidayState());
    });
}

void DailyRewardSystem::CheckForFirstShow() {
    if (wanted_ || !FeaturesSystem::Instance().GetCurrentFeatures().DailyReward) return;
    // Asked offline, the calendar could settle on no holiday and hold to that for a while.
    if (!MainManager::Instance().HasConnection()) return;
    Check([this](State state) {
        if (state != State::NotAvailble && state != State::ThisDayUsed) Active(true);
    });
}

void DailyRewardSystem::Active(bool withAnimation) {
    wanted_ = true;
    withAnimation_ = withAnimation;
    Refresh();
}

void DailyRewardSystem::Close() {
    wanted_ = false;
    nextGiftAt_.reset();
    parts_.Page.SetActive(false);
}

void DailyRewardSystem::Refresh() {
    Check([this](State state) {
        // The answer can come after `Close` and must not open the page again.
        if (wanted_) Apply(state);
    });
}

void DailyRewardSystem::Apply(State state) {
    currentState_ = state;
    nextGiftAt_.reset();
    parts_.Loading.SetActive(false);
    if (state == State::NotAvailble) return Close();

    if (state == State::FirstDaily || state == State::MoreThanOneDay) {
        // Today becomes the streak's first day. This is written before `ShowPage`, which finds the
        // active card from it.
        PlayerData::SetInt(kStreakStartKey, ServiceDay());
        PlayerData::SetInt(kGiftsTakenKey, 0);
    }
    thisDayUsed_ = state == State::ThisDayUsed;
    parts_.Collect.GetNode().SetActive(!thisDayUsed_);
    parts_.Timer.SetActive(thisDayUsed_);
    if (thisDayUsed_) StartCountdown();
    ShowPage();
}

void DailyRewardSystem::ShowPage() {
    parts_.Page.SetActive(true);
    // Cards get their distance from today's: if the third is active, they count -2, -1, 0, 1 and
    // so on.
    int fromToday = -ActiveButtonNumber();
    for (DailyRewardDayGiftUI* card : parts_.Strip.Cards()) card->Active(fromToday++, thisDayUsed_);
    // Used up at once, so that a later refresh does not play the animation again.
    if (std::exchange(withAnimation_, false)) parts_.Strip.Present(ActiveButtonNumber());
}

// In an unbroken streak this equals the gifts taken before today's: a start on day 79 gives 2 on
// day 81, the place of the third gift.
int DailyRewardSystem::Distace() const { return ServiceDay() - std::max(PlayerData::GetInt(kStreakStartKey), 0); }

int DailyRewardSystem::ActiveButtonNumber() const { return GiftOfDay(Distace()); }

void DailyRewardSystem::OnCollectClick() {
    // The button and the cards all lead here. The day is marked as used before anything is given,
    // so a second click gives nothing.
    if (!parts_.Page.IsActive() || std::exchange(thisDayUsed_, true)) return;

    const int taken = PlayerData::GetInt(kGiftsTakenKey);
    DailyRewards()[GiftOfDay(taken)].Grant();
    PlayerData::SetInt(kGiftsTakenKey, engine::RoundToInt(taken + 1.0));
    // Must be stored before `Refresh`, which reads it to find the day used and start the
    // countdown.
    PlayerData::SetInt(kLastCollectedKey, ServiceDay());

    // Needs a card in the strip for each entry in `DailyRewards`.
    parts_.Strip.Cards()[ActiveButtonNumber()]->SetUsed();
    parts_.Celebration.Burst();
    engine::PlaySound("effects/reward");
    Refresh();
}

void DailyRewardSystem::StartCountdown() {
    // To the end of the calendar's day, which may be over already: its answers are up to ten minutes old.
    const std::int64_t midnight = (CalendarSystem::Instance().LastRefreshTime() / kSecondsADay + 1) * kSecondsADay;
    const auto onTime = [this, midnight](std::int64_t now) {
        if (!wanted_ || !thisDayUsed_) return;
        // With midnight at 172,800 and the time at 172,790, the gift is due in 10 seconds. A
        // midnight already past gives a wait below zero, and the next `UpdateCountdown` refreshes
        // at once.
        nextGiftAt_ = Time().UnscaledNow() + static_cast<double>(std::min(midnight - now, kSecondsADay));
    };
    WorldTime::Instance().FetchUctTime(*this, onTime, [](const std::string&) {});
}

void DailyRewardSystem::Update() {
    if (!parts_.Page.IsActive()) return;
    if (nextGiftAt_) UpdateCountdown();
    // The order matters: while something is on show, the back key is not taken for the page.
    if (!ShowThingsSystem::Instance().IsOpen() && TakeBackForPage()) Close();
}

void DailyRewardSystem::UpdateCountdown() {
    const int remaining = engine::RoundToInt(std::ceil(*nextGiftAt_ - Time().UnscaledNow()));
    parts_.MyTimer.ShowTime(remaining);
    if (remaining > 1) return;

    // Cleared so that the next frame does not come here again. Without `Forget` the calendar could
    // answer with the old day; the wait of a second covers what may be left of the countdown.
    nextGiftAt_.reset();
    parts_.Loading.SetActive(true);
    CalendarSystem::Instance().Forget();
    After(1, [this] { Refresh(); });
}

}  // namespace game
