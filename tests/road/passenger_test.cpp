/*
 * Tests a passenger's trip from boarding to fare. The fixture fixes the trip length and prices so
 * that fares can be worked out by hand, and does the bike's part of boarding itself. PickUp stops
 * in the zone, boards and waits; Advance then rides the trip, ExitTaxi starts the exit, and the
 * fare arrives while time passes. Answers collects the replies to boarding and Requests counts the
 * calls to be let out.
 */
#include "road/people/passenger.h"

#include "foundation/data/main_manager.h"
#include "foundation/data/statistics_data.h"
#include "road/people/npc.h"
#include "road_test.h"

namespace test {
namespace {

using namespace game;

class Passengers : public RoadTest {
protected:
    Passengers() {
        BuildEmpty();
        // Equal bounds leave nothing to chance: each trip is 100 long, and at a price of 4 with
        // both ratios at 1 the full fare is 400.
        Info.MinTripLength = Info.MaxTripLength = 100;
        // With -1 no passenger here brings a parcel; the parcel test sets 1 to get one.
        Info.PassengerWithShipmentChangeBuyyed = -1;
        Info.EveryMeterPrice = 4;
        Info.GreenLenghTripEnd = 20;
        Info.YellowLengthTripEnd = 50;
        Info.RedLengthTripEnd = 100;
        Setup.Car.RatioCarForPassenger = Setup.CurrentMap.PassengerPriceRatio = 1;
    }

    /// Stops in a new passenger's zone and lets three seconds of boarding pass.
    Passenger& PickUp() {
        auto& passenger = Place<Passenger>(SpawnKind::Passenger, 0, 2);
        // Subscriptions are keyed by their owner, so the bike's is dropped first and a request is
        // then only counted.
        passenger.OnDisembarkEvent.Unsubscribe(*Bike);
        passenger.OnDisembarkEvent.Subscribe(*Bike, [this](Passenger&) { ++Requests; });
        Step();
        EXPECT_EQ(Bike->Detected, &passenger);
        Board(passenger);
        return passenger;
    }

    void Board(Passenger& passenger) {
        Bike->OnBoard.push_back(&passenger);
        passenger.EnterTheTaxi([this](bool ok, bool, PassengerType, Passenger&) { Answers.push_back(ok); });
        Wait(3);
    }

    static long FiguresOut() {
        return std::ranges::count_if(engine::SceneTree().World().FindAll<Npc>(), &Npc::IsActive);
    }

    NecessaryInfo& Info = NecessaryInfo::Instance();
    MainManager::MatchDetails& Setup = MainManager::Instance().CurrentMacth;
    std::vector<bool> Answers;
    int Requests = 0;
};

TEST_F(Passengers, ATripRunsFromTheZoneToTheFareAndLeavesNothingBehind) {
    Passenger& passenger = PickUp();
    EXPECT_EQ(Bike->Detected, nullptr);
    EXPECT_EQ(Bike->GetNode().FindAll<Npc>().size(), 1u);
    // Boarding a second time while aboard is refused, which adds the false.
    passenger.EnterTheTaxi([this](bool ok, bool, PassengerType, Passenger&) { Answers.push_back(ok); });
    EXPECT_EQ(Answers, (std::vector{true, false}));

    // Clearing the road round the bike must not end the trip of someone already aboard.
    Road->DeleteAroundEnvironmentObject(Bike->Z(), 100);
    Advance(99);
    EXPECT_EQ(Requests, 0);
    Advance(2);
    // About 30 past the end of the trip falls in the yellow zone, from 20 up to 50, which pays 70
    // percent: 400 becomes 280.
    Advance(30);
    EXPECT_EQ(Requests, 1);

    passenger.ExitTaxi();
    EXPECT_EQ(Bike->State, CarState::PassengerExiting);
    EXPECT_TRUE(Bike->GetNode().FindAll<Npc>().empty());
    Wait(4.5f);
    // The fare was already paid during the wait, so this call must add nothing.
    passenger.PayMoney();
    EXPECT_EQ(Match->Earnings, std::vector{280});
    EXPECT_EQ(StatisticsData::Instance().GetValue(StatisticsData::SDType::TaxiFare), 280);
    EXPECT_EQ(Bike->State, CarState::Idle);
    EXPECT_TRUE(Bike->OnBoard.empty());

    // More than 30 behind the bike the passenger is retired, and the figure must be given back
    // with it.
    Advance(35);
    EXPECT_FALSE(passenger.Active());
    EXPECT_EQ(FiguresOut(), 0);
}

TEST_F(Passengers, TheFareFallsByZoneAndIsRoundedTwiceToEven) {
    // Each zone starts at its own limit: 1500 * 4 = 6000 is paid in full up to 19.9, 70 percent
    // from 20, half from 50 and nothing from 100.
    for (const auto& [distance, fare] :
         {std::pair{19.9f, 6000}, {20.f, 4200}, {49.9f, 4200}, {50.f, 3000}, {99.9f, 3000}, {100.f, 0}}) {
        EXPECT_EQ(FareOf(1500, ZoneAfter(distance)), fare) << distance;
    }
    Setup.Car.RatioCarForPassenger = 0.25f;
    Setup.CurrentMap.PassengerPriceRatio = 1.5f;
    // 2.5 * 4 * 0.25 = 2.5 rounds to the even 2, and 2 * 1.5 = 3. Rounding once at the end would
    // give 3.75 and so 4. Likewise 3.5 becomes 4 and then 6, not 5.
    EXPECT_EQ(FareOf(2.5f, ExitingMode::Green), 3);
    EXPECT_EQ(FareOf(3.5f, ExitingMode::Green), 6);
}

TEST_F(Passengers, ARequestWaitsUntilTheMatchAllowsItAndCountsFromThere) {
    Passenger& passenger = PickUp();
    Match->AllowsExit = false;
    Advance(120);
    Advance(120);
    EXPECT_EQ(Match->PassengerWaitingForAlertExitList, std::vector{&passenger});
    EXPECT_EQ(Requests, 0);

    Match->AllowsExit = true;
    Step(2);
    EXPECT_TRUE(Match->PassengerWaitingForAlertExitList.empty());
    EXPECT_EQ(Requests, 1);
    // The bike is 140 past the trip's end, which would pay nothing, so green shows that the
    // distance counts from the request.
    EXPECT_EQ(passenger.CurrentMode(), ExitingMode::Green);
}

TEST_F(Passengers, AParcelIsWaitedForAndCanBeLeftAndTakenAfterAll) {
    Info.PassengerWithShipmentChangeBuyyed = 1;
    Passenger& passenger = PickUp();
    EXPECT_EQ(Bike->State, CarState::PassengerWithShipmentWaiting);
    EXPECT_TRUE(Answers.empty());

    // Gives up the wait for the parcel; the passenger can then be detected and boarded afresh.
    passenger.Refresh();
    Step();
    EXPECT_EQ(Bike->Detected, &passenger);
    Board(passenger);
    passenger.EnterWithShipment();
    Wait(0.6f);
    // One answer for two boardings: the one that was left never replied.
    EXPECT_EQ(Answers, std::vector{true});
    EXPECT_TRUE(passenger.ShipmentOk);
}

TEST_F(Passengers, TwoShareOnePillionAndLeavingNeverRevivesACrashedBike) {
    Passenger &first = PickUp(), &second = PickUp();
    EXPECT_EQ(Bike->GetNode().FindAll<Npc>().size(), 1u);
    Advance(101);
    first.ExitTaxi();
    second.ExitTaxi();
    // Leaving normally ends by setting the bike to Idle. A crash in the meantime must survive
    // that, though both fares are still paid.
    Bike->State = CarState::Crash;
    Wait(4.5f);
    EXPECT_EQ(Match->Earnings, (std::vector{400, 400}));
    EXPECT_EQ(Bike->State, CarState::Crash);
}

TEST_F(Passengers, TheLessonsPassengerPaysNothingButTheSameObjectDoesLater) {
    // At 12 ahead the lesson's passenger is detected. After the second activation the same
    // distance is out of reach, so both the wider zone and the free ride are gone.
    auto& passenger = Place<Passenger>(SpawnKind::Passenger, 0, 12);
    passenger.DeactiveShipmentBaseForTutorial();
    Step();
    EXPECT_EQ(Bike->Detected, &passenger);
    passenger.PayMoney();
    EXPECT_TRUE(Match->Earnings.empty());

    passenger.Deactive();
    passenger.Activate(0, Bike->Z() + 12, Road->MyLineManager);
    Step(2);
    EXPECT_EQ(Bike->Detected, nullptr);
    passenger.PayMoney();
    EXPECT_EQ(Match->Earnings.size(), 1u);
}

}  // namespace
}  // namespace test
