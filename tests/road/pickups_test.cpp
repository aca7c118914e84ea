/*
 * Tests what a bike meets by riding over it: coins, helmets and eggs, then bumps, pits and ramps,
 * and last the metro. The three suite names are aliases of one fixture, so they share its setup
 * and differ only in name. Objects are placed ahead of the bike, Roll or Wait lets it meet them,
 * and the fake bike and match record what happened. Loops that reuse the road clear it or the
 * records between rounds.
 */
#include <set>

#include "art/city/street.h"
#include "progression/holiday/features_system.h"
#include "road/metro/metro_chunk.h"
#include "road/metro/other_side.h"
#include "road/objects/bump.h"
#include "road/objects/jump_road.h"
#include "road/pickups/coin_audio.h"
#include "road/pickups/lane_pickup.h"
#include "street_test.h"

namespace test {
namespace {

using namespace game;
using Pickups = StreetTest;
using Ramps = StreetTest;
using Metro = StreetTest;

TEST_F(Pickups, AreTakenOnceByABikeThatIsLevelInTheirLane) {
    // The reach is open at both ends, from 2 behind to 3 ahead: 2.9 and -1.9 are taken, 3 and -2
    // are not. The last two cases are within reach but in another lane, or on the road while the
    // bike is in the metro.
    const struct {
        int Lane;
        float Ahead;
        bool InMetro;
        bool Taken;
    } cases[] = {{0, 2.9f, false, true}, {0, -1.9f, false, true}, {0, 3, false, false},
                 {0, -2, false, false},  {1, 0, false, false},    {0, 0, true, false}};
    for (const auto& [lane, ahead, inMetro, taken] : cases) {
        SCOPED_TRACE(testing::Message() << "lane " << lane << ", ahead " << ahead);
        Match->Earnings.clear();
        Bike->Helmets = 0;
        Match->IsInOtherSide = inMetro;
        const EnvironmentObject& coin = Place(SpawnKind::Coin, lane, ahead);
        Place(SpawnKind::Helmet, lane, ahead);
        // Half a second gives time for a second taking, which would show as two fives or two
        // helmets.
        Wait(0.5f);
        EXPECT_EQ(Match->Earnings, taken ? std::vector{5} : std::vector<int>{});
        EXPECT_EQ(Bike->Helmets, taken);
        EXPECT_EQ(coin.Active(), !taken);
        EXPECT_EQ(Road->ActiveEnvironments().empty(), taken);
        // Pickups that were not taken would otherwise still be there for the next case.
        Road->ActiveDontMakeEnvironmentObject();
    }
}

TEST_F(Pickups, TheChimeClimbsInARowAndDropsAfterAPause) {
    CoinAudio& audio = CoinAudio::Instance();
    // The audio object is a singleton, so a pause first makes sure that the row starts at its
    // lowest pitch.
    Wait(1);
    // Each coin adds 0.1 until 1.5, where the pitch stays. Gaps of 0.3 seconds keep the row going.
    for (const float pitch : {1.f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.5f}) {
        audio.PlayCoinSound();
        EXPECT_NEAR(audio.Pitch(), pitch, 1e-4);
        Wait(0.3f);
    }
    // Together with the last 0.3 this makes a pause of 0.5 seconds, enough to end the row.
    Wait(0.2f);
    audio.PlayCoinSound();
    EXPECT_EQ(audio.Pitch(), 1);
}

TEST_F(Pickups, EggsCountOnceAndOnlyTheHolidayHasThem) {
    for (int i = 0; i < 5; ++i) {
        Place(SpawnKind::EasterEgg, 0, 5);
        Roll(15);
    }
    EXPECT_EQ(Match->Eggs.size(), 5u);

    Start("Empty");
    // The mode must be set before Build, which decides which kinds get a maker.
    FeaturesSystem::Instance().CurrentMode = FeaturesSystem::ModesType::Normal;
    Build();
    EXPECT_FALSE(Road->MakerOf(SpawnKind::EasterEgg));
}

TEST_F(Ramps, ABumpHasOneGapAndAPitJoltsOnce) {
    Place(SpawnKind::Bump, 0, 5);
    for (int lane = 0; lane < art::kLaneCount; ++lane) {
        Bike->MoveToLane(lane);
        Roll(10);
        // Puts the bike back before the same bump, so that it is crossed once in each lane.
        Advance(-10);
    }
    EXPECT_EQ(Match->Bumps.size(), 4u);
    // True marks the crossing through the gap.
    EXPECT_EQ(std::count(Match->Bumps.begin(), Match->Bumps.end(), true), 1);

    // A bump set up by hand can be told to meet the bike in its lane, whichever lane the gap was drawn in.
    Road->ActiveDontMakeEnvironmentObject();
    for (int lane = 0; lane < art::kLaneCount; ++lane) {
        Match->Bumps.clear();
        Bike->MoveToLane(lane);
        // The gap is drawn anew at each placement, so one round could pass by luck; four make that
        // unlikely.
        for (int i = 0; i < 4; ++i) {
            Place<Bump>(SpawnKind::Bump, 0, 5).CloseGapIn(lane);
            Roll(10);
            Road->ActiveDontMakeEnvironmentObject();
        }
        EXPECT_EQ(Match->Bumps, std::vector(4, false)) << "lane " << lane;
    }

    // The loop above left the bike in lane 3.
    Place(SpawnKind::Pit, 3, 20);
    Roll(30);
    EXPECT_EQ(Match->Pits, 1);
}

TEST_F(Ramps, TheArrowsLeadToOneJumpButLetABikeThatIsLeavingGo) {
    Place(SpawnKind::JumpRoad, 0, 10);
    Roll(6);
    EXPECT_EQ(Bike->State, CarState::BeforeJump);
    EXPECT_EQ(Bike->Jumps, 0);
    Roll(54);
    EXPECT_EQ(Bike->Jumps, 1);
    EXPECT_EQ(Match->Earnings.size(), 6u);

    Bike->State = CarState::Idle;
    Place(SpawnKind::JumpRoad, 0, 10);
    // Only the chosen lane changes, the bike itself is still in lane 0. That is a bike on its way
    // out, and the arrows must not catch it.
    Road->MyLineManager.CurrentLine = 1;
    Roll(6);
    EXPECT_EQ(Bike->State, CarState::Idle);
}

TEST_F(Ramps, ACoinThatWasTakenAndPlacedAgainOutlastsItsRamp) {
    auto& ramp = Place(SpawnKind::JumpRoad, 0, 10);
    const std::vector<Coin*> coins = ramp.GetNode().FindAll<Coin>();
    Bike->State = CarState::Jump;
    Advance(coins[0]->Z() + 0.5f - Bike->Z());
    ASSERT_FALSE(coins[0]->Active());

    // The coin now stands on its own, so taking its former ramp off the road must neither hide nor
    // move it.
    coins[0]->Activate(2, 100, Road->MyLineManager);
    Road->DeactiveEnvirnmentObject(ramp);
    EXPECT_TRUE(coins[0]->GetNode().IsShown());
    EXPECT_EQ(coins[0]->GetNode().Position(), Vec3(art::LaneX(2), 0, 100));
    EXPECT_EQ(std::ranges::count_if(coins, &Coin::Active), 1);
}

TEST_F(Metro, EveryVisitBeginsEmptyAndEndsAtAnExitOfALaterTile) {
    const auto shown = [](const EnvironmentObject* item) { return item->GetNode().IsShown(); };
    // Tiles are used again, so later visits show whether anything is left over from earlier ones.
    for (int visit = 0; visit < 3; ++visit) {
        Bike->MoveToLane(1);
        Place(SpawnKind::MetroIntro, 1, 3);
        Roll(4);
        ASSERT_TRUE(Match->IsInOtherSide);

        Wait(StreetTuning::Get().Metro.TimeToExit + 1);
        for (Metro_Chunk* tile : Named("Metro").FindAll<Metro_Chunk>()) {
            EXPECT_TRUE(tile->Active());
            EXPECT_FALSE(tile->End.IsShown());
            // Tiles that begin behind the bike must show no objects, and those that begin ahead
            // must show some.
            EXPECT_EQ(std::ranges::none_of(tile->GetNode().FindAll<EnvironmentObject>(), shown),
                      tile->StartZ() < Bike->Z());
        }
        Match->Earnings.clear();
        Bike->Pace = 30;
        // The limit of 600 steps, ten seconds, stops the loop if no exit ever comes.
        for (int step = 0; step < 600 && Match->IsInOtherSide; ++step) Step();
        EXPECT_FALSE(Match->Earnings.empty());
        EXPECT_EQ(Match->Ascents, visit + 1);
    }
    // The tiles may stay for a moment after the ascent, so they are counted only after a second.
    Wait(1.1f);
    EXPECT_EQ(std::ranges::count_if(Named("Metro").FindAll<Chunk>(), &Chunk::Active), 0);
}

TEST_F(Metro, EachLayoutLeavesALaneClearOfWhatCrashesABike) {
    for (const auto& layout : StreetTuning::Get().Metro.Layouts) {
        // A set counts a lane once however many rows block it. Three blocked lanes of four pass,
        // four fail.
        std::set<int> blocked;
        for (const auto& [type, lane, row] : layout) {
            if (type == ObstacleType::Barricade || type == ObstacleType::Beton) blocked.insert(lane);
        }
        EXPECT_LT(std::ssize(blocked), art::kLaneCount);
    }
}

}  // namespace
}  // namespace test
