#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// A bar that glides to each new value in a fifth of a game second.
class UIBarScript : public Component {
public:
    /// The slider runs from 0 to 1.
    explicit UIBarScript(Slider& slider) : MySlider(slider) {}

    Slider& MySlider;

    /// Rounded to a whole percent, half to even.
    void SetValue(float percent);
    int SetedValue() const { return percent_; }
    /// Empties the bar at once.
    void Reset();

private:
    void Update() override;

    int percent_ = 0;
    float lastPos_ = 0;
    float seconds_ = 0;
    bool running_ = false;
};

/// Fills from the right; 24 high suits it.
UIBarScript& AddAnimatedBar(Node& parent, std::string name, const Place& place, Color color = theme::kTeal);

}  // namespace game
