// A bike and a match that do no more than the road needs, and remember what it asked of them.
#pragma once

#include <optional>
#include <vector>

#include "art/bikes/bike.h"
#include "foundation/data/enum_names.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"

namespace test {

/// Rolls along at `Pace`, through whatever is in its way.
class FakeBike : public game::Component, public game::RoadVehicle {
public:
    // Keeps a reference to the lines, so they must outlive the bike.
    explicit FakeBike(game::LineManager& lines);

    void MoveToLane(int lane);

    // Distance per second along z; 0 stands still. It is not held between MinSpeed and MaxSpeed,
    // so a test may also roll at 1.
    float Pace = 0;
    // Set by the tests as well as by the road's calls. No change is checked or refused, and the
    // bike rolls on in any state.
    game::CarState State = game::CarState::Idle;
    game::Collider& Body;
    const game::art::Bike Model;
    // The passenger who offered last, or null once that same passenger has withdrawn.
    game::Passenger* Detected = nullptr;
    // The bike's own methods only look here or remove, so a test that needs someone on board has
    // to add them.
    std::vector<game::Passenger*> OnBoard;
    // One entry for each call, so hitting the same object twice gives two. The objects are not
    // owned.
    std::vector<game::EnvironmentObject*> Crashes;
    int Jumps = 0;
    int Helmets = 0;

    game::Node& CarTransform() const override { return GetNode(); }
    game::CarState CurrentCarState() const override { return State; }
    void SetCurrentCarState(game::CarState state) override { State = state; }
    float Speed() const override { return Pace; }
    float MinSpeed() const override { return 5; }
    float MaxSpeed() const override { return 25; }
    float TotalDistance() const override;
    // Half a unit behind the bike in its own space, so the point turns and moves along with it.
    game::Vec3 EnterPassengerToCarPosition() const override { return GetNode().ToWorld({0, 0, -0.5f}); }
    game::Vec3 PoliceBackCarPosition() const override { return GetNode().ToWorld({0, 0, -1}); }
    void UseMeForPassenger(game::Passenger& passenger) override { Detected = &passenger; }
    void DontUseMeForPassenger(game::Passenger& passenger) override;
    void PassengerShipmentWait() override { State = game::CarState::PassengerWithShipmentWaiting; }
    bool SeatPassenger(const game::art::Figure& figure) override;
    // Every passenger gets the bike's own node, never null. No door is reserved, which is why
    // SetFreeDoor has nothing to do.
    game::Node* GetFreeDoor(game::Passenger&) override { return &GetNode(); }
    void SetFreeDoor(game::Node*) override {}
    void ExitPassneger(game::Passenger& passenger) override { std::erase(OnBoard, &passenger); }
    bool ThisPassengerIsInCar(const game::Passenger& passenger) const override;
    void Crash(game::CrashType, game::EnvironmentObject* object) override { Crashes.push_back(object); }
    // The state stays at BeforeJump until someone sets it again; Jump just counts.
    void EnterToJumpPos(float, float, float) override { State = game::CarState::BeforeJump; }
    void Jump() override { ++Jumps; }
    void ActiveHelmet() override { ++Helmets; }
    void PlayConeSound() override {}

private:
    // Scaled by the frame time, so at a pace of 15 a second of game time moves the bike 15 units
    // whatever the step length.
    void Update() override { GetNode().Translate({0, 0, Pace * game::Time().Delta()}); }

    game::LineManager& lines_;
};

/// Steps the road and follows its sections.
class FakeMatch : public game::Component, public game::RoadMatch {
public:
    // Subscribes to the section events of the road and keeps a reference to it, so the road must
    // outlive the match.
    explicit FakeMatch(game::EnvironmentAdmin& road);

    // Answers to the road's questions, which a test may switch off to keep passengers aboard.
    bool AllowsExit = true;
    bool AllowsEvents = true;  ///< Ambulances and crossroads.
    // Like the other lists here, it holds one entry per call in the order of the calls, so a test
    // can check order as well as number.
    std::vector<int> Earnings;
    std::vector<int> Eggs;
    std::vector<bool> Bumps;
    int Pits = 0;
    int Ascents = 0;  ///< From the metro.
    std::vector<game::EOIType> Cards;
    std::vector<game::Abuse> Abuses;
    bool SirenShown = false;
    bool Arrested = false;
    // The road follows the bike only during Play. After PlayerWasted a test has to set Play again
    // before it goes on.
    game::GameState State = game::GameState::Play;

    game::GameState CurrentGameState() const override { return State; }
    // Null before the first section is entered and after one has been left.
    const game::Section* CurrentSection() const override { return section_.get(); }
    void AddCoin(int amount) override { Earnings.push_back(amount); }
    void AddEasterNumber(int look) override { Eggs.push_back(look); }
    // Counts every egg found, also several of the same look.
    int EasterEggCount() const override { return static_cast<int>(Eggs.size()); }
    void CarOnBump(bool empty) override { Bumps.push_back(empty); }
    void CarOnPit() override { ++Pits; }
    void ShowFirstEncounter(game::EOIType type) override { Cards.push_back(type); }
    bool CanPassengerAlertToExit() const override { return AllowsExit; }
    bool CanMakeAmbulance() const override { return AllowsEvents; }
    bool CanMakeCrossRoad() const override { return AllowsEvents; }
    void RefreshMirror(bool) override {}
    void ShowPassengerIcon(bool, game::Node&, game::Node&) override {}
    void PlayerAbused(game::Abuse abuse) override;
    void ActiveVisualPolice() override { SirenShown = true; }
    void DeactiveVisualPolice() override { SirenShown = false; }
    // Nothing here sets it back to false; a later arrest in the same test finds it already true.
    void PlayerEmalGhanoon() override { Arrested = true; }
    void PlayerWasted() override { State = game::GameState::Repechage; }
    // Down to the metro; GoGround is the way back up and is the one counted in Ascents.
    void GoOtherSide() override { GoTo(true); }
    void GoGround() override { GoTo(false); }

private:
    void Update() override;
    void GoTo(bool metro);

    game::EnvironmentAdmin& road_;
    game::SectionRef section_;
};

}  // namespace test
