// What the theme's own files share.
#pragma once

#include "foundation/ui/theme.h"

namespace game::theme {

/// As a radius: makes a pill or a disc of any box.
inline constexpr float kRound = 1000;

constexpr Color Lighter(Color color, float share) { return engine::Lerp(color, engine::kWhite, share); }

/// A face lit from above, with a bright rim.
engine::BoxStyle Glossy(Color color, float radius);

/// Whether `icon` names a picture with colours of its own rather than an icon of the font.
bool IsPicture(const std::string& icon);
std::string PictureOf(const std::string& icon);

/// Keeps an icon just right of a label's text. The label fills its parent less the icon's room, and the icon is its
/// child.
class IconBeside : public Component {
public:
    /// The icon is `share` of the parent's height across.
    IconBeside(Label& label, Image& icon, float share);

    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    Label& label_;
    Image& icon_;
    float share_;
    // What the present arrangement was made for.
    std::string text_;
    Vec2 room_{-1};
    float fontSize_ = 0;
    bool hasIcon_ = false;
};

}  // namespace game::theme
