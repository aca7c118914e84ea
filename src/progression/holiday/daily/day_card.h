#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace game {

struct DailyReward;

/// One day on the daily gift's strip. It builds itself on its node.
class DailyRewardDayGiftUI : public Component {
public:
    static constexpr Vec2 kSize{217, 290};

    /// `dayNumber` counts from the streak's first day.
    DailyRewardDayGiftUI(const DailyReward& gift, int dayNumber);

    /// `playerDayNumber` counts from today, backwards for days past. `thisDay`: today's gift is taken.
    void Active(int playerDayNumber, bool thisDay);
    void SetUsed();

    /// Today's card was tapped with its gift still on it.
    Event<> OnCollect;

private:
    void Click();
    void Paint(Color back, bool titleLit, bool taken);

    Image* backImg_;
    Node* lightObj_;
    Rect* gift_;
    Image* titleBackImg_;
    Label* titleText_;
    Label* dayStateText_;
    Node* tickObj_;
    bool waiting_ = false;
};

/// What the day `n` days from today is called, in display form.
std::string GetCurrentDayFarsiName(int n);

}  // namespace game
