/*
 * Runs a dialog window whose labels, buttons and images are handed in as references, so they must
 * outlive it. Three buttons feed one event that carries yes or no, and the two positive ones are
 * interchangeable to a subscriber. A click raises the event and leaves the window open; closing it
 * takes a call to Hide.
 */
#include "foundation/ui/dialog/sub_dialog_window.h"

#include "engine/audio/audio.h"
#include "foundation/ui/theme/parts.h"

namespace game {

SubDialogWindow::SubDialogWindow(const Parts& parts) : parts_(parts) {
    const auto bind = [this](Button& button, bool yes) {
        button.OnClick.Subscribe(*this, [this, yes] { OnSubDialogButtonClickedEvent.Raise(yes); });
    };
    bind(parts.CenterPositiveButton, true);
    bind(parts.SidePositiveButton, true);
    bind(parts.SideNegativeButton, false);
    Hide();
}

void SubDialogWindow::SetEmblem(const std::string& icon, theme::Role role, float scale) {
    parts_.Emblem.GetNode().SetLocalScale(scale);
    parts_.EmblemDisc.Style = theme::Glossy(theme::ColorOf(role), theme::kRound);
    parts_.Emblem.SetPicture(theme::PictureOf(icon));
    // White leaves a picture's own colours unchanged, while a font icon takes the ink that goes
    // with the disc's role.
    parts_.Emblem.Style.Tint = theme::IsPicture(icon) ? engine::kWhite : theme::InkOn(role);
}

void SubDialogWindow::Show(const std::string& line1, const std::string& line2, bool twoButtons) {
    // The first line has two possible labels, and the one not used is emptied so that no text from
    // an earlier call remains.
    parts_.MessageLine1Center.SetText(line2.empty() ? line1 : "");
    parts_.MessageLine1Top.SetText(line2.empty() ? "" : line1);
    parts_.MessageLine2.SetText(line2);
    parts_.CenterPositiveButton.GetNode().SetActive(!twoButtons);
    parts_.SidePositiveButton.GetNode().SetActive(twoButtons);
    parts_.SideNegativeButton.GetNode().SetActive(twoButtons);
    GetNode().SetActive(true);
    engine::PlaySound("effects/popup");
}

}  // namespace game
