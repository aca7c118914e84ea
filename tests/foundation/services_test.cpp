/*
 * Checks the services that depend on time, video providers and the network, all on fakes that the
 * tests steer. Videos shows ads through InstantProvider, which answers within the call, so Show
 * can return the result directly. The network tests let requests pile up in Net.Exchanges, fill in
 * the replies by hand and step until the callbacks have run. Clock.Now is moved to bring a new day
 * or to set the clock back, and the calendar test needs no services at all.
 */
#include "engine/ui/graphics.h"
#include "foundation/data/main_manager.h"
#include "foundation/services/ad_service.h"
#include "foundation/services/persian_time.h"
#include "foundation/services/time_waiter.h"
#include "foundation/services/world_time.h"
#include "services_fixture.h"

namespace game {
namespace {

using enum AdShowResult;

class InstantProvider : public InterestialAdSystemBase {
public:
    explicit InstantProvider(std::string name) : InterestialAdSystemBase(std::move(name)) {}
    bool IsAdAvailable() const override { return true; }
    // Answers before returning, with whatever Result the test has set last.
    void ShowAd(AdDone done, bool) override { done(Result, systemName); }

    AdShowResult Result = Showed;
};

class Videos : public test::ServicesTest {
protected:
    static InterestialAdManager& Ads() { return InterestialAdManager::Instance(); }

    InstantProvider& AddProvider(const std::string& name) {
        auto& provider = Root().Add<InstantProvider>(name);
        Ads().AddSystem(provider);
        return provider;
    }

    AdShowResult Show() {
        std::optional<AdShowResult> answer;
        Ads().ShowAd([&](AdShowResult result, const std::string& name) {
            answer = result;
            LastProvider = name;
        });
        // value() throws if the manager gave no answer during the call, so a lost callback fails
        // the test.
        return answer.value();
    }

    std::string LastProvider;
};

TEST_F(Videos, TenADayAreCountedAndCancelledOnesAreNot) {
    EXPECT_EQ(Show(), Failed);
    InstantProvider& provider = AddProvider("dgad");
    std::vector<int> reported;
    MainManager::Instance().OnAdVideoWatched.Subscribe(provider, [&](int number) { reported.push_back(number); });

    provider.Result = CancelledByUser;
    EXPECT_EQ(Show(), CancelledByUser);
    provider.Result = Showed;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Show(), Showed);
    // The eleventh watched video of the day is refused. The cancelled one before them took no
    // place, or the tenth would have been refused already.
    EXPECT_EQ(Show(), ReachLimit);
    // Each watched video is reported as 1, not as a running total, and the cancelled and refused
    // ones are not reported.
    EXPECT_EQ(reported, std::vector(10, 1));
    Clock.Now += kDay;
    EXPECT_EQ(Show(), Showed);
}

TEST_F(Videos, TheStoredMaskAndTheIntervalHold) {
    // The first value is a mask whose lowest bit turns off the first system, so "second" has to
    // answer below. The other claims that an ad was running when the game closed, which must not
    // hold after a start.
    Relaunch({{"adsdisbled", 1}, {"IAOR", 1}});
    EXPECT_FALSE(Ads().IsAdOnRunning());
    AddProvider("first");
    AddProvider("second");
    Ads().TimingAd = true;
    // At least 2 seconds must lie between videos: 1 second after the first is too soon, 2.1 is
    // enough. The refused attempt does not start the interval again.
    Ads().TimeToShow = 2;
    EXPECT_EQ(Show(), Showed);
    EXPECT_EQ(LastProvider, "second");
    Wait(1);
    EXPECT_EQ(Show(), Failed);
    Wait(1.1f);
    EXPECT_EQ(Show(), Showed);
}

TEST_F(Videos, AWaiterEndsEvenWithTheClockSetBack) {
    Image& ring = engine::AddImage(Root(), "Ring", {}, {});
    auto& waiter = Root().Add<TimeWaiter>(ring, 100);
    EXPECT_TRUE(waiter.CanShow());
    waiter.SetNewTime();
    // The step after each move lets the waiter see the clock a day back and count from there. Then
    // 75 of its 100 seconds pass, which leaves a quarter of the ring, and the last 25 end the
    // wait.
    for (const int seconds : {-kDay, 75}) {
        Clock.Now += seconds;
        Step();
    }
    EXPECT_FALSE(waiter.CanShow());
    EXPECT_FLOAT_EQ(ring.Style.FillAmount, 0.25f);
    Clock.Now += 25;
    EXPECT_TRUE(waiter.CanShow());
}

using NetworkTime = test::ServicesTest;

TEST_F(NetworkTime, EachLivingCallerGetsItsOwnAnswer) {
    Options.Urls["time"] = "http://127.0.0.1/now";
    Relaunch();
    std::vector<std::string> answers;
    Node& leaver = Root().AddChild("Leaver");
    for (Node* caller : {&Root(), &Root(), &leaver}) {
        WorldTime::Instance().FetchUctTime(
            *caller, [&](std::int64_t time) { answers.push_back(std::to_string(time)); },
            [&](const std::string& error) { answers.push_back(error); });
    }
    // The request of the destroyed caller still goes out, which makes three exchanges, but its
    // reply must reach nobody. The two requests of the root are answered separately, one with the
    // error and one with the time.
    leaver.Destroy();
    Step(2);
    ASSERT_EQ(Net.Exchanges.size(), 3u);
    EXPECT_EQ(Net.Exchanges[0].Request.Url, "http://127.0.0.1/now");
    *Net.Exchanges[0].Reply = {.IsDone = true, .Error = "refused"};
    *Net.Exchanges[1].Reply = *Net.Exchanges[2].Reply = {.IsDone = true, .Date = 77};
    Step(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"refused", "77"}));
}

TEST_F(NetworkTime, TheDateLineFollowsTheNetwork) {
    std::string line;
    // The line for the device's clock is returned at once, and the callback brings a corrected one
    // after the reply. Two days before 1406/1/1 is 1405/12/28, as the last month of 1405 has 29
    // days.
    EXPECT_EQ(PersianTime::GetTime(Root(), [&](const std::string& later) { line = later; }), "1406/1/1   ﻪﺒﻨﺸﻜﯾ");
    *Net.Exchanges.at(0).Reply = {.IsDone = true, .Date = Clock.Now - 2 * kDay};
    Step(2);
    EXPECT_EQ(line, "1405/12/28   ﻪﻌﻤﺟ");
}

// The first two times are 86,400 seconds apart, a single day, so a missed leap day would turn
// 1403/12/30 into 1404/1/1.
TEST(Calendar, SolarHijriDates) {
    // The leap day of 1403, the Nowruz after it, the first of Mehr, and 1 January 1970.
    const std::pair<std::int64_t, std::array<int, 3>> cases[] = {{1'742'428'800, {1403, 12, 30}},
                                                                 {1'742'515'200, {1404, 1, 1}},
                                                                 {1'758'585'600, {1404, 7, 1}},
                                                                 {0, {1348, 10, 11}}};
    for (const auto& [seconds, expected] : cases) {
        const CalendarDate date = SolarHijriDate(seconds);
        EXPECT_EQ((std::array{date.Year, date.Month, date.Day}), expected);
    }
}

}  // namespace
}  // namespace game
