/*
 * Lays out the price dialog and supplies the template from which its wheels are made.
 * BuildPriceDialog adds the page, the empty parent for the wheels and the OK button; the wheels
 * come when ChooneNumbersSystem runs its Init, which calls AddWheel once for each place. The OK
 * button raises the chosen number through ChooneSystem and leaves the page open.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/number_chooser.h"

namespace game {
namespace {

/// A plus at the wheel's top, a minus at its bottom.
Button& AddStepButton(Node& wheel, std::string name, Vec2 side) {
    theme::PushButton& button =
        theme::AddButton(wheel, std::move(name), Inside(side, {0, 0}, {88, 74}), {}, {}, theme::Role::Second);
    button.Sound = "effects/key";
    const engine::BoxStyle stroke{.Tint = theme::kNavy, .Radius = 4};
    AddImage(button.Face(), "Across", At({0, 0}, {34, 8}), stroke);
    // Both buttons have the bar across; the upright makes the upper one a plus.
    if (side == anchor::kTop) AddImage(button.Face(), "Upright", At({0, 0}, {8, 34}), stroke);
    return button;
}

NumberScript& AddWheel(Node& parent, int addValue) {
    // The pivot is on the right because Init places a wheel by its right edge, and the width
    // equals the pitch there. Of the 276 in height, the buttons take 74 each and the drum 108,
    // which leaves 10 between them.
    Node& wheel = AddRect(parent, "Wheel", {.Pivot = anchor::kRight, .Size = {100, 276}});
    Button& up = AddStepButton(wheel, fmt::format("Up{}", addValue), anchor::kTop);
    Button& down = AddStepButton(wheel, fmt::format("Down{}", addValue), anchor::kBottom);

    // Shaded towards both ends, as a drum is.
    Node& drum = AddImage(wheel, "Drum", At({0, 0}, {88, 108}), {.Tint = theme::kCream, .Radius = 14}).GetNode();
    const Color shade = Rgb(0x8A6D3B, 0.5f);
    AddImage(drum, "Above", TopBand(40), {.Tint = shade, .BottomTint = shade.WithAlpha(0), .Radius = 14});
    AddImage(drum, "Below", BottomBand(40), {.Tint = shade.WithAlpha(0), .BottomTint = shade, .Radius = 14});
    Label& digit = theme::AddText(drum, "Digit", Fill(), {}, {.Size = 76, .Ink = theme::kNavy});
    return wheel.Add<NumberScript>(up, down, digit, addValue);
}

}  // namespace

ChooneSystem& BuildPriceDialog(Node& parent) {
    const theme::Page page =
        theme::AddPage(parent, "PriceDialog", Text("widgets.price.title"), {.Size = {760, 560}, .Icon = "tag"});
    theme::AddIconText(page.Body, "Hint", TopBand(48), Text("widgets.price.hint"), theme::kCoinPicture);
    theme::AddWell(page.Body, "Well", TopBand(308, 56));
    // A point without size, from which the wheels are offset. It lies 176 down and the wheels a
    // further 34, which makes 210: the middle of the well, 56 + 308 / 2. Move the well and one of
    // these has to follow.
    Node& wheels = AddRect(page.Body, "Wheels", At(anchor::kTop, {0, -176}, {0, 0}));
    theme::PushButton& ok = theme::AddButton(page.Body, "PriceOk", Inside(anchor::kBottom, {0, 4}, {320, 84}),
                                             Text("widgets.price.ok"), "check");

    // The inner Add comes first, since the dialog keeps a reference to the number system.
    auto& dialog = page.Root.Add<ChooneSystem>(page.Root.Add<ChooneNumbersSystem>(wheels, AddWheel), page.Motion);
    ok.OnClick.Subscribe(dialog, &ChooneSystem::OnButtonClick);
    return dialog;
}

}  // namespace game
