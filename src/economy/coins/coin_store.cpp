/*
 * Pays for visits to two outside pages, each gift once, and marks the cards of those taken. A
 * click goes through Visit, which opens the link and notes the gift and the time; the returning
 * focus goes through OnFocus, which measures the absence and answers with a dialog. The pending
 * gift links the two, so a focus change with no visit behind it has no effect. The taken flags
 * live in PlayerInformation and the amounts in NecessaryInfo.
 */
#include "economy/coins/coin_store.h"

#include "economy/coins/coin_settings.h"
#include "economy/coins/currency_shop.h"
#include "economy/coins/offer_card.h"
#include "engine/ports.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "foundation/services/rewarded_video.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

using FreeCoin = CoinStore::FreeCoin;

// Time is kept in whole seconds, so in effect 3 are too few and 4 are enough.
constexpr double kShortestVisitSeconds = 3.5;

bool IsTaken(FreeCoin gift) {
    const PlayerInformation& player = PlayerInformation::Instance();
    return gift == FreeCoin::Telegram ? player.TelegramGiftTaked() : player.InstagramGiftTaked();
}

// Does not ask whether the gift was taken before; the caller must. The flag is set ahead of the
// coins, so whoever hears the balance change already finds the gift taken.
void Take(FreeCoin gift) {
    PlayerInformation& player = PlayerInformation::Instance();
    const NecessaryInfo& tuning = NecessaryInfo::Instance();
    gift == FreeCoin::Telegram ? player.SetTelegramGiftTaked() : player.SetInstagramGiftTaked();
    MainManager::Instance().AddCoin(gift == FreeCoin::Telegram ? tuning.TelegramGift : tuning.InstagramGift);
}

void Tell(SubDialogTypes dialog) { SubDialogSystem::Instance().ShowSubDialog(dialog); }

}  // namespace

CoinStore::CoinStore(Node& panel, OfferCard& video, OfferCard& telegram, OfferCard& instagram)
    : panel_(panel), telegram_(telegram), instagram_(instagram) {
    // The cards show the amounts as they are now, while Take reads them again when it pays.
    const NecessaryInfo& tuning = NecessaryInfo::Instance();
    video.SetReward(tuning.WatchAdsGift);
    telegram.SetReward(tuning.TelegramGift);
    instagram.SetReward(tuning.InstagramGift);
    video.Go.OnClick.Subscribe(*this, &CoinStore::OnVideoAdClick);
    telegram.Go.OnClick.Subscribe(*this, &CoinStore::OnClickTelegram);
    instagram.Go.OnClick.Subscribe(*this, &CoinStore::OnClickInstagram);
    engine::Input().OnFocus.Subscribe(*this, &CoinStore::OnFocus);
    RefreshMarks();
    panel_.SetActive(false);
}

// Once both gifts are taken, the answer hangs on the video alone.
bool CoinStore::IsAvailbleFreeCoin() const {
    return InterestialAdManager::Instance().IsAdAvailable() || !IsTaken(FreeCoin::Telegram) ||
           !IsTaken(FreeCoin::Instagram);
}

void CoinStore::ShowTab(CoinStoreState page) {
    // Kept for CurrentBoard; it does not choose the tab that opens.
    currentBoard_ = page;
    CurrencyShop::Instance().ShowTab(CurrencyShop::Tab::Free);
}

void CoinStore::OnVideoAdClick() { PlayRewardedVideo(VideoReward::Coins); }

void CoinStore::Visit(FreeCoin gift) {
    // This exit and the one for a link that does not open leave the pending gift as it was, so a
    // failed attempt starts no visit.
    if (!MainManager::Instance().HasConnection()) return Tell(SubDialogTypes::NoInternetConnection);
    const CoinSettings& links = CoinSettings::Shipped();
    if (!engine::Host().Phone.OpenLink(gift == FreeCoin::Telegram ? links.TelegramURL : links.InstagramURL)) return;
    // There is one slot: a second visit before the return replaces the first, and its time starts
    // afresh.
    currentGift_ = gift;
    freeClickTime_ = DeviceSeconds();
}

void CoinStore::OnFocus(bool focused) {
    if (!focused || !currentGift_) return;
    // Emptied as it is read, so one visit is judged once, however often the focus comes and goes
    // later.
    const FreeCoin gift = *std::exchange(currentGift_, std::nullopt);
    const bool stayed = static_cast<double>(DeviceSeconds() - freeClickTime_) > kShortestVisitSeconds;

    // A gift already taken can be visited again but pays nothing: a long stay is told so, a short
    // one gets no word. An untaken gift is paid after a long stay and answered with another dialog
    // after a short one.
    if (IsTaken(gift)) {
        if (stayed) Tell(SubDialogTypes::FreeCoinGiftTaked);
    } else if (stayed) {
        Tell(SubDialogTypes::FreeCoinGiftTaking);
        Take(gift);
    } else {
        Tell(SubDialogTypes::FreeCoinGiftTaghalob);
    }
    RefreshMarks();
}

void CoinStore::RefreshMarks() {
    telegram_.SetTaken(IsTaken(FreeCoin::Telegram));
    instagram_.SetTaken(IsTaken(FreeCoin::Instagram));
}

CoinStore& BuildCoinStore(Node& canvas) {
    Node& holder = AddRect(canvas, "CoinStore");
    const theme::Page page = theme::AddPage(holder, "Page", Text("coins.free"),
                                            {.Size = {960, 540}, .CloseName = "CloseCoinStore", .ShowsItself = true});
    OfferCard& video = AddOfferCard(page.Body, CoinOffer::Video, "Store");
    OfferCard& telegram = AddOfferCard(page.Body, CoinOffer::Telegram, "Store");
    OfferCard& instagram = AddOfferCard(page.Body, CoinOffer::Instagram, "Store");
    page.Close->OnClick.Subscribe(holder, [&root = page.Root] { root.SetActive(false); });
    // The component sits on the holder, not on the page that it hides, so hiding the panel does
    // not deactivate the component's own node.
    return holder.Add<CoinStore>(page.Root, video, telegram, instagram);
}

}  // namespace game
