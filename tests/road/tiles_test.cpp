/*
 * Rides a bike along the road and checks how its tiles are laid, retired and laid again. `RideTo`
 * orders one type of tile and advances until the bike reaches it, so that a test can then work
 * that tile by hand through its light, `Deactive` and `Activate`. The first test instead lets a
 * whole road run for 300 seconds, and the last gives an `EnvironmentManager` a chain of its own.
 */
#include <set>

#include "foundation/data/necessary_info.h"
#include "road/environment_manager.h"
#include "road/tiles/alley_chunk.h"
#include "road/tiles/chunk_maker.h"
#include "road/tiles/crossroad_chunk.h"
#include "road/traffic/cross_road_car.h"
#include "road/traffic/obstacle_car.h"
#include "road_test.h"

namespace test {
namespace {

using namespace game;

class Tiles : public RoadTest {
protected:
    /// Lays a tile of that type and brings the bike to its start.
    template <class T>
    T& RideTo(ChunkType type) {
        Road->ChunkDetails.Ordered = type;
        while (Road->ChunkDetails.Ordered) Advance(10);
        // Once the order is taken, its tile is the last of the chain. A tile of another type makes
        // the reference cast throw, which ends the test here.
        T& tile = dynamic_cast<T&>(Road->ChunkDetails.LastChunk());
        while (Bike->Z() < tile.StartZ()) Advance(10);
        return tile;
    }
};

TEST_F(Tiles, TheChainIsUnbrokenAndCrossroadsKeepTheirDistance) {
    Build();
    Bike->Body.SetEnabled(false);
    Bike->Pace = 30;
    std::set<SectionType> met;
    double lastCrossroad = 0;
    const Chunk* last = nullptr;
    while (Time().Now() < 300) {
        Step();
        const auto& chain = Road->ChunkDetails.ActivesChunks();
        ASSERT_EQ(chain.size(), 5u);
        ASSERT_LT(chain.front()->StartZ(), Bike->Z() - 19);
        ASSERT_GT(chain.back()->EndZ(), Bike->Z() + 175);
        for (std::size_t i = 1; i < chain.size(); ++i) ASSERT_EQ(chain[i]->StartZ(), chain[i - 1]->EndZ());

        // `std::exchange` runs first, so `last` is already the new tail when its type is read, and
        // a crossroad is counted on the step it becomes the tail. `lastCrossroad` begins at 0, so
        // the first one too must come later than 30 seconds.
        if (std::exchange(last, chain.back()) != chain.back() && last->MyType == ChunkType::CrossRoad) {
            EXPECT_GT(Time().Now() - std::exchange(lastCrossroad, Time().Now()), 30);
        }
        if (const Section* section = Match->CurrentSection()) {
            // A section may stay current until the bike is almost one unit past its end.
            ASSERT_LT(Bike->Z(), section->End + 1);
            met.insert(section->Type);
        }
    }
    using enum SectionType;
    for (const SectionType type : {CrossRoad, Alley, NoHorn, NoStop}) EXPECT_TRUE(met.contains(type)) << NameOf(type);
}

TEST_F(Tiles, NoCrossroadIsLaidWhileTheMatchForbidsIt) {
    BuildEmpty();
    Road->DontMakeEnvironment = false;
    Match->AllowsEvents = false;
    for (int i = 0; i < 10; ++i) {
        Road->ChunkDetails.MakingTimeCrossRoad = 1000;
        Advance(50);
        ASSERT_FALSE(Road->Sections.Has(SectionType::CrossRoad));
    }
}

TEST_F(Tiles, TheLightGivesTheJunctionToOneStreetAtATime) {
    BuildEmpty();
    auto& crossroad = RideTo<CrossroadChunk>(ChunkType::CrossRoad);
    const auto crossers = crossroad.GetNode().FindAll<CrossRoadCar>();
    const auto inJunction = [](const CrossRoadCar* car) { return std::abs(car->GetNode().Position().x) < 7; };
    NecessaryInfo::Instance().MyTrafficLightTimes = {.GreenTime = 12, .YellowTime = 1, .RedTime = 8};
    const float stopLine = crossroad.SouthColider.Position().z;

    crossroad.SetLight(TrafficLightState::Green);
    // This is half a second after the 12 of green, inside the one second of yellow; red then runs
    // from 13 to 21.
    Wait(12.5f);
    EXPECT_EQ(crossroad.MyCurrentTrafficLightState(), TrafficLightState::Yellow);
    EXPECT_TRUE(std::ranges::none_of(crossers, inJunction));

    auto& car = Place<ObstacleCar>(SpawnKind::Car, 2, stopLine - 20 - Bike->Z());
    bool crossed = false;
    // 480 steps at 60 a second bring the light from 12.5 to 20.5, still red, so the crossers have
    // had time to go while the car is held.
    for (int i = 0; i < 8 * 60; ++i) {
        Step();
        crossed = crossed || std::ranges::any_of(crossers, inJunction);
    }
    EXPECT_TRUE(crossed);
    EXPECT_TRUE(car.Waiting);
    EXPECT_LT(car.Z(), stopLine);

    // At 29.5 the light is in its next green, which runs from 21 to 33.
    Wait(9);
    EXPECT_EQ(crossroad.MyCurrentTrafficLightState(), TrafficLightState::Green);
    EXPECT_GT(car.Z(), stopLine);
}

TEST_F(Tiles, ACrossingCarCrashesTheBikeAndTheCrossroadIsLaidAgainAsNew) {
    BuildEmpty();
    auto& crossroad = RideTo<CrossroadChunk>(ChunkType::CrossRoad);
    const auto crossers = crossroad.GetNode().FindAll<CrossRoadCar>();
    crossroad.SetLight(TrafficLightState::Red);
    Bike->GetNode().SetPosition(crossers[0]->GetNode().Position());
    Step(3);
    // Exactly one crash is expected, and it carries null instead of an object.
    EXPECT_EQ(Bike->Crashes, std::vector<EnvironmentObject*>{nullptr});
    for (const CrossRoadCar* car : crossers) EXPECT_EQ(car->Speed, 0);

    crossroad.DeactiveCars();
    // Set by hand, so that the check below shows that laying the tile again clears it.
    crossroad.JarimeShodam = true;
    crossroad.Deactive();
    crossroad.Activate({0, 0, 1000});
    EXPECT_TRUE(crossroad.Living && !crossroad.JarimeShodam);
    for (const CrossRoadCar* car : crossers) EXPECT_TRUE(car->GetNode().IsShown());
}

TEST_F(Tiles, TheAlleysCarBacksOutOnlySometimesAndStartsInTheAlleyEachTime) {
    BuildEmpty();
    auto& alley = RideTo<AlleyChunk>(ChunkType::Alley);
    const auto offRoad = [&alley] { return std::abs(alley.MyParkingCar.GetNode().Position().x) > 6.5f; };
    Bike->Body.SetEnabled(false);
    Match->State = GameState::Pause;
    Advance(45);

    int backedOut = 0;
    for (int i = 0; i < 12; ++i) {
        alley.Deactive();
        alley.Activate(alley.GetNode().Position());
        Step();
        ASSERT_TRUE(offRoad());
        Wait(4);
        backedOut += !offRoad();
        alley.MyParkingCar.Interact();
    }
    // Two to ten of the twelve rounds may back out, which rules out a car that never does and one
    // that does each time.
    EXPECT_TRUE(backedOut > 1 && backedOut < 11) << backedOut;
}

TEST_F(Tiles, TheManagersOwnChainMovesOnAndItsLanesComeOnceEach) {
    BuildEmpty();
    const ChunkTemplate bare = [](Node& node, int) -> Chunk& { return node.Add<Chunk>(); };
    auto& manager = Road->GetNode().AddChild("Manager").Add<EnvironmentManager>(
        EnvironmentManager::Chain{.ChunkNormalsPrefab = bare, .NormalChunkCount = 4, .ChunksCount = 3});
    Step();
    manager.CheckPlayerPos(Bike->GetNode());
    ASSERT_EQ(manager.ActiveChunk.size(), 3u);
    EXPECT_EQ(manager.ActiveChunk.back()->StartZ(), 150);

    std::set<int> lanes;
    // The set drops repeats, so four entries from four calls mean that no lane came twice.
    for (int i = 0; i < 4; ++i) lanes.insert(manager.GiveChanceLine());
    EXPECT_EQ(lanes.size(), 4u);
}

}  // namespace
}  // namespace test
