/*
 * Lays out the second-chance page, with the count-down ring on the right and three choices beside
 * it, and wires the buttons to `Repechage`. The page is hidden once all is wired, and each later
 * showing makes an offer.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/circle_time.h"
#include "match/pages/repechage.h"

namespace game {

Repechage& BuildRepechage(Node& parent) {
    using theme::Role;
    const theme::Page page = theme::AddPage(parent, "Repechage", Text("hud.chance.title"),
                                            {.Size = {760, 470}, .Icon = "heart", .ShowsItself = true});

    CircleTime& countDown =
        AddCountDownRing(page.Body, "CountDown", Inside(anchor::kRight, {24, 44}, {240, 240}), theme::kYellow, 18);
    engine::AddPulse(AddPicture(countDown.GetNode(), "Heart", Fill(52), "hud/heart").GetNode(), 1.12f, 0.8f);
    theme::AddText(page.Body, "Question", Inside(anchor::kBottomRight, {0, 8}, {290, 92}), Text("hud.chance.question"),
                   theme::kParagraph);

    Node& choices = AddRect(page.Body, "Choices", Fill(8, 8, 320, 0));
    // The caption starts blank because `Repechage` writes the current price into it with every
    // offer.
    theme::PushButton& pay =
        theme::AddButton(choices, "ChancePay", TopBand(116, 16), " ", theme::kCoinPicture).WithKey(engine::Key::Enter);
    // A click may fail for want of coins, so the button is mute and `OnClickPayCoin` plays the
    // spending sound only after a payment.
    pay.Sound.clear();
    theme::PushButton& video =
        theme::AddButton(choices, "ChanceVideo", TopBand(92, 154), Text("hud.chance.video"), "movie", Role::Second);
    theme::PushButton& decline = theme::AddButton(choices, "ChanceDecline", BottomBand(80, 20),
                                                  Text("hud.chance.decline"), "close", Role::Quiet);

    auto& repechage = page.Root.Add<Repechage>(pay.Caption(), countDown, video.GetNode());
    pay.OnClick.Subscribe(repechage, &Repechage::OnClickPayCoin);
    video.OnClick.Subscribe(repechage, &Repechage::OnWatchViceoClick);
    decline.OnClick.Subscribe(repechage, &Repechage::deactive_minigame);
    page.Root.SetActive(false);
    return repechage;
}

}  // namespace game
