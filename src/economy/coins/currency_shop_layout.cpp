/*
 * Builds the shop window: a page, a tab's tag on its panel, and the free tab with three offer
 * cards, where the video's card also carries two notices. Nodes come first and the components that
 * steer them last, since those take references to finished parts. The tag's click reaches the shop
 * through its button component, and the close button merely raises OnLeave, so no control here
 * hides the window itself.
 */
#include "economy/coins/currency_shop.h"
#include "economy/coins/free_tab.h"
#include "economy/coins/offer_card.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

CurrencyShop_TabButton& AddTabButton(Node& panel, std::string name, CurrencyShop::Tab tab, std::string text) {
    Node& tag = AddRect(panel, std::move(name), At(anchor::kTop, {0, 10}, {250, 72}));
    theme::AddShadow(tag, 22);
    // As high as the face but shifted by 6 units, with insets of 11 and -1 against 5 and 5. The
    // strip left uncovered gives the tag its thickness.
    AddImage(tag, "Lip", Fill(0, 11, 0, -1), {.Tint = theme::kYellow.Shaded(0.55f), .Radius = 22});
    // Has no tint yet: Refresh sets the whole style at each ShowTab and takes over only this
    // radius.
    Image& face = AddImage(tag, "Face", Fill(0, 5, 0, 5), {.Radius = 22});
    theme::AddIconText(tag, "Title", Fill(14, 10, 14, 10), std::move(text), theme::kCoinPicture,
                       {.Size = 30, .Ink = theme::kNavy});
    auto& button = tag.Add<CurrencyShop_TabButton>(tab, face);
    tag.Add<Button>().OnClick.Subscribe(button, &CurrencyShop_TabButton::OnClick);
    return button;
}

/// Stands in the place of the video's button.
Label& AddVideoNotice(OfferCard& video, std::string name, std::string text, const std::string& icon) {
    Node& well = theme::AddWell(video.GetNode(), std::move(name), BottomBand(78, 18, 18));
    return theme::AddIconText(well, "Notice", Fill(10, 18, 10, 18), std::move(text), icon,
                              theme::Sized(theme::kCaption, 24));
}

// Climbs two levels, from the label past the node that AddIconText puts around it to the well. It
// holds only as long as exactly one node lies between them.
Node& WellOf(Label& notice) { return *notice.GetNode().Parent()->Parent(); }

Node& AddFreeTab(Node& body) {
    Node& tab = AddRect(body, "FreeTab");
    OfferCard& video = AddOfferCard(tab, CoinOffer::Video, "Free");
    Label& none = AddVideoNotice(video, "NoVideo", Text("coins.noVideo"), "video-off");
    Label& timer = AddVideoNotice(video, "Timer", {}, "timer");
    // The tab needs the wells as well as the timer's text. The timer is therefore passed twice, as
    // well and as label, while the other notice has fixed words and goes in as a well alone.
    // Braced initialisers run in order, so the Telegram card is made before the Instagram one.
    tab.Add<CurrencyShop_FreeTab>(CurrencyShop_FreeTab::Parts{
        .Video = video,
        .Ad_NotAvailble = WellOf(none),
        .Ad_Timer = WellOf(timer),
        .Ad_TimerText = timer,
        .Telegram = AddOfferCard(tab, CoinOffer::Telegram, "Free"),
        .Instagram = AddOfferCard(tab, CoinOffer::Instagram, "Free"),
    });
    return tab;
}

}  // namespace

CurrencyShop& BuildCurrencyShop(Node& canvas) {
    Node& holder = AddRect(canvas, "CurrencyShop");
    const theme::Page page =
        theme::AddPage(holder, "Window", {}, {.Size = {960, 540}, .CloseName = "CloseCoinShop", .ShowsItself = true});
    // Low enough to leave room for the coin board and its pop-ups.
    page.Panel.Get<Rect>().SetPosition({0, -58});

    Node& freeTab = AddFreeTab(page.Body);
    auto& freeButton = AddTabButton(page.Panel, "FreeCoinTab", CurrencyShop::Tab::Free, Text("coins.free"));
    // Sits on the holder and hides only the page's root, so its own node stays active while the
    // shop is closed. The constructor does that hiding, so the tag and the free tab must be
    // complete by now. A further tab would need its button in this list to be refreshed.
    auto& shop = holder.Add<CurrencyShop>(page.Root, freeTab, std::vector{&freeButton});
    page.Close->OnClick.Subscribe(shop, [&shop] { shop.OnLeave.Raise(); });
    return shop;
}

}  // namespace game
