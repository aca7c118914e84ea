/*
 * Tests how the road pools, lists, searches and clears its objects, using bare objects that have a
 * type but no model. Each test starts on an empty road, puts objects at distances measured from
 * the bike, and reads the road's list or a search result. Activating and listing are separate
 * steps, and both are needed before the road knows an object. Expiry is checked only when the
 * scene steps, so distances are ridden with Advance.
 */
#include <set>

#include "road/objects/obstacle.h"
#include "road/traffic/obstacle_car.h"
#include "road_test.h"

namespace test {
namespace {

using namespace game;

class RoadObjects : public RoadTest {
protected:
    RoadObjects() { BuildEmpty(); }

    /// A listed object of any type, with no model.
    EnvironmentObject& Bare(ObstacleType type, int lane, float ahead) {
        auto& object = Road->GetNode().AddChild("Bare").Add<EnvironmentObject>(type);
        object.Activate(lane, Bike->Z() + ahead, Road->MyLineManager);
        Road->List(object);
        return object;
    }

    /// The types, counted from 0, that a pool over three templates holds.
    std::vector<int> Filled(int count, Pool::Filling filling) {
        std::vector<ObjectTemplate> templates;
        for (const int type : {0, 1, 2}) {
            templates.push_back([type](Node & node) -> auto& {
                return node.Add<EnvironmentObject>(ObstacleType(type));
            });
        }
        // Each call replaces the pool, so code after several calls works on the last one only.
        pool_ = &Road->GetNode().AddChild("Pool").Add<Pool>(templates, count, filling);
        std::vector<int> types;
        for (const EnvironmentObject* item : pool_->Items()) types.push_back(static_cast<int>(item->Type));
        return types;
    }

    Pool* pool_ = nullptr;
};

TEST_F(RoadObjects, PoolsFillFromTheirTemplatesAndRunOut) {
    // Seven items over three templates wrap round twice, so the last item is of type 0 again.
    EXPECT_EQ(Filled(7, Pool::Filling::InTurn), (std::vector{0, 1, 2, 0, 1, 2, 0}));
    // The order is drawn, so only the content is compared: three items from three templates hold
    // each type once.
    EXPECT_TRUE(std::ranges::is_permutation(Filled(3, Pool::Filling::Varied), std::vector{0, 1, 2}));

    const Maker maker{*pool_, Road->MyLineManager};
    std::set<EnvironmentObject*> placed;
    // The set would come out smaller than the pool if an item still in use were handed out again.
    for (int i = 0; i < 3; ++i) placed.insert(maker.PutEnvironmentObject(i, 10));
    EXPECT_EQ(placed, std::set(pool_->Items().begin(), pool_->Items().end()));
    EXPECT_EQ(maker.PutEnvironmentObject(0, 10), nullptr);
    EXPECT_EQ(pool_->GetFreeItem(), nullptr);
}

TEST_F(RoadObjects, AnObjectGoesThirtyBehindTheBikeAndIsListedOnce) {
    EnvironmentObject& object = Bare(ObstacleType::Cone, 1, 0);
    // The object is already listed by Bare, so listing it again after this tests that the road
    // keeps one entry.
    object.Deactive();
    object.OnlySpawnInLineOne = true;
    object.Activate(2, Bike->Z(), Road->MyLineManager);
    Road->List(object);
    EXPECT_EQ(Road->ActiveEnvironments().size(), 1u);
    EXPECT_EQ(object.CurrentLineNumber, 2);
    // The lane number stays the 2 that was asked for, while the position is that of lane 0.
    EXPECT_EQ(object.GetNode().Position().x, Road->MyLineManager.X(0));

    // Exactly 30 behind still counts as on the road; the next 0.1 takes it off the list.
    Advance(30);
    EXPECT_TRUE(object.Active());
    Advance(0.1f);
    EXPECT_FALSE(object.Active());
    EXPECT_TRUE(Road->ActiveEnvironments().empty());
}

TEST_F(RoadObjects, SearchesSeeTheirLaneAndWhatSpansTheRoad) {
    Bare(ObstacleType::Car, 1, -5);
    EXPECT_EQ(Road->SearchFirstEnvironmentObjectInLine(1, Bike->Z()), nullptr);

    EnvironmentObject& coin = Bare(ObstacleType::Coin, 1, 10);
    EnvironmentObject& bump = Bare(ObstacleType::Bump, 0, 15);
    EnvironmentObject& car = Bare(ObstacleType::Car, 1, 20);
    Bare(ObstacleType::Coin, 1, 30);
    Bare(ObstacleType::Cone, 2, 40);
    EXPECT_EQ(Road->SearchFirstEnvironmentObjectInLine(1, Bike->Z()), &coin);
    // The search starts beyond the given position, so the coin doesn't find itself. The bump is
    // found although it was placed in lane 0.
    EXPECT_EQ(Road->SearchFirstEnvironmentObjectInLine(1, coin.Z()), &bump);
    // The coin at 30 is farther, but the last search passes over coins and gives the car at 20.
    EXPECT_EQ(Road->SearchLastEnvironmentObjectInLine(1), &car);
    EXPECT_EQ(Road->SearchLastEnvironmentObjectInLine(3), &bump);

    auto& near = Place<ObstacleCar>(SpawnKind::Car, 3, 29.9f);
    // These three must be left out: one level with the bike, one at exactly 30, and one inside the
    // stretch but in lane 2.
    for (const auto& [lane, ahead] : {std::pair{3, 0.f}, {3, 30.f}, {2, 15.f}}) Place(SpawnKind::Car, lane, ahead);
    EXPECT_EQ(Road->FindRadarObstacleCars(Bike->Z(), 30, 3), std::vector{&near});
}

TEST_F(RoadObjects, ClearingTakesAStretchAndTheEmergencyCarsAnywhere) {
    EnvironmentObject& behind = Bare(ObstacleType::Cone, 1, -1);
    Bare(ObstacleType::Cone, 1, 50);
    EnvironmentObject& beyond = Bare(ObstacleType::Cone, 1, 51);
    // The ambulance is 25 behind and the police are at 500, both outside the stretch of 50 that is
    // cleared below.
    Road->AmbulnaceActived = &Bare(ObstacleType::None, 2, -25);
    Road->AmblanceActive = true;
    Road->PoliceActiveObject = &Road->GetNode().AddChild("Police").Add<Pursuer>();
    Road->PoliceActiveObject->Activate(0, 500, Road->MyLineManager);
    Road->List(*Road->PoliceActiveObject);
    int alarmsStopped = 0;
    Road->OnAlarmStopped.Subscribe(*Road, [&] { ++alarmsStopped; });

    Road->DeleteForwardEO(50);
    // The cone at exactly 50 is gone and the one at 51 stays, so the far end of the stretch is
    // included.
    EXPECT_EQ(Road->ActiveEnvironments(), (std::vector{&behind, &beyond}));
    EXPECT_FALSE(Road->PoliceActivated() || Road->AmblanceActive || Road->AmbulnaceActived);

    Road->DeleteAroundEnvironmentObject(Bike->Z(), 10);
    EXPECT_EQ(Road->ActiveEnvironments(), std::vector{&beyond});
    EXPECT_EQ(alarmsStopped, 1);
}

TEST_F(RoadObjects, AScriptPlacesThingsAndHearsWhenItCannot) {
    Run("place Barricade 2 40\nplace NoHorn 0 0\nwait 0.1");
    const EnvironmentObject& placed = *Road->ActiveEnvironments().at(0);
    EXPECT_EQ(placed.Type, ObstacleType::Barricade);
    EXPECT_EQ(placed.GetNode().Position(), Vec3(Road->MyLineManager.X(2), 0, Bike->Z() + 40));
    EXPECT_EQ(Match->CurrentSection()->Type, SectionType::NoHorn);
    // Each line must fail with a message. Lane 4 is one past the end, as lanes run from 0 to 3.
    for (const char* line : {"place Tank 0 10", "place Car 4 10", "place Ball 0 10"}) EXPECT_NE(FailureOf(line), "");
}

}  // namespace
}  // namespace test
