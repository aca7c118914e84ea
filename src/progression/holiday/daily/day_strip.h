#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "foundation/text/math_helper.h"
#include "foundation/vocabulary.h"

namespace game {

class DailyRewardDayGiftUI;

/// The row of day cards, the first day at the right. A finger scrolls it and its arrows move it by a card. Its
/// position is how far it has scrolled, in canvas units.
class DayStrip : public Component {
public:
    /// Fills `content`, which `view` moves, with a card for each of `DailyRewards`.
    DayStrip(engine::ScrollView& view, Rect& content, Button& rightArrow, Button& leftArrow);

    const std::vector<DailyRewardDayGiftUI*>& Cards() const { return cards_; }

    /// Shows the last days for a moment, then glides to that card. It cannot be moved meanwhile.
    void Present(int day);
    void OnRightClick() { Step(-1); }
    void OnLeftClick() { Step(1); }

    /// The card that is nearest to a position.
    static int GetCurrentNumber(float x);
    int GetNearNumber() const { return GetCurrentNumber(Position()); }

private:
    void Update() override;
    void OnDisable() override { EndMove(); }

    void Step(int cards);
    void Move(float end, float duration, VeshEaseMode ease, float wait = 0);
    void EndMove();
    void SetMovable(bool movable);
    float Range() const;
    float Position() const { return view_.Progress() * Range(); }
    void SetPosition(float x);

    engine::ScrollView& view_;
    Rect& content_;
    Button& rightArrow_;
    Button& leftArrow_;
    std::vector<DailyRewardDayGiftUI*> cards_;

    bool isCounting_ = false;
    float startPosition_ = 0;
    float targetPosition_ = 0;
    float countingTime_ = 0;
    float countingDuration_ = 1;
    VeshEaseMode ease_ = VeshEaseMode::Linear;
};

}  // namespace game
