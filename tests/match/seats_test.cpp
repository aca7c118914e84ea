/*
 * Follows passengers on and off the bike: where they may leave, what they pay, and who is refused
 * or left behind. SetUp opens the ride and starts the engine, so each test begins with the bike
 * rolling. Passengers are placed relative to the bike's lane and position and answer to how it
 * stops, and the helpers steer it to a chosen lane.
 */
#include "match/ride_test.h"

namespace game {
namespace {

class SeatsTest : public test::RideTest {
protected:
    void SetUp() override {
        Open();
        StartEngine();
    }

    void StopInLane(int lane) {
        while (Lane() != lane) Run(Lane() < lane ? "swipe right" : "swipe left");
        // The short wait lets the last change of lane settle before braking.
        Run("wait 0.3 \n press Brake \n until ride.speed == 0 \n wait 0.1");
    }

    int ExitLane() {
        // One step lets the match choose the side after StartExiting; the plan read before it
        // could be an old one. The answer is an outer lane, 3 on the right or 0 on the left.
        Step();
        return Match().CurrentExitPlanRight ? 3 : 0;
    }
};

TEST_F(SeatsTest, APassengerGetsOffOnlyAtThePlannedKerbAndPays) {
    TakePassenger().StartExiting();
    const int kerb = ExitLane(), before = MainManager::Instance().Coin();
    // Stops one lane short of the kerb, in 1 for kerb 0 or 2 for kerb 3, where the passenger must
    // stay seated.
    StopInLane(kerb == 0 ? 1 : 2);
    Run("expect ride.car == Idle \n release Brake \n wait 1");
    StopInLane(kerb);
    Run("expect ride.car == PassengerExiting \n release Brake \n until ride.fares == 1 \n until ride.speed > 0");
    EXPECT_GT(Match().MatchCoin, 0);
    EXPECT_EQ(MainManager::Instance().Coin(), before + Match().MatchCoin);
    EXPECT_TRUE(Bike().MyPassengers().empty());
}

TEST_F(SeatsTest, TheBikeRidesOnWhenOnlyOneOfTwoCanGetOff) {
    Passenger &first = TakePassenger(), &second = TakePassenger();
    Run("swipe right");
    first.StartExiting();
    // Riding on for 22 seconds takes the first passenger past the planned exit, so the two are in
    // different exiting modes at the stop.
    Run("wait 22");
    ASSERT_EQ(first.CurrentMode(), ExitingMode::OutOfLentgh);
    second.StartExiting();
    // Lane 1 is not a kerb lane, yet one fare is paid here, and the bike must move off again with
    // the other passenger still seated.
    StopInLane(1);
    Run("release Brake \n until ride.fares == 1 \n until ride.speed > 3 \n expect ride.passengers == 1");
}

TEST_F(SeatsTest, SomebodyBehindTheBikeNeedsTheHorn) {
    Run("press Brake \n until ride.speed == 0");
    // A negative distance puts the passenger 2 behind the bike, where stopping alone brings nobody
    // aboard.
    PlacePassenger(-2);
    Run("wait 0.5 \n expect ride.passengers == 0 \n press Horn \n until ride.passengers == 1 within 0.1");
}

TEST_F(SeatsTest, AFullBikeTakesNobody) {
    // Fills as many seats as the bike says it has, so the next passenger is one too many.
    for (int seat = 0; seat < Bike().PassengerAvailbeNumber(); ++seat) TakePassenger();
    const Passenger& third = PlacePassenger(5);
    Run("press Brake \n until text ظرفیت موتور within 2");
    EXPECT_FALSE(Bike().ThisPassengerIsInCar(third));
}

TEST_F(SeatsTest, GasLeavesAParcelAndItsSenderBehindAndFetchingItPays) {
    const std::string stop =
        "press Brake \n until ride.car == PassengerWithShipmentWaiting \n release Brake \n wait 0.1";
    const Passenger& left = PlacePassenger(5, true);
    // Gas during the wait for the parcel gives up this passenger, who goes back to
    // ReadyForEntering and is never counted.
    Run(stop + "\n tap Gas \n wait 4 \n expect ride.passengers == 0");
    EXPECT_EQ(left.CurrentPassenger(), StatePassenger::ReadyForEntering);

    PlacePassenger(5, true);
    Run(stop + "\n tap GetOut \n wait 0.5 \n expect ride.car == DriverOut");
    // Ends the errand directly, without the walk, so the test covers only what the bike does once
    // the parcel is fetched. The 20 coins are for this parcel alone, as the one left behind paid
    // nothing.
    Bike().DriverFinishedShipmentProject();
    Run("until ride.car == Idle \n expect ride.passengers == 1 \n expect ride.coins == 20");
    EXPECT_FALSE(Match().CantShowShipmentIconBool);
}

}  // namespace
}  // namespace game
