/*
 * Lays out the credits page and ties it to its CreditsWindow. AddRoll stacks the logo, the roles
 * and their names, and the length it returns becomes the y at which the window starts the roll
 * again. A drag area on the masked view passes the finger's moves to the window, and the page's
 * close button hides it.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/credits_window.h"

namespace game {
namespace {

constexpr float kRollSpeed = 55;

struct Section {
    const char* Key;
    const char* Icon;
};

constexpr Section kSections[] = {
    {"makers", "motorbike"}, {"music", "music-note"}, {"type", "format-size"}, {"tools", "wrench"}, {"thanks", "heart"},
};

/// Fills the roll from its top down and gives its length.
float AddRoll(Node& roll) {
    float length = 0;
    // Reserves the next row and returns its band. The logo takes 24 + 190, so length is 214; the
    // first role adds 34 + 52, which makes 300, and its band starts at 300 - 52 = 248.
    const auto next = [&length](float height, float gapAbove = 0) {
        length += gapAbove + height;
        return TopBand(height, length - height, 24);
    };
    AddPicture(roll, "Logo", next(190, 24), "logo");
    for (const Section& section : kSections) {
        const std::string key = fmt::format("widgets.credits.{}", section.Key);
        theme::AddIconText(roll, "Role", next(52, 34), Text(key + ".role"), section.Icon,
                           theme::Inked(theme::Sized(theme::kBody, 32), theme::kYellow));
        for (std::string& name : TextList(key + ".names")) theme::AddText(roll, "Name", next(44), std::move(name));
    }
    return length;
}

}  // namespace

CreditsWindow& BuildCreditsWindow(Node& parent) {
    const theme::Page page = theme::AddPage(
        parent, "Credits", Text("widgets.credits.title"),
        {.Size = {800, 520}, .Icon = "account-multiple", .CloseName = "CloseCredits", .ShowsItself = true});
    page.Root.SetActive(false);

    Node& well = theme::AddWell(page.Body, "Well", Fill());
    Node& view = AddRect(well, "View", Fill(0, 6, 0, 6));
    view.Get<Rect>().Masks = true;
    // The roll has no height of its own: its rows hang below its top, and the view around it does
    // the masking.
    Node& roll = AddRect(view, "Roll", TopBand(0));
    const float length = AddRoll(roll);
    // The roll starts 110 below the view's top. At y = length its last row has passed that top, so
    // the jump back cuts no row off.
    auto& window = page.Root.Add<CreditsWindow>(roll.Get<Rect>(), -110.0f, length, kRollSpeed);

    auto& area = view.Add<engine::DragArea>();
    area.OnBeginDrag.Subscribe(window, [&window](const engine::Pointer&) { window.DragStarted(); });
    // The minus turns the pointer's y into the upward distance DragBy wants, and the division by
    // the canvas scale gives canvas units.
    area.OnDrag.Subscribe(
        window, [&window](const engine::Pointer& pointer) { window.DragBy(-pointer.Delta.y / engine::CanvasScale()); });
    area.OnEndDrag.Subscribe(window, [&window](const engine::Pointer&) { window.DragEnded(); });
    page.Close->OnClick.Subscribe(window, &CreditsWindow::Deactivate);
    return window;
}

}  // namespace game
