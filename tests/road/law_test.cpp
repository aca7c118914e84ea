#include "engine/animation/animator.h"
#include "road/law/mulct_manager.h"
#include "road/law/police.h"
#include "road/tiles/chunk_maker.h"
#include "road/tiles/crossroad_chunk.h"
#include "street_test.h"

namespace test {
namespace {

using namespace game;
using enum PoliceCarState;

class Law : public StreetTest {
protected:
    /// A police car that has just begun its chase, `gap` behind a bike that rolls slowly.
    Police& Chasing(float gap) {
        auto& police = Place<Police>(SpawnKind::Police, 0, 5);
        Match->PlayerAbused(Abuse::Mooii);
        // The car stands 5 ahead when the offence happens, so moving on by 5 more than the gap
        // leaves the bike that far in front of it.
        Advance(5 + gap);
        // The chase begins about two seconds after the offence; this waits just long enough for
        // it.
        Wait(2.05f);
        Bike->Pace = 1;
        EXPECT_EQ(police.CurrentPoliceCar, Detecting);
        return police;
    }

    bool BannerIsUp() { return Named("FineBanner").Get<Animator>().GetBool("Show"); }
};

TEST_F(Law, FinesAreTakenAtOnceAndShownInTurn) {
    Match->PlayerAbused(Abuse::Mooii);
    EXPECT_FALSE(BannerIsUp());
    Match->PlayerAbused(Abuse::Horn);
    Match->PlayerAbused(Abuse::Stop);
    // All three fines are already paid although no more than one banner can be up.
    EXPECT_EQ(Spent(), 500);
    // The first banner seen is the one for the horn. It is still there after 2.9 seconds, and the
    // next follows after a pause.
    Run("wait 2.9 \n expect text بوق زدن ممنوع \n wait 2");
    EXPECT_FALSE(BannerIsUp());
    Run("wait 0.5 \n expect text توقف ممنوع");

    MainManager::Instance().SetCoin(100);
    Match->PlayerAbused(Abuse::CrossRoad);
    // The balance stops at 0, and the offence is recorded all the same.
    EXPECT_EQ(MainManager::Instance().Coin(), 0);
    EXPECT_EQ(MulctManager::Instance().PlayerAbuses.size(), 3u);
}

TEST_F(Law, ARedLightIsFinedOnceForEachCrossroad) {
    const float& counted = Count(QuestType::PassRedLight);
    for (const auto light : {TrafficLightState::Red, TrafficLightState::Green, TrafficLightState::Red}) {
        // The order is cleared once the road has built the chunk, so the loop below drives on
        // until the crossroad exists.
        Road->ChunkDetails.Ordered = ChunkType::CrossRoad;
        while (Road->ChunkDetails.Ordered) Advance(10);
        auto& crossroad = dynamic_cast<CrossroadChunk&>(Road->ChunkDetails.LastChunk());
        while (Bike->Z() < crossroad.StartZ() - 10) Advance(10);
        crossroad.SetLight(light);
        for (int pass = 0; pass < 2; ++pass) {
            // Puts the bike 3 before the crossing line and rolls 6, so each pass crosses it. The
            // second pass under the same red light must cost nothing, which leaves two fines for
            // two red crossroads.
            Advance(crossroad.SouthColider.Position().z - 3 - Bike->Z());
            Roll(6);
        }
        for (int i = 0; i < 10; ++i) Advance(10);
    }
    EXPECT_EQ(Match->Abuses, std::vector(2, Abuse::CrossRoad));
    EXPECT_EQ(counted, 2);
}

TEST_F(Law, ThePoliceChaseOnlyWhomTheySawAndWaitForARiderOnFoot) {
    // At 31 ahead the car is too far away to see the first offence. After the bike has moved on by
    // 50 it is only 19 away and sees the second.
    auto& police = Place<Police>(SpawnKind::Police, 0, 31);
    Match->PlayerAbused(Abuse::Mooii);
    Advance(50);
    Wait(3);
    EXPECT_EQ(police.CurrentPoliceCar, Stand);

    Match->PlayerAbused(Abuse::Mooii);
    Step();
    Bike->State = CarState::DriverOut;
    Advance(50);
    Wait(3);
    EXPECT_TRUE(police.Active());
    // With the rider off the bike the car waits: it stays active but does not begin its chase.
    EXPECT_FALSE(Match->SirenShown);
    Bike->State = CarState::Idle;
    Wait(1.1f);
    EXPECT_EQ(police.CurrentPoliceCar, Detecting);
    EXPECT_TRUE(Match->SirenShown);
}

TEST_F(Law, ThePoliceCarLooksAheadOfEachSide) {
    const auto& police = Place<Police>(SpawnKind::Police, 0, 20);
    Place(SpawnKind::Obstacle, 0, 28, ObstacleType::Beton);
    Step();
    // True means blocked: the obstacle stands 8 in front, and there is no lane to the left of lane
    // 0. The lane on the right is free.
    EXPECT_TRUE(police.CheckLeft() && police.CheckForward());
    EXPECT_FALSE(police.CheckRight());
}

TEST_F(Law, ASlowBikeIsArrestedFromTheNextLaneWithoutAFine) {
    const float& arrests = Count(QuestType::GereftanPolice);
    // The police car stops in the lane with the next lower number; from lane 0, which has none, it
    // takes lane 1.
    for (const auto& [bikeLane, policeLane] : {std::pair{0, 1}, {1, 0}, {2, 1}, {3, 2}}) {
        Bike->MoveToLane(bikeLane);
        // The previous round ended in Repechage, in which the road no longer follows the bike.
        Match->State = GameState::Play;
        Police& police = Chasing(15);
        Wait(1);
        EXPECT_EQ(police.CurrentPoliceCar, Gereftan);
        EXPECT_EQ(police.CurrentLineNumber, policeLane);
        EXPECT_TRUE(Match->Arrested && !Match->SirenShown);
        Wait(2);
        EXPECT_EQ(Match->State, GameState::Repechage);
        EXPECT_FALSE(police.Active() || Road->PoliceActivated());
    }
    EXPECT_EQ(arrests, 4);
    EXPECT_EQ(Spent(), 0);
}

TEST_F(Law, OnlyAWholeSecondAtAStandstillIsAnArrest) {
    Chasing(100);
    // The bike stands for 1.6 seconds in total, but the roll in between starts the count again.
    // The 0.3 seconds below bring the last stop to 1.1.
    for (const float pace : {0.f, 1.f, 0.f}) {
        Bike->Pace = pace;
        Wait(0.8f);
    }
    EXPECT_FALSE(Match->Arrested);
    Wait(0.3f);
    EXPECT_TRUE(Match->Arrested);
}

TEST_F(Law, EveryEscapeIsFinedOnceAndOnlyOutrunningCountsForTheQuests) {
    const float& fled = Count(QuestType::FleePolice);
    // Four ways to end a chase: rolling away, being far ahead at once, a crash, and the road being
    // cleared. Fled is the running total, so only the first two add to it.
    const struct {
        std::function<void()> Escape;
        int Fled;
    } cases[] = {
        {[&] { Roll(15 * 15, 15); }, 1},
        {[&] { Advance(100), Step(); }, 2},
        {[&] { Match->OnCarCrashed.Raise(); }, 2},
        {[&] { Road->DeleteForwardEO(50); }, 2},
    };
    int fines = 0;
    for (const auto& [escape, fledSoFar] : cases) {
        const Police& police = Chasing(60);
        escape();
        EXPECT_FALSE(police.Active() || Match->SirenShown || Match->Arrested);
        // Spent is a running total as well: 1000 after the first escape, 4000 after the fourth.
        EXPECT_EQ(Spent(), ++fines * 1000);
        EXPECT_EQ(fled, fledSoFar);
    }
}

TEST_F(Law, APoliceCarThatIsPlacedAgainHasForgottenTheLastOffender) {
    Place(SpawnKind::Police, 0, -5);
    Match->PlayerAbused(Abuse::Mooii);
    Wait(1);
    // Removed after one second, while the car is still waiting to begin its chase.
    Road->DeleteForwardEO(50);
    const auto& police = Place<Police>(SpawnKind::Police, 0, -5);
    // Longer than the two seconds or so that a chase needs to begin, so a remembered offence would
    // show.
    Wait(3);
    EXPECT_EQ(police.CurrentPoliceCar, Stand);
    Advance(30);
    Step();
    EXPECT_FALSE(police.Active());
}

}  // namespace
}  // namespace test
