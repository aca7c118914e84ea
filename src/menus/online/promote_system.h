// The promotion of the maker's other games. `PromoteSystem` lasts for the whole run: it reads the feed at the start,
// then loads the banner's pictures and every game's poster through the poster cache, and is ready once all have been
// tried. The taxi menu then shows the banner; the version chooser shows a button that opens the store of games.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/theme.h"
#include "menus/online/promotion_feed.h"

namespace game {
class Json;
}

namespace game::PelkoPT {

/// From `content/promotion.json`.
struct PromotionSettings {
    std::string BundleID;  ///< This game's own package.
    Market TheMarket;
    float ButtonSizeY;  ///< The height of a row of games in the store.
    int LineCount;      ///< Games to a row.

    static const PromotionSettings& Instance();
    static PromotionSettings Read(const Json& json);
};

/// The banner's view: its picture, its words and its button.
class PromoteBanner : public Component {
public:
    struct Parts {
        Node& obj;  ///< Shown and hidden.
        Image& bannerImg;
        Label& descText;
        theme::PushButton& button;
    };
    explicit PromoteBanner(const Parts& parts) : parts_(parts) {}

    /// With the store's top picture when `top`, else the banner's own.
    void ShowBanner(const BannerInfo& banner, bool top);
    /// The button's text: "received" for a free-coin banner once claimed.
    void Refresh();
    void OnClick();
    void OnClose() { parts_.obj.SetActive(false); }

private:
    Parts parts_;
    const BannerInfo* banner_ = nullptr;
};

/// One game of the store.
class PromoteStoreButton : public Component {
public:
    struct Parts {
        Button& button;  ///< The whole tile.
        Image& iconImg;
        Label& titleText;
        Label& buttonText;
        Node& newBadge;
    };
    explicit PromoteStoreButton(const Parts& parts) : parts_(parts) {}

    void Init(const GameInfo& game);
    /// Opens the game's link if it can be had.
    void OnClick();

private:
    Parts parts_;
    GameInfo gameInfo_;
};

/// The store: the banner at its top and a button for each game.
class PromoteStore : public Component {
public:
    struct Parts {
        Node& obj;
        PromoteBanner& banner;
        theme::ScrollList& parent;
        /// Makes the button of a game.
        std::function<PromoteStoreButton&(Node& parent, std::string name, const Place& place)> buttonPrefab;
    };
    explicit PromoteStore(const Parts& parts) : parts_(parts) {}

    /// Makes the buttons anew.
    void Active(const BannerInfo& banner, const std::vector<GameInfo>& games);
    void OnClose() { parts_.obj.SetActive(false); }

private:
    Parts parts_;
};

/// One layout of the promotion.
struct PromoteBridge {
    PromoteBanner& banner;
    PromoteStore& store;

    void ActiveBanner(const BannerInfo& info) { banner.ShowBanner(info, false); }
    void ActiveStore(const BannerInfo& info, const std::vector<GameInfo>& games) { store.Active(info, games); }
    void Deactive() {
        banner.OnClose();
        store.OnClose();
    }
};

class PromoteSystem : public Component, public Singleton<PromoteSystem> {
public:
    enum class Orientation { Portrait, Landscape };

    /// Reads the feed as soon as it wakes.
    explicit PromoteSystem(const PromoteBridge& bridge);

    /// Feed and pictures are loaded: once a run.
    bool IsReady() const { return isReady_; }
    /// Raised when it becomes ready.
    Event<> OnReady;
    /// A free-coin banner was pressed, for the first time ever: the coins to give.
    Event<int> OnRewardCoin;

    /// Shows the banner, if it is ready, has a picture and may show now.
    void ShowBanner();
    /// Opens the store, if it is ready.
    void ShowStore();
    /// The banner's button: opens its link, or gives its coins once.
    void OnBannerLinkClick();
    /// Hides the banner and the store.
    void Hide() { bridge_.Deactive(); }
    static bool IsAppInstalled(const std::string&) { return false; }

    const BannerInfo& Banner() const { return banner_; }
    const std::vector<GameInfo>& Games() const { return games_; }
    /// The games whose poster has loaded, by their place in `Games`.
    const std::vector<int>& LoadedGames() const { return loadedGames_; }
    bool IsBannerReady() const { return isBannerReady_; }

private:
    void OnEnable() override;

    Routine ReadFeed();
    Routine LoadPictures();

    Orientation orientation_ = Orientation::Landscape;
    PromoteBridge bridge_;
    BannerInfo banner_;
    std::vector<GameInfo> games_;
    std::vector<int> loadedGames_;
    bool isReady_ = false;
    bool isBannerReady_ = false;
    bool started_ = false;
};

/// The system with its one layout, over every scene's pages, hidden.
PromoteSystem& BuildPromoteSystem(Node& lasting);

}  // namespace game::PelkoPT
