// The parsers of what the maker's services send, and the names under which their pictures are cached.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/services/cache_name.h"
#include "menus/online/game_list.h"
#include "menus/online/gift_reply.h"
#include "menus/online/promotion_feed.h"

// libFuzzer's standard entry point, declared here so that the corpus test below can call it as a
// plain function, without the fuzzing engine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace test {
namespace {

using game::QuorrGames::GiftReply;
using Kind = GiftReply::Kind;

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(GiftReply, ReadsUpToTenGiftsAndTellsAMalformedReply) {
    struct Case {
        std::string Body;
        Kind Status;
        int Gifts;
        std::string FirstReason = {};
    };
    // The second entry is parsed again after the loop, so it has to stay at index 1. An entry that
    // names no FirstReason expects an empty one, as in the records where "---" directly follows
    // the amount. The picture bytes are given with their length, because a plain literal would end
    // at the first zero byte.
    const Case cases[] = {
        {"DONE\n-1\n500\nthanks\n---\n", Kind::Gifts, 1, "thanks"},
        {"  Done, 2 gifts \r\n1010\r\n 7 \r\n\r\nline one\r\n\r\nline two\r\n---\r\n\r\n-2\n0\n---", Kind::Gifts, 2,
         "line one\n\nline two"},
        {"done", Kind::Gifts, 0},
        {"done\n" + Repeat("-1\n1\n---\n", 12), Kind::Gifts, 10},
        // An eleventh gift is not read, so it cannot spoil the reply.
        {"done\n" + Repeat("-1\n1\n---\n", 10) + "junk", Kind::Gifts, 10},
        {"sorry\n-1\n500\n---\n", Kind::NothingToCollect, 0},
        {"", Kind::NothingToCollect, 0},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), Kind::NothingToCollect, 0},
        {"done\n-1\n500\nno end", Kind::Malformed, 0},
        {"done\n-1\n", Kind::Malformed, 0},
        {"done\ncoins\n500\n---\n", Kind::Malformed, 0},
        {"done\n-1\n99999999999\n---\n", Kind::Malformed, 0},
        {"done\n-1\n5x\n---\n", Kind::Malformed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body);
        const GiftReply reply = game::QuorrGames::ParseGiftReply(c.Body);
        EXPECT_EQ(reply.Status, c.Status);
        // Counting the full slots holds a malformed or empty reply to the same standard as a good
        // one: it must leave no slot full, whatever it had read before it failed.
        const auto full = std::ranges::count_if(reply.Slots, &game::QuorrGames::GiftStruct::isFull);
        EXPECT_EQ(full, c.Gifts);
        if (c.Gifts > 0) {
            EXPECT_EQ(reply.Slots[0].Reason, c.FirstReason);
        }
    }
    // Spaces, carriage returns and blank lines around a number do not count: " 7 " is read as 7,
    // and the second gift's -2 is found after an empty line.
    const GiftReply two = game::QuorrGames::ParseGiftReply(cases[1].Body);
    EXPECT_EQ(two.Slots[0].CategoryID, 1010);
    EXPECT_EQ(two.Slots[0].ItemID, 7);
    EXPECT_EQ(two.Slots[1].CategoryID, -2);
}

/// A banner block of 16 lines, ending in `end`.
std::string Banner(const std::string& type = "2", const std::string& repeat = "3", const std::string& end = "*") {
    // The type is the third line and the repeat the fourth. "reward" stands alone on the
    // fifteenth, which a test below uses as the place to cut.
    return "Title\nir.other\n" + type + "\n" + repeat +
           "\n60\nDesc\nButton\nhttp://a/l.png\nhttp://a/p.png\nhttp://a/t.png\nhttp://cafe\nhttp://myket\nhttp://base\n"
           "500\nreward\n" +
           end + "\n";
}

TEST(PromotionFeed, ReadsTheBannerAndLeavesOutThisGame) {
    const std::string games =
        "One\nir.one\n1\nhttp://a/1.png\nhttp://c1\nhttp://m1\n1\nOpen it\n*\n"
        "Us\nir.drovane.taxi\n0\nhttp://a/us.png\nhttp://c\nhttp://m\n1\n*\n"
        "Last\nir.last\n0\nhttp://a/3.png\nhttp://c3\nhttp://m3\n0";
    // Three records go in and two come out, since the second carries the bundle passed as this
    // game's own. The last one stops after its seventh line, with neither a button text nor an end
    // mark, and still counts.
    const auto feed = game::PelkoPT::ParseFeed(Banner() + games, "ir.drovane.taxi");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->banner.bannerType, game::PelkoPT::BannerInfo::Type::FreeCoin);
    EXPECT_EQ(feed->banner.repeat, 3);
    EXPECT_EQ(feed->banner.rewardCoin, 500);
    EXPECT_EQ(feed->banner.rewardID, "reward");
    EXPECT_EQ(feed->banner.getImageUrl(false, true), "http://a/t.png");
    ASSERT_EQ(feed->games.size(), 2u);
    EXPECT_EQ(feed->games[0].buttonText, "Open it");
    EXPECT_TRUE(feed->games[0].isNew && feed->games[0].isAvailable);
    EXPECT_EQ(feed->games[1].gameTitle, "Last");
    EXPECT_FALSE(feed->games[1].isAvailable);

    // A later block overwrites the banner; an unknown type keeps the one before.
    const auto twice = game::PelkoPT::ParseFeed(Banner("1", "3", "more") + Banner("9", "5"), "x");
    ASSERT_TRUE(twice);
    // The two blocks merge field by field: type 1 survives the unknown 9, while the repeat goes
    // from 3 to 5. The first block ends in "more" rather than "*", which is why the second is read
    // as a banner and not as games.
    EXPECT_EQ(twice->banner.bannerType, game::PelkoPT::BannerInfo::Type::ComingSoon);
    EXPECT_EQ(twice->banner.repeat, 5);
    EXPECT_TRUE(twice->games.empty());
}

TEST(PromotionFeed, CountsForNothingWhenANumberIsNoneOrTheBannerIsCut) {
    // One bad number refuses the whole feed, not just the field it stands in.
    EXPECT_FALSE(game::PelkoPT::ParseFeed(Banner("2", "three"), "x"));
    // The cut leaves fourteen lines, up to the 500. The type is among them, so this is not the
    // short banner that is accepted below.
    EXPECT_FALSE(game::PelkoPT::ParseFeed(Banner().substr(0, Banner().rfind("reward")), "x"));
    // One that ends before its type has a banner of two lines and no games.
    const auto shortFeed = game::PelkoPT::ParseFeed("Title\nir.other", "x");
    ASSERT_TRUE(shortFeed);
    EXPECT_EQ(shortFeed->banner.bundle, "ir.other");
    // A game cut short is left out, and the others stay.
    const auto cut = game::PelkoPT::ParseFeed(Banner() + "One\nir.one\n1\nhttp://a/1.png", "x");
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->games.empty());
}

TEST(GameList, ReadsRecordsWithOrWithoutAButton) {
    // The fifth line is either the button's text or the "*" that ends the record, and a game is
    // available only when it has that text.
    const auto games = game::QuorrGames::ParseGameList(
        "One\nir.one\nhttp://a/1.png\nhttp://one\n*\nTwo\nir.two\nhttp://a/2.png\nhttp://two\nGet it");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_FALSE(games[0].isAvailable);
    EXPECT_TRUE(games[1].isAvailable);
    EXPECT_EQ(games[1].buttonText, "Get it");
    // A record may end after its link, and then has no button. Without the link, as on the next
    // line, it is dropped.
    EXPECT_EQ(game::QuorrGames::ParseGameList("One\nir.one\nhttp://a/1.png\nhttp://one").at(0).isAvailable, false);
    EXPECT_TRUE(game::QuorrGames::ParseGameList("One\nir.one\nhttp://a/1.png").empty());
}

TEST(CacheName, NeverLeadsOutOfItsFolder) {
    // The addresses climb out by "..", by percent-encoded slashes and by backslashes, or leave
    // nothing after the last slash. A name with no separator and no leading dot can be neither a
    // path nor "." or "..".
    for (const char* url : {"http://a/../../prefs.db", "http://a/..", "http://a/", "", "http://a/x%2F..%2F..%2Fy",
                            "http://a/b\\..\\..\\c", "http://a/.hidden", "http://a/poster.png?v=2"}) {
        SCOPED_TRACE(url);
        const std::string name = game::CacheFileName(url);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_of("/\\"), std::string::npos);
        EXPECT_NE(name.front(), '.');
    }
    EXPECT_EQ(game::CacheFileName("https://a.example/posters/courier.png"), "courier.png");
}

TEST(ServiceReplies, ReplayTheFuzzCorpus) {
    int replayed = 0;
    // A missing folder throws here, and an empty one fails on the count at the end, so the test
    // cannot pass without having replayed something.
    for (const auto& entry : std::filesystem::directory_iterator(DROVANE_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string input = bytes.str();
        // Nothing is compared: an input fails the test by crashing it or by tripping a sanitizer.
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace test
