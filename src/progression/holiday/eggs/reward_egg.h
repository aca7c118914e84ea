#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// One egg on the reward page. It builds itself on its node. Once told to open it flies to its parent's centre,
/// growing threefold, shakes, cracks and bursts.
class EasterEggRewardUI : public Component {
public:
    static constexpr Vec2 kSize{132, 168};

    /// `look` is the position in `art::kEggColors` that the egg had on the road.
    explicit EasterEggRewardUI(int look);

    /// Only the first call counts.
    void Open();

    Button& MyButton;
    Event<> OnBurst;
    Event<> OnEnd;

private:
    static constexpr float kDuration = 0.5f;

    Routine Fly();

    Animator* animator_;
};

}  // namespace game
