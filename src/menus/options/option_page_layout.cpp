/*
 * Builds the options page, with sound on one side, graphics and camera on the other and a row of
 * buttons below, and connects it. The widgets come first because `MenuOptionScript` keeps
 * references to them, and the clicks are subscribed once it exists. Both the close button and the
 * back key go through `Hide`, so the page leaves by its motion either way.
 */
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/credits_window.h"
#include "menus/back_key.h"
#include "menus/menu_parts.h"
#include "menus/options/option_page.h"
#include "menus/options/share_button.h"

namespace game {
namespace {

using theme::Role;

std::string Caption(std::string_view name) { return Text(fmt::format("menu.options.{}", name)); }

/// An icon and a caption against the right edge of `place`.
void AddCaption(Node& parent, const Place& place, std::string text, const char* icon) {
    Node& row = AddRect(parent, "Caption", place);
    theme::AddIcon(row, "Icon", Inside(anchor::kRight, {0, 0}, {34, 34}), icon, theme::kYellow);
    theme::AddText(row, "Text", Fill(0, 0, 44, 0), std::move(text), theme::Right(theme::Sized(theme::kBody, 26)));
}

Slider& AddVolume(Node& well, int row, std::string name, std::string_view caption, const char* icon) {
    // Bands 72 high start every 94: the three begin at 24, 118 and 212, and the last ends at 284,
    // inside the 308 of the columns.
    Node& band = AddRect(well, "Volume", TopBand(72, 24 + row * 94.f, 20));
    AddCaption(band, Inside(anchor::kRight, {0, 0}, {150, 48}), Caption(caption), icon);
    return theme::AddSlider(band, std::move(name), Fill(10, 0, 166, 0), MenuOptionScript::kQuietest,
                            MenuOptionScript::kLoudest);
}

/// A caption over a row of buttons, which are named `name` and their number.
template <std::size_t Count>
std::array<theme::PushButton*, Count> AddChoice(Node& well, float top, const std::string& name, const std::string& key,
                                                const char* icon) {
    // The caption takes 48 from `top` and the buttons 76 from `top` + 52. With tops of 12 and 156
    // the first choice ends at 140 and the second at 284, level with the last slider.
    AddCaption(well, TopBand(48, top, 20), Caption(key), icon);
    Node& row = AddRect(well, name, TopBand(76, top + 52, 20));
    // The key "camera" gives the caption "menu.options.camera" and the button texts
    // "menu.options.camera_choices". That list needs at least `Count` entries, or `at` throws.
    const std::vector<std::string> texts = TextList("menu.options." + key + "_choices");
    std::array<theme::PushButton*, Count> buttons;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i] = &theme::AddButton(row, name + std::to_string(i), theme::Share(i, Count), texts.at(i));
    }
    return buttons;
}

}  // namespace

MenuOptionScript& BuildOptionPage(Node& parent) {
    Node& root = AddRect(parent, "OptionPage");
    root.SetActive(false);
    const theme::Page page =
        theme::AddPage(root, "Page", Caption("title"),
                       {.Size = {1040, 496}, .Icon = "settings", .CloseName = "CloseOptions", .OnHidden = [&root] {
                            // Turning the root off any earlier would cut the closing motion short.
                            root.SetActive(false);
                        }});
    Node& columns = AddRect(page.Body, "Columns", TopBand(308));
    Node& sound = theme::AddWell(columns, "Sound", theme::Share(0, 2, 16));
    Node& picture = theme::AddWell(columns, "Picture", theme::Share(1, 2, 16));
    // Built beside the root, not inside it: `OnCreditsClick` turns the root off, and the credits
    // have to stay visible.
    CreditsWindow& credits = BuildCreditsWindow(parent);
    credits.GetNode().Add<BackKey>([&credits] { credits.Deactivate(); });

    // The members are initialised in the order of `Parts`, so the widgets are also added in that
    // order. `CameraName` starts empty, level with the camera's caption, and `ShowChoices` fills
    // it.
    const MenuOptionScript::Parts parts{
        .MyAnimator = page.Motion,
        .CreditsOption = credits.GetNode(),
        .GraphicButtons = AddChoice<3>(picture, 12, "Graphics", "graphics", "monitor"),
        .CameraButtons = AddChoice<2>(picture, 156, "Camera", "camera", "video"),
        .CameraModeButtonText = theme::AddText(picture, "CameraName", Inside(anchor::kTopLeft, {24, 156}, {180, 48}),
                                               {}, theme::Left(theme::kCaption)),
        .SfxVolume = AddVolume(sound, 0, "SfxVolume", "effects", "volume-high"),
        .MusicVolume = AddVolume(sound, 1, "MusicVolume", "music", "music-note"),
        .DialogVolume = AddVolume(sound, 2, "DialogVolume", "voices", "voice")};
    auto& options = root.Add<MenuOptionScript>(parts);
    for (int i = 0; i < std::ssize(parts.GraphicButtons); ++i) {
        // `i` is captured by value, as the loop's variable is gone by the time of a click. It is
        // the quality level here and the camera's number below, so the buttons' order matters.
        parts.GraphicButtons[i]->OnClick.Subscribe(options, [&options, i] { options.SetGraphic(i); });
    }
    for (int i = 0; i < std::ssize(parts.CameraButtons); ++i) {
        parts.CameraButtons[i]->OnClick.Subscribe(options, [&options, i] { options.OnCameraModeButtonClick(i); });
    }

    theme::AddButton(page.Body, "Credits", Inside(anchor::kBottomRight, {0, 2}, {232, 80}), Caption("credits"),
                     "account-multiple", Role::Quiet)
        .OnClick.Subscribe(options, &MenuOptionScript::OnCreditsClick);
    // The offset of 248 clears the credits button, 232 wide, and leaves a gap of 16.
    Button& share = theme::AddButton(page.Body, "Share", Inside(anchor::kBottomRight, {248, 2}, {320, 80}),
                                     Caption("share"), "share-variant", Role::Quiet);
    share.OnClick.Subscribe(share.GetNode().Add<ShareButton>(), &ShareButton::shareImage);
    theme::AddText(page.Body, "Version", Inside(anchor::kBottomLeft, {12, 20}, {240, 44}),
                   Text("menu.options.version", kApplicationVersion), theme::Left(theme::kCaption));

    page.Close->OnClick.Subscribe(options, &MenuOptionScript::Hide);
    root.Add<BackKey>([&options] { options.Hide(); });
    return options;
}

}  // namespace game
