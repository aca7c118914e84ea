/*
 * Opens a plea to rate the game when `MainManager` raises `OnShowRatePage`, and closes it on
 * either answer. A yes records the rating, opens the rating window and then raises `OnRated`. A no
 * only hides the page, so the next raise opens it again.
 */
#include "menus/options/rate_page_dialog.h"

#include "art/pictures.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"

namespace game {

RatePageDialog::RatePageDialog() {
    // Subscribed on construction rather than on enabling, because the event has to arrive while
    // the node is off.
    MainManager::Instance().OnShowRatePage.Subscribe(*this, [this] { GetNode().SetActive(true); });
}

void RatePageDialog::OnClickOk() {
    GetNode().SetActive(false);
    // Set without waiting for what the player does in the rating window: the yes alone counts.
    PlayerInformation::Instance().SetIsRated();
    MainManager::Instance().OpenRateWindow();
    OnRated.Raise();
}

RatePageDialog& BuildRatePageDialog(Node& parent) {
    constexpr int kStars = 5;
    const theme::Page page =
        AddPopUp(parent, "RatePage", Text("menu.rate.title"), {.Size = {720, 470}, .Icon = "heart"});
    auto& dialog = page.Root.Add<RatePageDialog>();
    for (int i = 0; i < kStars; ++i) {
        Node& star = AddPicture(page.Body, "Star", theme::InRow(i, kStars, {88, 88}, 14, {0, -56}, anchor::kTop),
                                theme::kStarPicture)
                         .GetNode();
        // The last value grows from 1.1 for the first star to 1.38 for the fifth, so they don't
        // beat as one.
        engine::AddPulse(star, 1.12f, 1.1f + 0.07f * i);
    }
    theme::AddPortrait(page.Body, "Rider", Inside(anchor::kRight, {8, 0}, {140, 140}), art::RiderPortrait(0));
    Node& bubble = theme::AddBubble(page.Body, "Plea", Inside(anchor::kLeft, {8, 0}, {470, 128}), anchor::kRight);
    theme::AddText(bubble, "Text", Fill(20, 8, 20, 8), Text("menu.rate.plea"),
                   theme::Inked(theme::Sized(theme::kParagraph, 26), theme::kNavy));

    const auto place = [](int index) { return theme::InRow(index, 2, {290, 84}, 20, {0, 46}, anchor::kBottom); };
    theme::AddButton(page.Body, "RateNow", place(0), Text("menu.rate.yes"), "star")
        .OnClick.Subscribe(dialog, &RatePageDialog::OnClickOk);
    theme::AddButton(page.Body, "RateLater", place(1), Text("menu.rate.no"), "timer-sand", theme::Role::Quiet)
        .OnClick.Subscribe(dialog, &RatePageDialog::OnClickCancel);
    return dialog;
}

}  // namespace game
