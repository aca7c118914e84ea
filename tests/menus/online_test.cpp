// Gift codes and the promotions against a real HTTP server on loopback.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/io/data_files.h"
#include "engine/io/preferences.h"
#include "foundation/text/texts.h"
#include "menus/menu_test.h"
#include "menus/online/fetch_gifts.h"
#include "menus/online/gifts_window.h"
#include "menus/online/phone.h"
#include "menus/online/promote_system.h"
#include "menus/online/quorr_games_product.h"

namespace game {
namespace {

using PelkoPT::PromoteSystem;
using QuorrGames::FetchGifts;

// The server keeps both its answers and a log of requests. Tests change the answers while the game
// runs, and read the log to tell what was fetched from what came out of the cache.
class OnlineTest : public test::MenuTest {
protected:
    /// Answers the path so from now on.
    void Reply(const std::string& path, std::string body, int status = 200, double delay = 0, bool cut = false) {
        Driver().Server->Serve(path, {.Status = status, .Body = std::move(body), .DelaySeconds = delay, .Cut = cut});
    }

    /// A file that `serve ... file` can name, with the server's address in the place of "{server}".
    std::string Fixture(const std::string& name, const std::string& text) {
        // Tests run side by side in processes of their own, and one must never serve another's feed.
        const auto path = std::filesystem::path(testing::TempDir()) / fmt::format("online-{}-{}", getpid(), name);
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    /// Types `code` on the phone of the open menu and sends it.
    void Dial(const std::string& code) {
        Run("until button Dial");
        // The two signs have key names of their own: "*42" taps KeyStar, Key4 and Key2.
        for (const char c : code)
            Run(std::string("tap Key") + (c == '*' ? "Star" : c == '#' ? "Hash" : std::string(1, c)));
        Run("tap Dial");
    }

    // Counts exact matches of a whole log entry, so a query belongs in `request` too, and for a
    // POST its body.
    int Requests(const std::string& request) {
        return static_cast<int>(std::ranges::count(Driver().Server->Requests(), request));
    }
};

// --- Gift codes

constexpr const char* kThreeGifts = "done\n-1\n500\nfor riding with us\n---\n12\n0\n---\n1010\n300\n---\n";

// Both menus are entered twice before a code is dialled. A listener left behind by an earlier
// visit would grant again, and 500 coins would become 1000.
TEST_F(OnlineTest, AGiftIsGrantedOnceInEitherMenuHoweverOftenTheyWereEntered) {
    Start("Menu", 1, "serve gifts");
    Reply("/gifts", kThreeGifts);
    Run("until button Versions");
    for (int i = 0; i < 2; ++i) Run("tap Versions \n until button AlternateMenu \n tap Back \n until button Versions");

    // The taxi menu knows the coins and the bike, and not the hangout's coins.
    const int bikes = std::ssize(Player().PlayerCar());
    Run("remember before coins \n tap Phone");
    Dial("*42");
    Run("until button Collect within 5 \n tap Collect \n expect coins == $before + 500");
    // The second gift is the bike. The third, 300 coins under 1010, is collected without effect in
    // this menu, so the sum stays at 500 over the start.
    Run("until button Collect within 1 \n tap Collect \n until button Collect within 1 \n tap Collect");
    Run("wait 0.5 \n expect not button CloseGifts \n expect coins == $before + 500");
    EXPECT_EQ(std::ssize(Player().PlayerCar()), bikes + 1);
    // The code is sent as a form field, in which "*" is escaped as %2A.
    EXPECT_EQ(Driver().Server->Requests().back(), "POST /gifts email=%2A42");

    // The hangout opens the phone its own way, and grants by its own numbers.
    Run("tap ClosePhone \n tap Versions \n until button AlternateMenu \n tap AlternateMenu \n until button Enter");
    Run("tap Enter \n until button Phone \n tap Phone");
    Dial("*42");
    for (int i = 0; i < 3; ++i) Run("until button Collect within 5 \n tap Collect");
    // Only the 300 coins of category 1010 are added here, to the 500 from the taxi menu. The 500
    // under -1 and the bike under 12 leave coins and bikes as they were.
    Run("wait 0.5 \n expect coins == $before + 800");
    EXPECT_EQ(std::ssize(Player().PlayerCar()), bikes + 1);
}

TEST_F(OnlineTest, ThePhoneTakesTwentyKeysAndDialsAnythingElseAsANumber) {
    Start("Menu", 1, "serve gifts");
    Run("until button Phone \n tap Phone");
    // The starting value tells a dial with empty text from no dial at all, which the last check on
    // `dialled` depends on.
    std::string dialled = "none";
    FetchGifts::Instance().phone.OnDial.Subscribe(FetchGifts::Instance(),
                                                  [&dialled](const std::string& text) { dialled = text; });
    // The twenty-first key is dropped, and the twenty before it stay. Without a leading "*" the
    // text goes to OnDial and no request is made, as the empty log confirms at the end.
    Dial(std::string(21, '7'));
    EXPECT_EQ(dialled, std::string(20, '7'));
    Run("tap Backspace \n tap Backspace \n tap ResetNumber \n tap Dial");
    EXPECT_EQ(dialled, "");
    EXPECT_TRUE(Driver().Server->Requests().empty());
}

TEST_F(OnlineTest, TheLateAnswerToAnEarlierCodeChangesNothing) {
    Start("Menu", 1, "serve gifts");
    Reply("/gifts", "done\n-1\n700\n---\n", 200, 1.0);
    Run("until button Phone \n remember before coins \n tap Phone");
    Dial("*1");
    // The short wait lets the first request reach the server before its answer is replaced, so
    // that the 700 coins are already on their way when the phone is closed.
    Run("wait 0.2 \n tap ClosePhone \n tap Phone");
    Reply("/gifts", "no gifts for you");
    Dial("*2");
    // The second code is answered at once. Waiting another 1.5 seconds passes the moment when the
    // first answer, delayed by one second, arrives.
    Run("until text \"این کد جایزه‌ای نداره، یا قبلاً گرفتیش.\" within 2 \n wait 1.5");
    Run("expect not button Collect \n expect coins == $before");
}

TEST_F(OnlineTest, EveryBadReplyEndsInAViewThePlayerCanLeave) {
    Start("Menu", 1, "serve gifts");
    Run("until button Phone \n remember before coins \n tap Phone");
    const std::string noServer =
        "سرور جایزه‌ها الان جواب نمی‌ده. یه کم بعد دوباره امتحان کن.";
    const std::string general = "یه چیزی درست پیش نرفت. دوباره امتحان کن.";
    const std::string nothing = "این کد جایزه‌ای نداره، یا قبلاً گرفتیش.";
    // Shown is a reference, so the message strings above have to outlive the table.
    struct Case {
        std::string Body;
        int Status;
        const std::string& Shown;
        bool Cut = false;
    };
    // The status is judged before the body: a well-formed gift with 404 or 500 still ends in an
    // error. The last case has a good body and status 200, and fails only because the connection
    // is cut. A picture has no "done" in front, so it counts as a code without a gift, not as an
    // error.
    const Case cases[] = {
        {"done\n-1\n500\n---\n", 404, noServer},
        {"done\n-1\n500\n---\n", 500, general},
        {"done\n-1\n500\nno end", 200, general},
        {"done\n-1\nfive hundred\n---\n", 200, general},
        {"done\n" + std::string(100 << 10, 'x'), 200, general},
        {std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12), 200, nothing},
        {"done\n-1\n500\n---\n-1\n500\n---\n", 200, general, true},
    };
    for (const Case& c : cases) {
        // One body is over 100 KiB, so only its start goes into the trace.
        SCOPED_TRACE(c.Body.substr(0, 40));
        Reply("/gifts", c.Body, c.Status, 0, c.Cut);
        Dial("*9");
        Run("until text \"" + c.Shown + "\" within 3 \n expect not button Collect \n tap CloseGifts");
    }
    Run("expect coins == $before");
}

TEST_F(OnlineTest, NoServiceIsNoInternetAndARefusalIsNoServer) {
    for (
        const auto& [url, shown] :
        {std::pair<std::string, std::string>{"", "اینترنت وصل نیست. وصلش کن و دوباره بزن."},
         {"http://127.0.0.1:9/gifts",
          "سرور جایزه‌ها الان جواب نمی‌ده. یه کم بعد دوباره امتحان کن."}}) {
        // The address is set before Start, so that the game launches with it. The second one is on
        // loopback and refuses the connection, so the test needs no outside network.
        Machine.Launch.Urls["gifts"] = url;
        Start("Menu");
        Run("until button Phone \n tap Phone");
        Dial("*5");
        // Retrying runs into the same failure, and the button has to come back each time, or the
        // player would be stuck.
        Run("until text \"" + shown + "\" within 3 \n tap RetryGifts \n until button RetryGifts within 3");
    }
}

// --- The promotion

std::string Feed(const std::string& type = "2") {
    // The taxi record is this game's own and is left out, which gives the indexes used below:
    // courier 0, police 1, desert 2. The banner is worth 500 coins and may show 3 times, 60
    // seconds apart.
    return "Free coins\nir.drovane.courier\n" + type +
           "\n3\n60\nبازی تازه‌ی ما رو ببین!\nبگیرش\n{server}/banner.png\n{server}/banner.png\n{server}/top.png\n"
           "https://cafe.example/courier\nhttps://myket.example/courier\nhttps://drovane.example/courier\n500\n"
           "courier-launch\n*\n"
           "پیک درووین\nir.drovane.courier\n1\n{server}/courier.png\nhttps://cafe.example/courier\nhttps://m\n1\n*\n"
           "درووین تاکسی\nir.drovane.taxi\n0\n{server}/taxi.png\nhttps://cafe.example/taxi\nhttps://m\n1\n*\n"
           "پلیس درووین\nir.drovane.police\n0\n{server}/police.png\nhttps://cafe.example/police\nhttps://m\n0\n*\n"
           "جاده‌ی کویر\nir.drovane.desert\n0\n{server}/desert.png\njavascript:alert(1)\nhttps://m\n1\n*\n";
}

std::string ServeFeed(const std::string& feed) {
    // The pictures of the taxi and the desert game are not served: the first must never be asked
    // for, and the second stands for a game whose picture fails to load.
    return "serve promotion file " + feed +
           "\nserve /banner.png picture menus/poster \n serve /top.png picture menus/city_map"
           "\nserve /courier.png picture delivery/post \n serve /police.png picture menus/poster";
}

TEST_F(OnlineTest, AFreeBannerGivesItsCoinsOnceAndShowsWithinItsLimits) {
    Start("Menu", 1, ServeFeed(Fixture("feed", Feed())));
    // The page has settled before the tap; the coins follow within a moment.
    Run("until button BannerButton within 10 \n wait 1 \n remember before coins \n tap BannerButton");
    Run("until coins == $before + 500 within 2 \n expect text \"دریافت شده\" \n expect not button BannerButton");
    // The button is gone by now, so the handler is called directly: a second claim must be refused
    // by the stored state, not just by hiding the button.
    PromoteSystem::Instance().OnBannerLinkClick();
    Run("wait 0.1 \n expect coins == $before + 500");
    // The claim is stored under the feed's reward name with "cla" appended, so a feed with another
    // reward name can be claimed anew.
    EXPECT_EQ(engine::Prefs().GetInt("courier-launchcla"), 1);
    Run("tap CloseBanner \n until button Versions");

    // Claimed, it keeps to three shows, a minute apart.
    const auto comeBack = [this] {
        // Leaving for the chooser and returning loads the menu again, which is when the banner may
        // show. Loading has to be over before a check that the banner is absent means anything.
        Run("tap Versions \n until button Promotion \n tap Back \n until scene == Menu \n until loading == false \n wait 1");
    };
    comeBack();
    Run("expect not button CloseBanner \n wait 61");
    // The show at the start was the first, so counting begins at 2. Waiting 61 seconds just passes
    // the 60 of the feed, and the fourth return further down meets the limit of 3.
    for (int show = 2; show <= 3; ++show) {
        comeBack();
        Run("expect button CloseBanner \n tap CloseBanner \n wait 61");
    }
    comeBack();
    Run("wait 1 \n expect not button CloseBanner \n expect coins == $before + 500");
}

TEST_F(OnlineTest, TheStoreListsTheOtherGamesAndTheCacheServesASecondStart) {
    Start("SelectVersion", 1, ServeFeed(Fixture("feed", Feed("0"))));
    Run("until button Promotion within 10 \n tap Promotion \n until button CloseStore");
    // The police game is listed by its title but has no button, since the feed marks it as not
    // available.
    Run("expect button Game0 \n expect not button Game1 \n expect text \"پلیس درووین\" \n expect not text \"درووین تاکسی\"");
    Run("tap Game0 \n until links.count == 1 within 1 \n expect links.0 == https://cafe.example/courier");
    Run("tap StoreBannerButton \n until links.count == 2 within 1 \n expect links.1 == https://drovane.example/courier");
    // Only a web link opens.
    Run("tap Game2 \n wait 0.5 \n expect links.count == 2");
    // The desert game is missing here because its picture failed, yet it keeps its place in the
    // list, as the tap on Game2 shows.
    EXPECT_EQ(PromoteSystem::Instance().LoadedGames(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Requests("GET /taxi.png"), 0);

    Run("restart \n until button Promotion within 10");
    // The log covers both starts: the feed is asked for twice, but each picture once, so the
    // second start took the pictures from the cache.
    EXPECT_EQ(Requests("GET /courier.png"), 1);
    EXPECT_EQ(Requests("GET /top.png"), 1);
    EXPECT_EQ(Requests("GET /promotion"), 2);
    EXPECT_EQ(PromoteSystem::Instance().LoadedGames(), (std::vector<int>{0, 1}));
}

TEST_F(OnlineTest, OnlyWholePicturesByTheWebEnterTheCache) {
    std::string feed = Feed("0");
    // The lengths are those of the texts replaced: "{server}/police.png" has 19 characters and
    // "{server}/courier.png" has 20.
    feed.replace(feed.find("{server}/police.png"), 19, "file:///etc/hostname");
    feed.replace(feed.find("{server}/courier.png"), 20, "{server}/courier.png?v=/../../escaped.png");
    // A picture too large is refused on its header; text is no picture.
    const std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    // The serve lines added here come after those of ServeFeed and replace its answers for the
    // same two paths. The header in `huge` claims 20000 by 20000 pixels in a file of 29 bytes.
    Start("SelectVersion", 1,
          ServeFeed(Fixture("bad-feed", feed)) + "\nserve /banner.png file " + Fixture("huge", huge) +
              "\nserve /top.png body <html>not a picture</html>");
    Run("until button Promotion within 10");
    EXPECT_EQ(PromoteSystem::Instance().LoadedGames(), (std::vector<int>{0}));
    EXPECT_FALSE(PromoteSystem::Instance().IsBannerReady());
    // The query is sent as it stands. Only the name in the cache is made harmless.
    EXPECT_EQ(Requests("GET /courier.png?v=/../../escaped.png"), 1);
    // Every file found must lie directly in the folder for game pictures. One climbing out by the
    // query would fail this, and so would a refused banner picture kept in the poster folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Options().DataFolder)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path().filename(), "PelkoQuorrAds") << entry.path();
        }
    }

    // A picture cut off on its way is not kept; a damaged one in the cache is fetched again, and then kept whole.
    Run("serve /top.png cut picture menus/city_map \n restart \n until button Promotion within 10");
    EXPECT_FALSE(engine::HasDataFile("PelkoQuorrAdsPoster/top.png"));
    Run("serve /top.png picture menus/city_map \n restart \n until button Promotion within 10");
    ASSERT_TRUE(engine::HasDataFile("PelkoQuorrAdsPoster/top.png"));
    // The damaged file still begins like a PNG, so a look at its first bytes is not enough to find
    // it out.
    engine::WriteDataFile("PelkoQuorrAdsPoster/top.png", "\x89PNG cut short");
    Run("restart \n until button Promotion within 10");
    // One request for each start: the one that got text, the one cut off, the one that was whole,
    // and the one that replaced the damaged file.
    EXPECT_EQ(Requests("GET /top.png"), 4);
    EXPECT_GT(engine::ReadDataFile("PelkoQuorrAdsPoster/top.png")->size(), 1000u);
    // The banner is ready although /banner.png still answers with the refused picture: here
    // /top.png is enough.
    EXPECT_TRUE(PromoteSystem::Instance().IsBannerReady());
}

TEST_F(OnlineTest, AFeedThatFailsLeavesTheChooserWithoutItsButton) {
    // The first feed is good but comes with an error status. The second has status 200 and a
    // repeat that is no number.
    for (const auto& [body, status] : {std::pair<std::string, int>{Feed(), 500}, {"Title\nir.x\n2\nthree\n", 200}}) {
        Start("SelectVersion", 1, "serve promotion");
        Reply("/promotion", body, status);
        // The first launch is over before Reply sets the answer, so the game is restarted to fetch
        // again. The wait gives the button time to appear, if it wrongly would.
        Run("restart \n until button AlternateMenu \n wait 1 \n expect not button Promotion");
        EXPECT_FALSE(PromoteSystem::Instance().IsReady());
    }
}

// --- The older list

TEST_F(OnlineTest, TheOlderListShowsTheGameSeenLeast) {
    // Only the first game has a button text. The third one's picture is not served, so it can
    // never be shown and its count stays at 0.
    const std::string list =
        "One\nir.one\n{server}/one.png\nhttps://one.example\nدانلود کن\n-\n"
        "Two\nir.two\n{server}/two.png\nhttps://two.example\n*\n"
        "Broken\nir.broken\n{server}/none.png\nhttps://none.example\n*\n";
    Start("Menu", 1,
          "serve old-promotion file " + Fixture("list", list) +
              "\nserve /one.png picture menus/poster \n serve /two.png picture menus/city_map");
    auto& product = QuorrGames::QuorrGamesProduct::Instance();
    Run("until button Start \n wait 2");
    ASSERT_TRUE(QuorrGames::QuorrGamesProduct::IsLoaded());

    int done = 0;
    for (int shown = 0; shown < 4; ++shown) {
        QuorrGames::QuorrGamesProduct::ShowProduct([&done] { ++done; });
        Run("until button GoBack within 1 \n tap GoBack");
    }
    EXPECT_EQ(done, 4);
    // Four shows fall evenly on the two games with pictures, because each goes to the one seen
    // less.
    EXPECT_EQ(product.SeenGames(), (std::vector<int>{2, 2, 0}));

    QuorrGames::QuorrGamesProduct::ShowProduct([] {});
    Run("until button GoBack within 1");
    // At two shows each either game may come next, so the test reads from the counts which one it
    // was. Only the first has a download button to tap.
    if (product.SeenGames()[0] == 3) {
        Run("tap Download \n until links.count == 1 within 1 \n expect links.0 == https://one.example");
    } else {
        Run("expect not button Download");
    }
}

}  // namespace
}  // namespace game
