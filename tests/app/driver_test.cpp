/*
 * Tests the script language that drives the game: its conditions, stored keys, touches, text
 * search, served web replies and the monkey. Each test starts from an empty scene, places the
 * controls it needs, runs script lines and checks either the game's state or the reason given for
 * a failure.
 */
#include "driver/game_test.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls.h"
#include "foundation/text/texts.h"

namespace driver {
namespace {

using namespace engine;

class DriverTest : public test::GameTest {
protected:
    void SetUp() override { Start("Empty"); }

    // Makes the page's canvas at the first call, so tests without controls have none. Later
    // controls lie over earlier ones at the same position.
    template <class T, class... Args>
    T& Place(const std::string& name, Vec2 position, Args... args) {
        if (!canvas_) canvas_ = AddCanvas(*SceneTree().FindRoot("Empty"), "Page");
        return AddRect(*canvas_, name, At(position, {200, 80})).Add<T>(args...);
    }

    // Looks for `reason` anywhere in the message. A line that succeeds gives an empty message and
    // so fails the check.
    void ExpectFailure(const std::string& line, const std::string& reason) {
        const std::string why = FailureOf(line);
        EXPECT_NE(why.find(reason), why.npos) << line << " said: " << why;
    }

private:
    Handle<Node> canvas_;
};

TEST_F(DriverTest, ConditionsHoldAndFail) {
    Run("set n 900 \n set f 0.1 \n set word two words # a comment \n remember before stored.n + 100");
    // `$before` is 1000. The sum with `2 * 50` gives 900 only if the product is taken first. An
    // absent value equals null but doesn't count as 0, or `stored.absent < 1` would hold.
    const std::pair<std::string, bool> cases[] = {
        {"scene == Empty", true},
        {"scene!=Empty", false},
        {"stored.n == $before - 2 * 50", true},
        {"stored.n + 100 >= $before", true},
        {"stored.n + 100 > $before", false},
        {"stored.n <= 899", false},
        {"stored.f == 0.1", true},
        {"stored.word == two words", true},
        {"stored.word contains wo w", true},
        {"stored.absent == null", true},
        {"stored.absent < 1", false},
        {"ride.speed > -1", false},
        {"problems == []", true},
        {"links.count == 0", true},
        {"not quit == false", false},
    };
    // Every condition is tried with `not` in front as well, so exactly one of the two lines must
    // succeed.
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(FailureOf("expect " + condition).empty(), holds) << condition;
        EXPECT_EQ(FailureOf("expect not " + condition).empty(), !holds) << condition;
    }
    // The first line turns 900 into 1, so the second finds its condition false. This shows that
    // each condition is read when its line runs, not beforehand.
    Run("if stored.n == 900 then set n 1 \n if stored.n == 900 then set n 2 \n expect stored.n == 1");
    ExpectFailure("until stored.n == 5 within 0.5", "after 0.5 s stored.n is 1");
    ExpectFailure("expect scen == Empty", "no field \"scen\"");
    ExpectFailure("wait soon", "usage: wait S");
    ExpectFailure("back twice", "too much");
}

TEST_F(DriverTest, SetKeepsAKeysTypeAndARestartKeepsTheKeysAndProblems) {
    Prefs().SetFloat("float", 0.5f);
    Prefs().SetString("text", "a");
    ReportProblem("from the first run");
    Run("set float 2 \n set text 12 \n set int 3 \n set new 3.0 \n set quoted \"4\" \n restart");
    // An existing key keeps its type: 2 becomes 2.0 in the float key and 12 stays text. A new key
    // takes its type from the way the value is written, so 3, 3.0 and "4" differ.
    const StoredValues wanted{{"float", 2.0}, {"text", "12"}, {"int", 3}, {"new", 3.0}, {"quoted", "4"}};
    for (const auto& [key, value] : wanted) EXPECT_EQ(Prefs().All().at(key), value) << key;
    EXPECT_EQ(TakeProblems(), std::vector<std::string>{"from the first run"});
}

TEST_F(DriverTest, FingersReachControlsOrSayWhyNot) {
    Place<Button>("Buy", {-400, 200});
    Button& second = Place<Button>("Buy", {0, 200});
    Slider& volume = Place<Slider>("Volume", {400, 200}, nullptr, nullptr);
    Place<Button>("Hidden", {-400, 0}).GetNode().SetActive(false);
    Place<Button>("Disabled", {0, 0}).Interactable = false;
    Place<Button>("Under", {400, 0});
    Place<Control>("Lid", {400, 0});
    Place<Button>("Far", {2000, 0});
    int clicks = 0;
    second.OnClick.Subscribe(second, [&clicks] { ++clicks; });
    Step();

    // The tap is one click and the press with its later release is another, hence the 2 below. In
    // between, the button must still be held down. A tap at 0.25 lands a quarter of the way along
    // the slider.
    Run("tap Buy#2 # the second of that name \n press Buy#2 \n tap Volume 0.25");
    EXPECT_TRUE(second.IsPressed());
    EXPECT_NEAR(volume.Value(), 0.25f, 0.01f);
    Run("release Buy#2");
    EXPECT_EQ(clicks, 2);

    // Each control is out of reach for a different reason, and the message has to name that one.
    // Under is beneath Lid, which was placed after it at the same spot.
    ExpectFailure("tap Hidden", "is hidden");
    ExpectFailure("tap Disabled", "is disabled");
    ExpectFailure("tap Under", "covered by Empty/Page/Lid");
    ExpectFailure("tap Far", "off the screen");
    ExpectFailure("until button Sell within 0", "no button \"Sell\"; in reach: [Buy, Buy#2, Volume");
}

TEST_F(DriverTest, FindsOrdinaryPersianOnTheScreen) {
    Place<Label>("Words", {0, 0}, game::Display("سلام، 250 سكه\nمی‌خری؟"), TextStyle{.Size = 20});
    Step();
    // The search must see past different digits and Arabic or Persian letter forms, and past the
    // line break in the third phrase. The last two are the word and the number backwards, which
    // must not be found.
    Run("expect text سلام \n expect text ۲۵۰ سکه \n expect text سکه مي‌خر \n expect not text مالس \n expect not "
        "text "
        "052");
}

TEST_F(DriverTest, ServesWhatTheGameAsksForAtTheDriversTime) {
    Start("Empty", 1, "serve football ahead 7 body {server}/a.png \n serve /a.png status 503");
    Run("clock +3600");
    const std::int64_t now = Host().Clock.UtcSeconds();
    // Steps the game until the reply is there, as the request only advances with the frames.
    const auto fetch = [this](const std::string& url) {
        const auto reply = Host().Net.Send({url});
        while (!reply->IsDone) Step();
        return *reply;
    };
    const WebReply list = fetch(Options().Urls.at("football"));
    // Frames pass during the fetch, so the served date can only be bounded: 7 seconds ahead of the
    // clock before it and after it.
    EXPECT_GE(list.Date, now + 7);
    EXPECT_LE(list.Date, Host().Clock.UtcSeconds() + 7);
    EXPECT_EQ(fetch(list.Body).Error, "status 503");
    EXPECT_EQ(Options().Urls.at("gifts"), "");
    // The same address that just answered with a status must now fail as an unreachable host.
    Run("expect requests contains GET /a.png \n network off");
    EXPECT_EQ(fetch(list.Body).Error, "couldn't resolve host");
}

TEST_F(DriverTest, TheMonkeyStartsAGameThatQuitAgain) {
    Quit();
    ExpectFailure("tap Any", "has quit");
    // A tap is refused after quitting, but `expect` still works, and a single monkey step is
    // enough to have the game running again.
    Run("expect quit == true \n monkey 1 \n expect quit == false");
}

}  // namespace
}  // namespace driver
