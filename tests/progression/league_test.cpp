/*
 * Plays the league screens through scripts of taps and expectations, and calls the league code
 * directly where that is shorter. The fixture waits for the Page button, so a test on it begins
 * with the scene running and the league singletons usable. Scripts and direct reads look at the
 * same game, which lets a test tap first and then inspect the data. The time and digit checks need
 * no scene and stay off the fixture.
 */
#include "driver/game_test.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/player_information.h"
#include "progression/league/league_alert.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_pages.h"

namespace game {
namespace {

class LeagueTest : public test::GameTest {
protected:
    LeagueTest() {
        Start("League");
        Run("until button Page");
    }
};

TEST_F(LeagueTest, AnEventCountsForTheRideAndTheTotalOfContestsThatExist) {
    LeagueRewards& league = LeagueRewards::Instance();
    std::vector<LeagueType> heard;
    league.OnAddValue.Subscribe(league, [&heard](LeagueType type, int) { heard.push_back(type); });
    // Without its total contest, a Mooii event can be heard only once, for the ride, while a jump
    // is still heard twice, for the ride and for the total.
    std::erase_if(league.LeagueMatchs, [](const auto& contest) { return contest.Type == LeagueType::MooiiAll; });
    CountForLeague(LeagueType::JumpMatch);
    CountForLeague(LeagueType::MooiiMatch);
    EXPECT_EQ(heard, (std::vector{LeagueType::JumpMatch, LeagueType::JumpAll, LeagueType::MooiiMatch}));
    EXPECT_FALSE(league.DontCanUseThisLeagueNotAvailbeInVersion);

    // The index equals the size, so it is the first one past the last contest; the next event has
    // to notice that.
    engine::Prefs().SetInt("CurrentLeagueMatchActiveType3", static_cast<int>(league.LeagueMatchs.size()));
    CountForLeague(LeagueType::JumpMatch);
    EXPECT_TRUE(league.DontCanUseThisLeagueNotAvailbeInVersion);
}

TEST_F(LeagueTest, TheAlertShowsEveryStepAlsoOneThatComesWhileItLeaves) {
    LeagueAlert& alert = BuildLeagueAlert(AddCanvas(engine::SceneTree().Lasting(), "Alerts"));
    const auto& contest = LeagueRewards::Instance().LeagueMatchs.front();
    alert.Show({contest, 10, 11});
    alert.Show({contest, 20, 21});
    Run("until text 10 \n until text 11 \n until text 20 \n until text 21");
    for (int i = 0; i < 200 && alert.CurrentState() != LeagueAlert::State::FadeOut; ++i) Step();
    // Three steps into the fade, so that the third alert arrives while the second is still
    // leaving.
    Step(3);
    alert.Show({contest, 30, 31});
    Run("until text 30 \n until text 31 \n wait 3 \n expect not text 31");
    EXPECT_EQ(alert.CurrentState(), LeagueAlert::State::Off);
}

TEST_F(LeagueTest, AStarGiftNeedsItsStarsAndIsGivenOnce) {
    const std::string openRoom = "tap Page \n wait 0.4 \n tap LeagueGifts \n";
    Run(openRoom + "tap StarGift2 \n wait 0.4 \n expect dialog == 42 \n tap DialogOk \n wait 0.4");
    Run("tap StarGift1 \n until button TakeItem \n tap TakeItem \n tap StarGift1");
    // The restart shows that the claim was stored, not just remembered by the open page.
    Run("restart \n until button Page \n" + openRoom + "tap StarGift1 \n wait 0.4 \n expect not button TakeItem");
    const auto& bikes = PlayerInformation::Instance().PlayerCar();
    // A gift given twice would make three bikes; the assertion also guards the call of back()
    // below.
    ASSERT_EQ(bikes.size(), 2u);
    EXPECT_EQ(bikes.back().MyType, LeagueRewards::Instance().StarGifts[1].RewardType);
}

TEST_F(LeagueTest, ThePagesAnswerTheirButtons) {
    Run(R"(tap Page
           wait 0.4
           tap LeagueRegister
           wait 0.4
           tap LeagueConfirm
           until dialog == 1 within 1
           wait 0.4
           tap DialogNo
           wait 0.4
           tap LeagueCurrent
           tap LeagueStart
           tap Outdated
           wait 0.4
           tap LeagueUpdate
           expect links.count == 1
           tap LeagueClose
           tap Ended
           wait 0.4
           tap LeagueLater
           remember before coins
           tap Reward
           wait 0.4
           tap LeagueReward
           expect coins == $before + 100000
           expect not button LeagueReward)");
}

TEST(LeagueTextTest, TimesAndDigits) {
    // 3725 is 1 x 3600 + 2 x 60 + 5. Negative times read as zero, and hours may grow to three
    // digits.
    for (const auto& [seconds, text] :
         {std::pair{3725, "01:02:05"}, {119, "00:01:59"}, {-5, "00:00:00"}, {360'000, "100:00:00"}}) {
        EXPECT_EQ(LeagueManager::GetTimeWithFormat(seconds), text);
    }
    EXPECT_TRUE(hasDigitAround(U"1,a", 1) && hasDigitAround(U",1", 0));
    // Only the neighbours count: the 1 at the asked position itself does not, and a single letter
    // has no neighbours to look at.
    EXPECT_FALSE(hasDigitAround(U"a1b", 1) || hasDigitAround(U"a", 0));
}

}  // namespace
}  // namespace game
