/*
 * Feeds statistics and points into the milestone page and the epithet ladder, then checks texts,
 * buttons, rewards and stored values. A test calls Open first to reach the menu; ShowAfter raises
 * a counter before it shows the page, so the page is drawn from the new total. Opening the menu a
 * second time keeps the store, which is how a claim is shown to last.
 */
#include "driver/game_test.h"
#include "engine/ui/rect.h"
#include "foundation/data/data_base.h"
#include "foundation/data/statistics_data.h"
#include "progression/milestones/epithet_manager.h"
#include "progression/milestones/extra_rewards.h"

namespace game {
namespace {

using enum StatisticsData::SDType;

class MilestonesTest : public test::GameTest {
protected:
    void Open() {
        Store.Values["UserName"] = std::string("Ali");
        Start("Menu");
        Run("until button Start");
    }

    void ShowAfter(StatisticsData::SDType counter, float amount) {
        StatisticsData::Instance().AddSdValue(counter, amount);
        Page().ShowPage();
        Run("wait 0.5");
    }

    static ExtraRewards& Page() { return ExtraRewards::Instance(); }
    static float DistanceBar() { return Page().GetNode().FindChild("GreenBar")->Get<Rect>().Size.x; }
};

TEST_F(MilestonesTest, TheDistanceCountsDownToACardThatIsClaimedOnce) {
    Open();
    ShowAfter(TotalDistance, 480'000);
    Run("expect text 20,000 \n expect not button ClaimDistance");
    // 480,000 with 20,000 to go makes a goal of 500,000, and 350 x 480 / 500 is 336.
    EXPECT_EQ(DistanceBar(), 336);

    ShowAfter(TotalDistance, 7'000'000);
    // The total is now far past the goal, yet the bar stops at its full width of 350.
    EXPECT_EQ(DistanceBar(), 350);
    Run("tap ClaimDistance \n until button TakeItem \n expect stored.HLXK-BenzClassicCorrected == 1");

    Open();
    // Adding 0 leaves the counter alone and just shows the page again after the reopening.
    ShowAfter(TotalDistance, 0);
    Run("expect text گرفتیش \n expect not button ClaimDistance \n back \n until button Start within 1");
}

TEST_F(MilestonesTest, TwoHundredVideosUnlockTheRider) {
    Open();
    ShowAfter(WatchAdVideo, 199);
    Run("expect not button ClaimVideos \n tap MilestoneVideo \n expect dialog == 40 \n wait 0.5 \n tap DialogOk");
    ShowAfter(WatchAdVideo, 1);
    // Reaching 200 makes the claim possible; the rider is unlocked by the tap on it.
    EXPECT_FALSE(DataBase::Instance().Drivers[4].Purchased());
    Run("tap ClaimVideos \n until button TakeItem");
    EXPECT_TRUE(DataBase::Instance().Drivers[4].Purchased());
    EXPECT_TRUE(Page().NazarDriverCorrected());
}

TEST_F(MilestonesTest, EpithetsCarryTheRestOverAndStopAtTheLast) {
    Open();
    EpithetManager& ladder = *Page().GetNode().SceneRoot().FindAll<EpithetManager>().at(0);
    ladder.AddXp(ladder.Epithets[0].ValueSize - 1);
    EXPECT_EQ(ladder.CurrentEpithetPos(), 0);
    // One point completes the first step and the other four carry over.
    ladder.AddXp(5);
    EXPECT_EQ(ladder.CurrentEpithetPos(), 1);
    EXPECT_EQ(ladder.MyXp(), 4);

    // 20,000 points lead past the end of the ladder, where the rest is dropped and the last step
    // stays full.
    for (int gift = 0; gift < 20; ++gift) ladder.AddXp(1000);
    EXPECT_EQ(ladder.CurrentEpithetPos(), std::ssize(ladder.Epithets) - 1);
    EXPECT_EQ(ladder.MyXp(), ladder.Epithets.back().ValueSize);
}

}  // namespace
}  // namespace game
