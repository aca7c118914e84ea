/*
 * Assembles the dialog's window and the system that drives it. All texts and buttons for both the
 * one-line and two-line, one-button and two-button cases are created once, and `SubDialogWindow`
 * receives them as its parts.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/dialog/sub_dialog_window.h"
#include "foundation/ui/theme/parts.h"

namespace game {

SubDialogWindow& BuildSubDialogWindow(Node& parent) {
    using theme::Role;
    const theme::Page page = theme::AddPage(parent, "Window", {}, {.Size = {860, 404}, .ShowsItself = true});

    Node& paper = theme::AddPaper(page.Body, "Paper", TopBand(196));
    constexpr engine::TextStyle kLine = theme::Sized(theme::Inked(theme::kParagraph, theme::kNavy), 36);

    // The shadow's 66 is half the medal's 132, which makes it round. The disc's inset of 6 leaves
    // the rim visible.
    Node& medal = AddRect(page.Panel, "Medal", At(anchor::kTop, {0, -8}, {132, 132}));
    theme::AddShadow(medal, 66);
    AddImage(medal, "Rim", Fill(), {.Tint = theme::kCream, .Radius = theme::kRound});
    Image& disc = AddImage(medal, "Disc", Fill(6), {});

    const auto side = [](int index) {
        return theme::InRow(index, 2, theme::kButtonSize, 36, {0, 44}, anchor::kBottom);
    };
    // Line1 and Line2 share the paper with OnlyLine, and DialogOk shares its height with the other
    // two buttons, so these are alternatives. Braced initialisers run in order, so the emblem is
    // added after the disc.
    return page.Root.Add<SubDialogWindow>(SubDialogWindow::Parts{
        .MessageLine1Top = theme::AddText(paper, "Line1", TopBand(78, 26, 24), {}, kLine),
        .MessageLine1Center = theme::AddText(paper, "OnlyLine", Fill(24, 20, 24, 10), {}, kLine),
        .MessageLine2 = theme::AddText(paper, "Line2", TopBand(62, 108, 24), {}, theme::Sized(kLine, 32)),
        .CenterPositiveButton = theme::AddButton(
            page.Body, "DialogOk", At(anchor::kBottom, {0, 44}, theme::kButtonSize), Text("dialog.ok"), "check"),
        .SidePositiveButton = theme::AddButton(page.Body, "DialogYes", side(0), Text("dialog.yes"), "check"),
        .SideNegativeButton = theme::AddButton(page.Body, "DialogNo", side(1), Text("dialog.no"), "close", Role::Quiet),
        .EmblemDisc = disc,
        .Emblem = AddImage(medal, "Emblem", Fill(26), {}),
    });
}

SubDialogSystem& BuildSubDialogSystem(Node& parent) {
    Node& canvas = AddCanvas(parent, "SubDialog", theme::order::kDialog);
    // The window is built first because the system keeps a reference to it. The system sits on the
    // canvas, not on the window's own node, so it stays active while the window is hidden.
    return canvas.Add<SubDialogSystem>(BuildSubDialogWindow(canvas));
}

}  // namespace game
