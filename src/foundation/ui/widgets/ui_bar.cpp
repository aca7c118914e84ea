/*
 * Glides a slider to a percentage: `SetValue` notes the start and the goal, and `Update`
 * interpolates until the time is up.
 */
#include "foundation/ui/widgets/ui_bar.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

void UIBarScript::SetValue(float percent) {
    percent_ = engine::RoundToInt(percent);
    // Starts from what is shown, so a new value in mid-glide causes no jump.
    lastPos_ = MySlider.Value();
    seconds_ = 0;
    running_ = true;
}

void UIBarScript::Reset() {
    MySlider.SetValue(0);
    lastPos_ = 0;
    seconds_ = 0;
}

void UIBarScript::Update() {
    if (!running_) return;
    seconds_ += Time().Delta();
    // From 0 to 50 percent, the slider stands at 0.25 after 0.1 s.
    MySlider.SetValue(engine::Lerp(lastPos_, static_cast<float>(percent_) / 100, seconds_ / kGlideSeconds));
    running_ = seconds_ < kGlideSeconds;
}

UIBarScript& AddAnimatedBar(Node& parent, std::string name, const Place& place, Color color) {
    Slider& bar = theme::AddBar(parent, std::move(name), place, color);
    return bar.GetNode().Add<UIBarScript>(bar);
}

}  // namespace game
