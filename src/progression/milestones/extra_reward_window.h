#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// One milestone: its bar, and either what is left, the button that claims it, or a tick.
class ExtraRewardWindow : public Component {
public:
    static constexpr int kBarWidth = 350;

    struct Parts {
        Label& CurrentValueText;
        Button& Claim;
        Node& NonFullObj;
        Node& TickObj;
        Rect& GreenBar;
    };

    explicit ExtraRewardWindow(const Parts& parts);

    /// `corrected`: the reward was claimed.
    void Init(int current, int max, bool corrected);
    void OnClickCorrect();

    Event<> OnCorrect;

private:
    void ShowOnly(const Node& state);

    Parts parts_;
};

}  // namespace game
