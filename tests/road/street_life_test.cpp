/*
 * Tests what lives beside and behind the bike: pedestrians, the beggar, the holiday figure,
 * ambulances, and scenery that reacts to the camera or to touch. The suites are aliases of one
 * street fixture. Most tests place one thing, let time pass or the bike roll, and then compare
 * positions, quest counters or records of the fake match and bike. Times and distances belong
 * together, so changing a pace or a wait means working out the expected position again.
 */
#include "art/city/street.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/scenes/scene_loader.h"
#include "progression/holiday/features_system.h"
#include "road/people/npc.h"
#include "road/people/passer.h"
#include "road/scenery/aparat_trigger.h"
#include "road/scenery/dynamic_shadow_system.h"
#include "road/scenery/loock_at_script.h"
#include "road/tiles/chunk_maker.h"
#include "road/tiles/crossroad_chunk.h"
#include "street_test.h"

namespace test {
namespace {

using namespace game;
using People = StreetTest;
using Ambulances = StreetTest;
using Scenery = StreetTest;

TEST_F(People, APedestrianCrossesLaneByLaneAndStaysOnTheRoad) {
    const auto& passer = Place<Passer>(SpawnKind::Passer, 0, 50);
    Wait(1);
    // After one second it is halfway between the first two lanes, so a lane takes about two
    // seconds.
    EXPECT_NEAR(passer.X(), (art::LaneX(0) + art::LaneX(1)) / 2, 0.05f);
    float left = 0, right = passer.X();
    for (int step = 0; step < 60 * 60; ++step) {
        Step();
        right = std::max(right, passer.X());
        // The left end counts only once the walker has passed lane 2. Otherwise its start in lane
        // 0 would pass for a return.
        if (right > art::LaneX(2)) left = std::min(left, passer.X());
    }
    EXPECT_NEAR(right, art::LaneX(3), 0.11f);
    EXPECT_NEAR(left, art::LaneX(0), 0.11f);
}

TEST_F(People, OnlyAFastBikeScaresAndTheNextPlacementIsCalm) {
    // A reference to the live counter, so later reads see what the steps below add.
    const float& scared = Count(QuestType::ScarePeople);
    Bike->Pace = 1;
    Place(SpawnKind::Passer, 0, 8);
    Wait(1);
    EXPECT_EQ(scared, 0);

    // More rounds than the pool has pedestrians, and than there are figures.
    for (int round = 1; round <= 32; ++round) {
        Road->ActiveDontMakeEnvironmentObject();
        Bike->Pace = 2;
        const auto& passer = Place<Passer>(SpawnKind::Passer, 0, 11);
        Wait(0.4f);
        // Still at walking pace after 0.4 seconds, which shows that no fright is left from the
        // round before.
        EXPECT_NEAR(passer.X(), art::LaneX(0) + 0.5f, 0.05f);
        Wait(2);
        EXPECT_EQ(scared, round);
        // About 0.6 walked calmly before the fright, then 6 of flight.
        EXPECT_NEAR(passer.X(), art::LaneX(0) + 0.6f + 6, 0.15f);
    }
    // Only the last round's figure is still out; each earlier one was given back when its
    // pedestrian was cleared.
    EXPECT_EQ(std::ranges::count_if(Named("Road").FindAll<Npc>(), &Npc::IsActive), 1);
}

TEST_F(People, TheBeggarTakesHisCoinsOnceAtEachPlacement) {
    const float& paid = Count(QuestType::PayTheBegger);
    for (int round = 1; round <= 3; ++round) {
        Place(SpawnKind::Beggar, 0, 5);
        Roll(10);
        // Back before the beggar, so that the next roll passes him a second time, which must cost
        // nothing. It also leaves him 35 behind, beyond the 30 at which objects are retired.
        Advance(-10);
        Roll(40);
        EXPECT_EQ(Spent(), round * NecessaryInfo::Instance().BeggarCoin);
    }
    EXPECT_EQ(paid, 3);
}

TEST_F(People, TheHolidayFigureGreetsHisOwnSideDuringTheHolidayOnly) {
    Road->ChunkDetails.Ordered = ChunkType::CrossRoad;
    while (Road->ChunkDetails.Ordered) Advance(10);
    auto& crossroad = dynamic_cast<CrossroadChunk&>(Road->ChunkDetails.LastChunk());
    const Vec3 spot = crossroad.HolidaySpot.Position();
    crossroad.SetLight(TrafficLightState::Green);
    // Lanes 1 and 2 lie on either side of the middle. The bike first takes the one away from the
    // figure and must hear nothing, then changes over.
    Bike->MoveToLane(spot.x > 0 ? 1 : 2);
    Advance(spot.z - 5 - Bike->Z());
    Run("wait 0.2 \n expect not sounds contains haji_firouz");
    Bike->MoveToLane(spot.x > 0 ? 2 : 1);
    Run("wait 0.2 \n expect sounds contains haji_firouz");

    FeaturesSystem::Instance().CurrentMode = FeaturesSystem::ModesType::Normal;
    // Whether the figure shows is decided when the tile is activated, so the new mode needs
    // another activation.
    crossroad.Activate(crossroad.GetNode().Position());
    EXPECT_FALSE(crossroad.HolidaySpot.FindChild("HajiFirouz")->IsShown());
}

TEST_F(Ambulances, ItFollowsTheBikesLaneUntilItIsNearThenPassesAndGoes) {
    const float& avoided = Count(QuestType::AvoidAmbulance);
    Bike->Pace = 10;
    const EnvironmentObject& ambulance = Place(SpawnKind::Ambulance, 3, -85);
    EXPECT_EQ(Match->Cards, std::vector{EOIType::Ambulance});
    Wait(4.5f);
    EXPECT_TRUE(Named("AlarmRoad").IsShown());
    // The ambulance was placed in lane 3, but the warning lies in lane 0, where the bike is.
    EXPECT_NEAR(Named("AlarmRoad").Position().x, art::LaneX(0), 0.1f);

    Bike->MoveToLane(1);
    Wait(2.5f);
    // By now the ambulance is near and keeps to lane 0, although the bike has moved to lane 1.
    EXPECT_NEAR(ambulance.GetNode().Position().x, art::LaneX(0), 0.1f);
    EXPECT_FALSE(Named("AlarmRoad").IsShown());
    Wait(13);
    EXPECT_FALSE(ambulance.Active() || Road->AmblanceActive);
    EXPECT_TRUE(Bike->Crashes.empty());
    EXPECT_EQ(avoided, 1);
}

TEST_F(Ambulances, ItHitsABikeThatCouldHaveMadeWayAndSwervesRoundAnyOther) {
    const struct {
        CarState State;
        int Lane;
        int EndsInLane;
    } cases[] = {{CarState::Idle, 1, 1}, {CarState::Off, 1, 2}, {CarState::DriverOut, 3, 2}};
    // Only the idle bike could have made way, so it is hit. Round the others the ambulance goes
    // one lane to the side: from 1 to 2, and from the outermost lane 3 to 2.
    for (const auto& [state, lane, endsInLane] : cases) {
        Bike->State = state;
        Bike->MoveToLane(lane);
        Bike->Crashes.clear();
        const EnvironmentObject& ambulance = Place(SpawnKind::Ambulance, lane, -10);
        Wait(1);
        const bool hit = lane == endsInLane;
        EXPECT_EQ(ambulance.CurrentLineNumber, endsInLane);
        EXPECT_EQ(Bike->Crashes.size(), hit);
        // A hit stops the ambulance behind the bike and ends its run; after a swerve it is ahead
        // and still active.
        EXPECT_EQ(ambulance.Z() < Bike->Z(), hit);
        EXPECT_EQ(Road->AmblanceActive, !hit);
        EXPECT_FALSE(Named("AlarmRoad").IsShown());
        // Also takes an ambulance that stopped behind the bike, so the next case starts without
        // one.
        Road->DeleteForwardEO(50);
    }
}

TEST_F(Ambulances, OnceAheadItSignalsAndChangesLaneRoundWhatIsInItsLane) {
    Place(SpawnKind::Obstacle, 3, 50, ObstacleType::Beton);
    const EnvironmentObject& ambulance = Place(SpawnKind::Ambulance, 3, 0);
    const Animator& body = *ambulance.GetNode().FindAll<Animator>().at(0);
    bool signalled = false;
    for (int step = 0; step < 60 * 3.7f; ++step) {
        Step();
        // The signal is off again by the end, so it has to be caught at each step.
        signalled |= body.GetBool("ChangeLineLeft");
    }
    EXPECT_TRUE(signalled);
    EXPECT_FALSE(body.GetBool("ChangeLineLeft"));
    EXPECT_EQ(ambulance.CurrentLineNumber, 2);
    EXPECT_NEAR(ambulance.GetNode().Position().x, art::LaneX(2), 0.01f);
}

TEST_F(Scenery, ShadeFadesInOnceAndNeverOutlastsTheScene) {
    using enum DynamicShadowSystem::ShadowState;
    const engine::MaterialRef material = art::SceneryMaterials().front();
    AddShadowReciever(Road->GetNode(), Bike->Z() + 2, Shadow);
    Roll(3);
    // A copy, because the tint goes on changing.
    const Color halfway = material->Tint;
    EXPECT_TRUE(halfway != DynamicShadowSystem::kLightColor && halfway != DynamicShadowSystem::kShadowColor);
    // Asking again for the same state halfway must not restart the fade: 0.15 seconds more are
    // enough to finish it.
    DynamicShadowSystem::Instance().SetState(Shadow);
    Wait(0.15f);
    EXPECT_EQ(material->Tint, DynamicShadowSystem::kShadowColor);
    Named("Road").SetActive(false);
    // The material is shared and outlives the road, so switching the road off must give the light
    // colour back.
    EXPECT_EQ(material->Tint, DynamicShadowSystem::kLightColor);
}

TEST_F(Scenery, ABillboardTurnsOnlyDuringTheCamerasApproach) {
    SceneLoader::Instance().AvailbeScene = Scenes::Map;
    const float cameraZ = Camera::Main()->GetNode().Position().z;
    // At 40 the board is still too far and at -5 the camera has passed it; only the one at 20
    // turns. Its point lies 8 to the left, so a full turn gives a forward x of -1.
    for (const auto& [ahead, turns] : {std::pair{40.f, false}, {20.f, true}, {-5.f, false}}) {
        Node& board = Road->GetNode().AddChild("Board", {8, 0, cameraZ + ahead});
        board.Add<LoockAtScript>(Road->GetNode().AddChild("Point", {0, 3, cameraZ + ahead}));
        Wait(3);
        EXPECT_NEAR(board.Forward().x, turns ? -1 : 0, 0.01f) << ahead;
    }
}

TEST_F(Scenery, ASnapTriggerMovesWhatTouchesItSideways) {
    Node& trigger = Road->GetNode().AddChild("Snap", Bike->GetNode().Position());
    AddStandingBox(trigger, Vec3(1), layer::kUnseen);
    trigger.Add<AparatTrigger>(Road->GetNode().AddChild("Spawn", {2, 5, 5}));
    Step(2);
    // Only x is taken from the spawn point at 2, 5, 5; height and Z stay as they were.
    EXPECT_EQ(Bike->GetNode().Position(), Vec3(2, 0, kBikeStartZ));
}

}  // namespace
}  // namespace test
