/*
 * Takes the promotion from the feed to the screen. The first enabling starts `ReadFeed`, which
 * fills `banner_` and `games_` and starts `LoadPictures`; that fetches the pictures one after
 * another, notes the names of those that came and raises `OnReady`. From then on `ShowBanner` and
 * `ShowStore` may pass the data to the views through the bridge. A press on either banner view
 * comes back to the system, which opens the link or claims the coins. The views point at the
 * system's own `banner_`, so a claim shows in both.
 */
#include "menus/online/promote_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/pictures.h"
#include "engine/ui/rect.h"
#include "foundation/content/content.h"
#include "foundation/services/service_urls.h"
#include "foundation/text/texts.h"
#include "menus/online/poster_cache.h"
#include "menus/online/text_lines.h"

namespace game::PelkoPT {
namespace {

constexpr std::size_t kMostFeedBytes = 256 << 10;
constexpr const char* kBannerFolder = "PelkoQuorrAdsPoster";
constexpr const char* kGameFolder = "PelkoQuorrAds";

/// Opens an http or https link; the device refuses any other.
void OpenLink(const std::string& url) {
    if (!engine::Host().Phone.OpenLink(url)) engine::LogError("not a web link: " + url);
}

/// Logs how a picture came, and names it in the picture library.
std::string Keep(PosterFetch& fetch, const std::string& title, const std::string& name) {
    fetch.Log(title);
    if (!fetch.Picture) return {};
    // The pixels are moved out, so the fetch's picture is spent after this. An empty name,
    // returned above, is what the callers take as "no picture".
    engine::Pictures().Define(name, std::move(*fetch.Picture));
    return name;
}

/// In a frame of the layout, whose ground "Missing" stands for a picture that has not come.
void ShowPicture(Image& image, const std::string& picture) {
    image.SetPicture(picture);
    image.GetNode().SetActive(!picture.empty());
    if (Node* missing = image.GetNode().Parent()->FindChild("Missing")) missing->SetActive(picture.empty());
}

}  // namespace

const PromotionSettings& PromotionSettings::Instance() { return Content<PromotionSettings, "promotion.json">(); }

PromotionSettings PromotionSettings::Read(const Json& json) {
    // Lowered once here, so that comparisons need to lower only the feed's side.
    return {.BundleID = LowerCase(json["BundleID"].As<std::string>()),
            .TheMarket = json["Market"].As<Market>(),
            .ButtonSizeY = json["ButtonSizeY"].Between(72.f, 600.f),
            .LineCount = json["LineCount"].Between(1, 6)};
}

void PromoteBanner::ShowBanner(const BannerInfo& banner, bool top) {
    // Kept as a pointer, because `Refresh` asks again after a press whether the banner is claimed.
    // The banner passed in must therefore outlive its use by this view.
    banner_ = &banner;
    parts_.obj.SetActive(true);
    ShowPicture(parts_.bannerImg, top ? banner.topImage : banner.image);
    parts_.descText.SetText(Display(banner.bannerDesc));
    parts_.button.GetNode().SetActive(banner.bannerType != BannerInfo::Type::ComingSoon);
    Refresh();
}

void PromoteBanner::Refresh() {
    if (!banner_) return;
    const bool received = banner_->bannerType == BannerInfo::Type::FreeCoin && banner_->IsClaimed();
    const bool free = banner_->bannerType == BannerInfo::Type::FreeCoin;
    parts_.button.SetText(received ? Text("online.promotion.received") : Display(banner_->buttonText));
    // `received` is tested first, since a claimed free-coin banner is `free` as well. Unclaimed it
    // has the coin and the feed's text, claimed the check mark and a button that cannot be
    // pressed.
    parts_.button.SetIcon(received ? "check" : free ? theme::kCoinPicture : "open-in-new");
    parts_.button.Interactable = !received;
}

void PromoteBanner::OnClick() {
    // The system acts on the press, as two views show the same banner. The claim may change in
    // this call, so the button is refreshed after it and not before.
    PromoteSystem::Instance().OnBannerLinkClick();
    Refresh();
}

void PromoteStoreButton::Init(const GameInfo& game) {
    // A copy, so that a later press does not depend on the caller's list.
    gameInfo_ = game;
    ShowPicture(parts_.iconImg, game.image);
    parts_.titleText.SetText(Display(game.gameTitle));
    // The feed's own words win, even for a game that is not available; the standard ones stand in
    // only when it gives none.
    parts_.buttonText.SetText(!game.buttonText.empty()
                                  ? Display(game.buttonText)
                                  : Text(game.isAvailable ? "online.promotion.open" : "online.promotion.soon"));
    parts_.button.Interactable = game.isAvailable;
    // A game that cannot be had yet says so with a faded button.
    parts_.buttonText.GetNode().Get<Rect>().Opacity = game.isAvailable ? 1 : 0.55f;
    parts_.newBadge.SetActive(game.isNew);
}

void PromoteStoreButton::OnClick() {
    if (gameInfo_.isAvailable) OpenLink(gameInfo_.LinkFor(PromotionSettings::Instance().TheMarket));
}

void PromoteStore::Active(const BannerInfo& banner, const std::vector<GameInfo>& games) {
    theme::ScrollList& list = parts_.parent;
    // Without this, opening the store a second time would add its tiles to the old ones.
    list.Clear();
    parts_.obj.SetActive(true);
    parts_.banner.ShowBanner(banner, true);
    for (int i = 0; i < std::ssize(games); ++i) {
        parts_.buttonPrefab(list.Content(), fmt::format("Game{}", i), list.NextPlace()).Init(games[i]);
    }
}

PromoteSystem::PromoteSystem(const PromoteBridge& bridge) : bridge_(bridge) {
    const engine::IVec2 screen = engine::Options().ScreenSize;
    // Settled once, at construction; it decides which banner picture `LoadPictures` asks for. A
    // square screen counts as portrait.
    orientation_ = screen.x > screen.y ? Orientation::Landscape : Orientation::Portrait;
    bridge_.Deactive();
}

void PromoteSystem::OnEnable() {
    // Enabling can happen again after the first time. The flag keeps that from sending a second
    // request and replacing the data that the views show.
    if (std::exchange(started_, true)) return;
    StartRoutine(ReadFeed());
}

Routine PromoteSystem::ReadFeed() {
    const auto reply = engine::Host().Net.Send({.Url = ServiceUrl("promotion"), .MaxBytes = kMostFeedBytes});
    // `reply` lives in the routine's frame, so the reference stays good while the routine is
    // suspended.
    co_await engine::Until([&reply] { return reply->IsDone; });
    // After a failure here or in the parsing, `isReady_` stays false and `OnReady` is not raised,
    // so neither the banner nor the store opens.
    if (!reply->Error.empty()) {
        engine::LogError("Reading file error:" + reply->Error);
        co_return;
    }
    engine::LogInfo(fmt::format("the promotion feed has {} bytes", reply->Body.size()));
    std::optional<Feed> feed = ParseFeed(reply->Body, PromotionSettings::Instance().BundleID);
    if (!feed) {
        engine::LogError("the promotion feed is malformed");
        co_return;
    }
    banner_ = std::move(feed->banner);
    games_ = std::move(feed->games);
    engine::LogInfo("games fetched.");
    StartRoutine(LoadPictures());
}

Routine PromoteSystem::LoadPictures() {
    const std::string& bundleID = PromotionSettings::Instance().BundleID;
    const bool portrait = orientation_ == Orientation::Portrait;
    // First the banner's own picture, then the one for the top of the store. Either of them is
    // enough to set `isBannerReady_`; a view whose picture did not come shows its plain ground.
    for (const bool top : {false, true}) {
        PosterFetch fetch(banner_.getImageUrl(portrait, top), kBannerFolder);
        co_await engine::Until([&fetch] { return fetch.Poll(); });
        std::string& image = top ? banner_.topImage : banner_.image;
        image = Keep(fetch, banner_.bannerTitle, top ? "promotion/top" : "promotion/banner");
        // A banner for this very game is never shown.
        if (!image.empty() && LowerCase(banner_.bundle) != bundleID) isBannerReady_ = true;
    }

    for (int i = 0; i < std::ssize(games_); ++i) {
        // The feed's id is lowered too, so this game's package is skipped even when written with
        // capitals. It then gets no poster and no place in `loadedGames_`.
        if (LowerCase(games_[i].id) == bundleID) continue;
        PosterFetch fetch(games_[i].imageUrl, kGameFolder);
        co_await engine::Until([&fetch] { return fetch.Poll(); });
        games_[i].image = Keep(fetch, games_[i].gameTitle, fmt::format("promotion/game_{}", i));
        // Holds places in `games_`, not games: if the posters of games 0 and 2 came and that of 1
        // did not, this is {0, 2}. The store still lists all three.
        if (!games_[i].image.empty()) loadedGames_.push_back(i);
    }
    // Set before the event, so that a listener may call `ShowBanner` or `ShowStore` straight away.
    isReady_ = true;
    OnReady.Raise();
}

void PromoteSystem::ShowBanner() {
    // One reading serves both the check and the record, so the wait until the next show counts
    // from the moment that was checked.
    const double now = Time().Now();
    if (!isReady_ || !isBannerReady_ || !banner_.CanShow(now)) return;
    bridge_.ActiveBanner(banner_);
    banner_.SetShow(now);
}

void PromoteSystem::ShowStore() {
    // Needs no banner picture and counts no show, so `repeat` and `repeatTime` do not limit the
    // store.
    if (isReady_) bridge_.ActiveStore(banner_, games_);
}

void PromoteSystem::OnBannerLinkClick() {
    switch (banner_.bannerType) {
        case BannerInfo::Type::Promote:
        case BannerInfo::Type::ComingSoon: OpenLink(banner_.LinkFor(PromotionSettings::Instance().TheMarket)); break;
        case BannerInfo::Type::FreeCoin:
            if (banner_.IsClaimed()) break;
            // Claimed first, so that nothing can give it twice.
            banner_.Claim();
            // The system gives no coins itself; that is left to the subscribers.
            OnRewardCoin.Raise(banner_.rewardCoin);
            break;
    }
}

}  // namespace game::PelkoPT
