/*
 * Adds labels and icons, alone or side by side, and the prices, badges and rows made of them. An
 * icon is a string that `PictureOf` turns into a picture's path. `AddIconText` wraps its label in
 * a holder node, and `IconBeside` measures that holder to place text and icon as one group.
 */
#include <algorithm>

#include "foundation/ui/theme/parts.h"

namespace game::theme {

bool IsPicture(const std::string& icon) { return icon.find('/') != std::string::npos; }

// "star" becomes "icons/star", "check" becomes "theme/icons/check", and a name with a slash stays
// as it is. Empty stays empty, which `IconBeside` reads as no icon.
std::string PictureOf(const std::string& icon) {
    if (icon.empty() || IsPicture(icon)) return icon;
    // The font's own tick and cross are too thin beside bold text.
    return (icon == "check" || icon == "close" ? "theme/icons/" : "icons/") + icon;
}

IconBeside::IconBeside(Label& label, Image& icon, float share) : label_(label), icon_(icon), share_(share) {
    Arrange();
}

void IconBeside::Arrange() {
    // The parent's size, since the label's own shrinks when `SetPlace` below takes the icon's room
    // off it.
    const Vec2 room = GetNode().Parent()->Get<Rect>().ActualSize();
    const bool hasIcon = !icon_.Style.Picture.empty();
    // Measuring and placing are done again only when one of these four has changed.
    if (room == room_ && label_.Text() == text_ && label_.Style.Size == fontSize_ && hasIcon == hasIcon_) return;
    room_ = room;
    text_ = label_.Text();
    fontSize_ = label_.Style.Size;
    hasIcon_ = hasIcon;

    // In a room of 300 × 50 with a share of 0.78 the icon is 39 wide and the gap about 8.6. A
    // centred text of 100 then ends at 176.2 and the icon at 223.8, which leaves 76.2 free on
    // either side.
    const float side = hasIcon ? std::min(room.y * share_, room.x) : 0;
    const float gap = text_.empty() ? 0 : side * 0.22f;
    const float textRoom = room.x - side - gap;
    const float textWidth = text_.empty() ? 0 : std::min(label_.Measure().x, textRoom);
    const engine::Align align = label_.Style.Horizontal;
    const float textEnd = align == engine::Align::Right  ? textRoom
                          : align == engine::Align::Left ? textWidth
                                                         : (textRoom + textWidth) / 2;
    GetNode().Get<Rect>().SetPlace(Fill(0, 0, side + gap, 0));
    // The label is inset only on the right, so its left edge is still the room's, and `textEnd`
    // counts from there.
    icon_.GetNode().Get<Rect>().SetPlace(At(anchor::kLeft, {textEnd + gap + side / 2, 0}, {side, side}));
    icon_.SetEnabled(hasIcon);
}

Label& AddText(Node& parent, std::string name, const Place& place, std::string text, const engine::TextStyle& style) {
    return engine::AddLabel(parent, std::move(name), place, std::move(text), style);
}

Image& AddIcon(Node& parent, std::string name, const Place& place, const std::string& icon, Color tint) {
    return AddPicture(parent, std::move(name), place, PictureOf(icon), IsPicture(icon) ? engine::kWhite : tint);
}

Label& AddIconText(Node& parent, std::string name, const Place& place, std::string text, const std::string& icon,
                   const engine::TextStyle& style) {
    Label& label = AddText(AddRect(parent, std::move(name), place), "Text", Fill(), std::move(text), style);
    label.GetNode().Add<IconBeside>(label, AddIcon(label.GetNode(), "Icon", {}, icon, style.Ink), 0.78f);
    return label;
}

Label& AddPrice(Node& parent, std::string name, const Place& place, std::string amount) {
    Node& pill = AddWell(parent, std::move(name), place, kRound);
    const float height = pill.Get<Rect>().ActualSize().y;
    // At a height of 50 the coin is 53 wide and centred 25 from the right, so it reaches 51.5 in;
    // the text stops at 52.
    Label& label = AddText(pill, "Amount", Fill(12, 0, height + 2, 0), std::move(amount),
                           Sized(kNumber, std::max(20.0f, height * 0.58f)));
    AddPicture(pill, "Coin", At(anchor::kRight, {-height / 2, 0}, Vec2(height * 1.06f)), kCoinPicture);
    return label;
}

Label& AddBadge(Node& parent, std::string name, const Place& place, std::string text, Role role) {
    engine::BoxStyle style = Glossy(ColorOf(role), kRound);
    style.Edge = 2.5f;
    style.EdgeColor = kCream;
    Node& badge = AddImage(parent, std::move(name), place, style).GetNode();
    const float size = std::max(20.0f, badge.Get<Rect>().ActualSize().y * 0.58f);
    return badge.Add<Label>(std::move(text), engine::TextStyle{.Size = size, .Ink = InkOn(role)});
}

Label& AddStatRow(Node& parent, std::string name, const Place& place, std::string caption, const std::string& icon) {
    Node& row = AddWell(parent, std::move(name), place, 16);
    const float captionShare = 0.62f;
    // The icon takes 16 + 36 = 52 units from the right, so the caption starts at 18 + 46 = 64, or
    // at 18 when there is no icon.
    const float iconRoom = icon.empty() ? 0 : 46;
    if (!icon.empty()) AddIcon(row, "Icon", Inside(anchor::kRight, {16, 0}, {36, 36}), icon, kTeal);
    AddText(row, "Caption", {{1 - captionShare, 0}, {1, 1}, anchor::kRight, {-18 - iconRoom, 0}, {-18 - iconRoom, 0}},
            std::move(caption), Right(Sized(kBody, 26)));
    return AddText(row, "Value", {{0, 0}, {1 - captionShare, 1}, anchor::kLeft, {20, 0}, {-20, 0}}, {},
                   Left(Sized(kNumber, 30)));
}

}  // namespace game::theme
