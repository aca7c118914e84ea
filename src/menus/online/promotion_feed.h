// The promotion feed: one banner and the maker's other games, as plain text, a field to a line. docs/services.md
// describes it for whoever writes it. The pictures that it names are fetched later; here they are only addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::PelkoPT {

/// The app store that this build is for; it decides which of a game's links opens.
enum class Market { Cafe, Myket, Other };

/// What the feed says of its banner, and how far the player has seen it.
struct BannerInfo {
    enum class Type { Promote, ComingSoon, FreeCoin };

    std::string bannerTitle;
    std::string bundle;  ///< The package of the app that it promotes.
    Type bannerType = Type::Promote;
    int repeat = 0;      ///< The most shows; 0 or less for no limit.
    int repeatTime = 0;  ///< Seconds of game time between two shows; 0 for no wait.
    std::string bannerDesc;
    std::string buttonText;
    std::string imageUrl_landscape;
    std::string imageUrl_portrait;
    std::string imageUrl_topBanner;
    std::string cafeUrl;
    std::string myketUrl;
    std::string baseUrl;
    int rewardCoin = 0;
    std::string rewardID;

    std::string image;                     ///< The picture's name once it has loaded; empty before.
    std::string topImage;                  ///< Likewise, for the top of the store.
    std::optional<double> LastTimeShowed;  ///< Game time of the last show in this run.

    /// Within the limits of `repeat` and `repeatTime`, at the game time `now`; a free-coin banner not yet claimed
    /// always may.
    bool CanShow(double now) const;
    /// Counts a show, in the saved state too.
    void SetShow(double now);
    /// The saved state's; `Claim` stores it at once.
    bool IsClaimed() const;
    void Claim();

    /// The address of the picture for the top of the store, or for a banner upright or across the screen.
    const std::string& getImageUrl(bool portrait, bool top) const;
    /// The link for that market.
    const std::string& LinkFor(Market market) const;
};

struct GameInfo {
    std::string gameTitle;
    std::string imageUrl;
    std::string cafeUrl;
    std::string myketUrl;
    std::string buttonText;
    bool isAvailable = false;  ///< Its link may be opened.
    bool isNew = false;
    std::string id;     ///< Its package.
    std::string image;  ///< The poster's picture name once it has loaded.

    /// The link for that market: the Myket one there, the Cafe one elsewhere.
    const std::string& LinkFor(Market market) const;
};

struct Feed {
    BannerInfo banner;
    std::vector<GameInfo> games;
};

/// None when a number is none or a banner block is cut short: then the feed counts for nothing. A game of package
/// `bundleID` is left out, and so is one cut short. Never throws, for any bytes.
std::optional<Feed> ParseFeed(std::string_view body, std::string_view bundleID);

}  // namespace game::PelkoPT
