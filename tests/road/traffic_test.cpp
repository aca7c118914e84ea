/*
 * Sets cars and blocks on an empty road and checks how traffic changes lanes, hurries, crashes and
 * holds back. Distances given to `Car` and `Block` count from the bike, and a negative one lies
 * behind it. The tests that run through a table use one road for all its rows, so they clear it
 * after each.
 */
#include "road/contacts.h"
#include "road/road_tuning.h"
#include "road/traffic/obstacle_car.h"
#include "road_test.h"

namespace test {
namespace {

using namespace game;

class Traffic : public RoadTest {
protected:
    Traffic() { BuildEmpty(); }

    ObstacleCar& Car(int lane, float ahead) { return Place<ObstacleCar>(SpawnKind::Car, lane, ahead); }
    EnvironmentObject& Block(int lane, float ahead) {
        return Place(SpawnKind::Obstacle, lane, ahead, ObstacleType::Beton);
    }
};

TEST_F(Traffic, ABlockedCarTakesAFreeLaneOrWaits) {
    // A car in lane 1 with only its own lane blocked goes to 2; with 2 blocked as well it goes to
    // 0; with 0, 1 and 2 blocked it stays and waits.
    const struct {
        int Lane;
        std::vector<int> Blocked;
        int EndsIn;
    } cases[] = {{1, {1}, 2}, {1, {1, 2}, 0}, {3, {3}, 2}, {0, {0}, 1}, {1, {0, 1, 2}, 1}, {0, {0, 1}, 0}};
    for (const auto& [lane, blocked, endsIn] : cases) {
        SCOPED_TRACE(testing::PrintToString(blocked));
        ObstacleCar& car = Car(lane, 80);
        for (const int other : blocked) Block(other, 95);
        Wait(6);
        EXPECT_TRUE(car.Live);
        EXPECT_EQ(car.GetNode().Position().x, Road->MyLineManager.X(endsIn));
        EXPECT_EQ(car.Waiting, endsIn == lane);
        EXPECT_EQ(car.Z() > Bike->Z() + 95, endsIn != lane);
        Road->DeleteForwardEO(200);
    }
}

TEST_F(Traffic, ACarSeesOneThatIsLevelWithItAndKeepsOutOfANearBikesLane) {
    ObstacleCar &near = Car(1, 50), &far = Car(1, 70);
    near.ChangeLine(true);
    far.ChangeLine(true);
    // `true` asks for the lower lane: the car 70 ahead goes from 1 to 0, but the one 50 ahead
    // stays.
    EXPECT_EQ(near.CurrentLineNumber, 1);
    EXPECT_EQ(far.CurrentLineNumber, 0);

    EXPECT_TRUE(near.CheckRight());
    Car(2, 50);
    EXPECT_FALSE(near.CheckRight());
}

TEST_F(Traffic, TheHornAndAnAmbulanceHurryACarForAWhile) {
    ObstacleCar& car = Car(2, 20);
    const float drawn = car.Speed;
    // One press need not take effect, so the horn is pressed until the car speeds up, at most 20
    // times.
    for (int press = 0; press < 20 && car.CurrentState() != ObstacleCarState::Acc; ++press) car.HurryUp(true);
    Wait(0.6f);
    EXPECT_EQ(car.Speed, 6 * drawn);
    Wait(RoadTuning::Get().Traffic.AccelerationTime + 1);
    EXPECT_EQ(car.Speed, RoadTuning::Get().Traffic.MinSpeed);

    // As a child of the car, the box stays 8 behind it however fast it goes.
    AddStandingBox(car.GetNode().AddChild("Ambulance", {0, 0, -8}), {2, 2, 4}, layer::kKeepClear, tag::kAmbulance);
    Wait(1);
    EXPECT_GT(car.Speed, 4 * drawn);
}

TEST_F(Traffic, ACrashedCarStandsAndComesBackAsNew) {
    ObstacleCar& car = Car(2, 40);
    car.HurryUp(false);
    car.ChangeLine(false);
    Block(2, 41);
    Step(2);
    const Vec3 place = car.GetNode().Position();
    car.HurryUp(false);
    Wait(1);
    EXPECT_EQ(car.CurrentState(), ObstacleCarState::Crash);
    EXPECT_EQ(car.GetNode().Position(), place);

    car.Deactive();
    car.Activate(1, 100, Road->MyLineManager);
    const float drawn = car.Speed;
    Wait(3);
    // `Activate` takes a place on the road, so the bike's is not added here.
    EXPECT_NEAR(car.Z(), 100 + 3 * drawn, 0.01f);
    EXPECT_EQ(car.GetNode().Position().x, Road->MyLineManager.X(1));
}

TEST_F(Traffic, CarsBehindHoldBackForAStop) {
    // The first two rows bound the reach of a stop with the driver out: a car 5 behind is held,
    // one 4 behind moves.
    const struct {
        CarState State;
        float Ahead;
        bool Moves;
    } cases[] = {{CarState::DriverOut, -5, false},
                 {CarState::DriverOut, -4, true},
                 {CarState::PassengerEntering, -5, true},
                 {CarState::PassengerExiting, -6, false},
                 {CarState::Idle, -6, true}};
    for (const auto& [state, ahead, moves] : cases) {
        Bike->State = state;
        ObstacleCar& car = Car(2, ahead);
        Step(3);
        EXPECT_EQ(car.Z() > Bike->Z() + ahead, moves) << NameOf(state) << ahead;
        car.Deactive();
    }
}

}  // namespace
}  // namespace test
