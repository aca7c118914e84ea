/*
 * Tests how a flag is read from text, and how a row of scored balls is counted, paid and stored
 * during a ride. The ride tests switch football on in the menu, enter the map by script, then call
 * the scoreboard directly and read coins and stored values back.
 */
#include "driver/game_test.h"
#include "foundation/data/main_manager.h"
#include "minigames/football/football_event_checker.h"
#include "minigames/football/scoreboard.h"

namespace game {
namespace {

TEST(FootballFlag, ReadsTrueOrFalseInAnyCaseAndNothingElse) {
    const std::pair<std::string_view, std::optional<bool>> cases[] = {
        {"true", true}, {" TRUE \r\n", true}, {"False", false}, {"yes", {}}, {"1", {}}, {"", {}}, {"true false", {}}};
    for (const auto& [body, flag] : cases) EXPECT_EQ(FootballEventChecker::ReadFlag(body), flag) << body;
}

class Football : public test::GameTest {
protected:
    void Ride() {
        Start("Menu_NissanVersion");
        // Set after the menu has started and before Play is tapped, so it is in place when the map
        // loads.
        MainManager::Instance().IsFootball = true;
        Run("until button Play \n tap Play \n until scene == Map \n until button Gas \n clear-road");
    }

    static FootballEvent_Scoreboard& Board() { return FootballEvent_Scoreboard::Instance(); }
    void Score(int balls) {
        for (int i = 0; i < balls; ++i) Board().AddScore();
    }
};

TEST_F(Football, AMissStartsTheRowAgainAndAFullRowPaysOnce) {
    Ride();
    Score(2);
    Board().MissBall();
    Run("expect text 0/3");
    Score(3);
    Score(1);  // in the second before the completion
    // The fourth ball neither raises the count past 3 nor pays again: coins reach 1050 once and
    // stay there.
    Run("expect text 3/3 \n wait 1.1 \n expect coins == 1050 \n expect stored.Football_CurrentLevel == 1");
    Run("expect text 0/5 \n wait 2 \n expect coins == 1050");
}

TEST_F(Football, AfterTheLastLevelTheBoardNeverComesBack) {
    // A number beyond the last level plays the last one, but is not itself corrected in the store.
    Store.Values["Football_CurrentLevel"] = std::int64_t{99};
    Ride();
    const int last = static_cast<int>(FootballEvent_Scoreboard::Levels().size()) - 1;
    EXPECT_EQ(Board().CurrentLevelIndex(), last);
    Score(Board().MaxValue());
    Run("wait 1.1 \n expect stored.Football_Completed == 1 \n expect not text " + std::to_string(Board().MaxValue()) +
        "/" + std::to_string(Board().MaxValue()));
    EXPECT_EQ(Store.Values.at("Football_CurrentLevel"), engine::StoredValue{std::int64_t{99}});
    Run("expect coins == " + std::to_string(1000 + FootballEvent_Scoreboard::Levels().back().coinReward));

    Ride();
    Step();
    EXPECT_EQ(FootballEvent_Scoreboard::Find(), nullptr);
}

}  // namespace
}  // namespace game
