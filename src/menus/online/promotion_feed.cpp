/*
 * Turns the text of the feed into a `Feed` in one pass over its lines. `ReadBanner` runs until the
 * banner section ends, and its blocks overwrite the same `BannerInfo`, so the last one counts; the
 * games follow until the lines run out. Both sections advance the same `TextLines`, so a reader
 * that took one line too many or too few would shift every field after it.
 */
#include "menus/online/promotion_feed.h"

#include <array>

#include "menus/online/text_lines.h"

namespace game::PelkoPT {
namespace {

constexpr std::size_t kBannerLines = 16;
constexpr std::size_t kGameLines = 7;

/// A block of lines, all read or none.
template <std::size_t Count>
std::optional<std::array<std::string, Count>> Take(TextLines& lines) {
    std::array<std::string, Count> block;
    for (std::string& line : block) {
        const auto next = lines.Next();
        if (!next) return std::nullopt;
        line = *next;
    }
    return block;
}

/// Overwrites `banner` with one block. False when the feed is to count for nothing; `ended` tells whether the banner
/// section is over.
bool ReadBanner(TextLines& lines, BannerInfo& banner, bool& ended) {
    // Fifteen fields and a marker: a sixteenth line that starts with `*` closes the banner
    // section, and any other means that one more block follows.
    std::array<std::string, kBannerLines> block;
    std::size_t count = 0;
    while (count < kBannerLines) {
        const auto line = lines.Next();
        if (!line) break;
        block[count++] = *line;
    }
    // A block that ends before its type leaves the feed with no games; one that ends later spoils it.
    ended = count < kBannerLines || block.back().starts_with('*');
    // Two lines give a title and a package and are accepted; nine lines have a type but not the
    // rest, and are refused.
    if (count >= 3 && count < kBannerLines) return false;

    if (count >= 1) banner.bannerTitle = block[0];
    if (count >= 2) banner.bundle = block[1];
    if (count < 3) return true;

    using Type = BannerInfo::Type;
    // Any other value leaves the type as it was: `Promote`, or that of an earlier block.
    if (block[2] == "0") banner.bannerType = Type::Promote;
    if (block[2] == "1") banner.bannerType = Type::ComingSoon;
    if (block[2] == "2") banner.bannerType = Type::FreeCoin;
    const auto repeat = ParseDecimal(block[3]);
    const auto repeatTime = ParseDecimal(block[4]);
    const auto rewardCoin = ParseDecimal(block[13]);
    // The fields set so far do not matter, as `ParseFeed` drops the whole feed on false.
    if (!repeat || !repeatTime || !rewardCoin) return false;
    banner.repeat = *repeat;
    banner.repeatTime = *repeatTime;
    banner.bannerDesc = block[5];
    banner.buttonText = block[6];
    banner.imageUrl_landscape = block[7];
    banner.imageUrl_portrait = block[8];
    banner.imageUrl_topBanner = block[9];
    banner.cafeUrl = block[10];
    banner.myketUrl = block[11];
    banner.baseUrl = block[12];
    banner.rewardCoin = *rewardCoin;
    banner.rewardID = block[14];
    return true;
}

}  // namespace

const std::string& BannerInfo::getImageUrl(bool portrait, bool top) const {
    if (top) return imageUrl_topBanner;
    return portrait ? imageUrl_portrait : imageUrl_landscape;
}

const std::string& BannerInfo::LinkFor(Market market) const {
    switch (market) {
        case Market::Cafe: return cafeUrl;
        case Market::Myket: return myketUrl;
        case Market::Other: break;
    }
    return baseUrl;
}

const std::string& GameInfo::LinkFor(Market market) const { return market == Market::Myket ? myketUrl : cafeUrl; }

std::optional<Feed> ParseFeed(std::string_view body, std::string_view bundleID) {
    TextLines lines(body);
    Feed feed;
    // This ends for any text, since a call that finds fewer than sixteen lines sets `ended` or
    // fails. If the text stops right after a full block, that block's banner is kept and there are
    // no games.
    for (bool ended = false; !ended;) {
        if (!ReadBanner(lines, feed.banner, ended)) return std::nullopt;
    }

    while (const auto fields = Take<kGameLines>(lines)) {
        const auto& f = *fields;
        // The initialisers must follow the order of the struct. The feed's own order is title,
        // package, new, picture, Cafe link, Myket link, available.
        GameInfo game{.gameTitle = f[0],
                      .imageUrl = f[3],
                      .cafeUrl = f[4],
                      .myketUrl = f[5],
                      .isAvailable = f[6] == "1",
                      .isNew = f[2] == "1",
                      .id = f[1]};
        // An eighth line is either the closing `*` or a button text. After a text the closing line
        // is still to come and is skipped, so a game takes eight lines without a text and nine
        // with one. A last game with no closing line is kept.
        if (const auto end = lines.Next(); end && !end->starts_with('*')) {
            game.buttonText = *end;
            lines.Next();
        }
        if (game.id != bundleID) feed.games.push_back(std::move(game));
    }
    return feed;
}

}  // namespace game::PelkoPT
