/*
 * Tests what the spawner puts on the road, where, and in which game mode. Ride builds the road,
 * drives a bike without collisions along it, and compares the road's list before and after each
 * step to collect new placements. The tests then check kinds, spacing and lanes on that list. The
 * mode has to be set before Ride, because Ride builds the road. The last two tests place things
 * without Ride: a box on request, and obstacles for a ride towards minus Z.
 */
#include <map>
#include <set>

#include "art/city/sky.h"
#include "foundation/data/main_manager.h"
#include "road/objects/end_trip.h"
#include "road/people/passenger.h"
#include "road/road_tuning.h"
#include "road/spawner/eo_maker.h"
#include "road_test.h"

namespace test {
namespace {

using namespace game;
using enum SpawnKind;

class Spawning : public RoadTest {
protected:
    struct Placement {
        SpawnKind Kind;
        int Lane;
        float Z;
        float Ahead;
        bool OnCrossroad;
    };

    /// Rides like a ghost down a road on which every kind has a pool, and lists what is placed meanwhile.
    std::vector<Placement> Ride(float distance) {
        Build();
        // Kinds that the mode gives no pool get one of pursuers. Otherwise a kind wrongly asked
        // for would go unnoticed, as there would be nothing to place.
        for (const SpawnKind kind : AllOf<SpawnKind>()) {
            if (!Road->MakerOf(kind)) Road->GivePool(kind, {[](Node& node) -> auto& { return node.Add<Pursuer>();
        }
    });
} Bike->Body.SetEnabled(false);
Bike->Pace = 30;
// What this step places is already listed when the loop begins, so it is not counted as a
// placement.
Step();

std::vector<Placement> placements;
while (Bike->TotalDistance() < distance) {
    const std::set before(Road->ActiveEnvironments().begin(), Road->ActiveEnvironments().end());
    // A set drops duplicates, so equal sizes mean that no object is listed twice.
    EXPECT_EQ(before.size(), Road->ActiveEnvironments().size());
    Step();
    for (game::EnvironmentObject* object : Road->ActiveEnvironments()) {
        if (before.contains(object)) continue;
        // The kind is read from the name of the pool's node, the parent of the object. A name that
        // is no kind throws here.
        const SpawnKind kind = ParseEnum<SpawnKind>(object->GetNode().Parent()->Name).value();
        // Ahead is measured after the step, from where the bike is now. The section search uses a
        // stretch of no length, just the object's own position.
        placements.push_back({kind, object->CurrentLineNumber, object->Z(), object->Z() - Bike->Z(),
                              Road->Sections.Search(object->Z(), object->Z(), {SectionType::CrossRoad})});
    }
}
return placements;
}  // namespace

static std::set<SpawnKind> KindsOf(const std::vector<Placement>& placements) {
    std::set<SpawnKind> kinds;
    for (const Placement& placement : placements) kinds.insert(placement.Kind);
    return kinds;
}
};  // namespace test

TEST_F(Spawning, EveryKindOfTheTaxiGameTurnsUpInTheHazeAndLeavesAWayThrough) {
    const std::vector<Placement> placements = Ride(9000);
    EXPECT_EQ(KindsOf(placements), (std::set{SpawnKind::Obstacle, SpawnKind::Passenger, Ambulance, Police, Bump, Passer,
                                             Car, Beggar, Pit, Coin, Helmet, MetroIntro, JumpRoad, EasterEgg}));
    float last = 0;
    for (const Placement& placed : placements) {
        SCOPED_TRACE(NameOf(placed.Kind) + " at " + std::to_string(placed.Z));
        EXPECT_FALSE(placed.OnCrossroad);
        // An ambulance starts behind the bike, so it is left out of the haze and spacing checks
        // and doesn't move the last position.
        if (placed.Kind == Ambulance) {
            EXPECT_LT(placed.Ahead, -30);
            continue;
        }
        EXPECT_GT(placed.Ahead, art::kHazeEnd - 15);
        // Coins follow each other closely and police may come near other things, so neither is
        // held to the gap. Police still set the last position, so whatever follows them must keep
        // its distance.
        if (placed.Kind != Coin && placed.Kind != Police) {
            EXPECT_GT(placed.Z - last, 9.5f);
        }
        if (placed.Kind != Coin) last = placed.Z;
    }
}

TEST_F(Spawning, CoinsComeInWholeLinesThatShiftByOneLane) {
    std::map<float, std::vector<Placement>> lines;  // By where the bike was.
    for (const Placement& placed : Ride(2500)) {
        // Z minus Ahead gives back the bike's position at that step, which all coins of one line
        // share. Rounding keeps float error from splitting a line.
        if (placed.Kind == Coin) lines[std::round(placed.Z - placed.Ahead)].push_back(placed);
    }
    // Without enough lines the loop below would prove little.
    ASSERT_GE(lines.size(), 4u);
    const RoadTuning::Kind& coins = RoadTuning::Get().Of(Coin);
    for (const auto& [bikeZ, line] : lines) {
        EXPECT_TRUE(line.size() >= 7 && line.size() <= 15) << line.size();
        int shifts = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const int shift = std::abs(line[i].Lane - line[i - 1].Lane);
            shifts += shift;
            EXPECT_LE(shift, 1);
            // In the same lane the next coin comes after Distance + NeededArea. A shift by one
            // lane adds 1.75 + NeededArea, and the factor is 0 when there is no shift.
            EXPECT_NEAR(line[i].Z - line[i - 1].Z,
                        coins.Distance + coins.NeededArea + shift * (1.75f + coins.NeededArea), 0.01f);
        }
        EXPECT_GT(shifts, 0);
    }
}

TEST_F(Spawning, EachModeHasItsOwnKinds) {
    const struct {
        // A pointer to member lets one loop set a different flag for each case.
        bool MainManager::*Mode;
        std::vector<SpawnKind> With, Without;
    } cases[] = {
        {&MainManager::IsPoliceGame,
         {Pit, Beggar},
         {SpawnKind::Passenger, Ambulance, Police, Car, JumpRoad, EasterEgg}},
        {&MainManager::MiniGameNoneBrake, {Car, Coin}, {SpawnKind::Passenger, Ambulance, Police, Ball}},
        {&MainManager::IsNissanGame, {NissanBox, NissanBoxExit, Police}, {SpawnKind::Passenger}},
        {&MainManager::IsFootball, {Ball, SpawnKind::Passenger}, {NissanBox, NissanBoxExit}},
    };
    for (const auto& [mode, with, without] : cases) {
        // A new game for each case, so that the flag of the case before is not still set. The flag
        // then comes before Ride, which builds the road by it.
        Start("Empty");
        MainManager::Instance().*mode = true;
        const std::set<SpawnKind> kinds = KindsOf(Ride(2400));
        for (const SpawnKind kind : with) EXPECT_TRUE(kinds.contains(kind)) << NameOf(kind);
        for (const SpawnKind kind : without) EXPECT_FALSE(kinds.contains(kind)) << NameOf(kind);
    }
}

TEST_F(Spawning, ADropOffBoxIsPlacedOnRequestWithItsSection) {
    Build();
    auto& passenger = Place<game::Passenger>(SpawnKind::Passenger, 1, 10);
    Road->PassengerNeedEndTrip(passenger);
    // The request is not served at once, so a few steps pass before the box is looked up.
    Step(3);
    const auto& box = dynamic_cast<game::EndTrip&>(*Road->MakerOf(SpawnKind::EndTrip)->MyPool.Items()[0]);
    EXPECT_TRUE(box.Active());
    EXPECT_EQ(box.MyPassenger, &passenger);
    // The point 1 past the box must lie in the drop-off section that was placed along with it.
    EXPECT_TRUE(Road->Sections.Search(box.Z() + 1, box.Z() + 1, {SectionType::EndTrip}));
}

TEST_F(Spawning, TheBackwardSpawnerPlacesAheadOfARideTowardsMinusZ) {
    BuildEmpty();
    const Maker& obstacles = *Road->MakerOf(SpawnKind::Obstacle);
    auto& maker = Road->GetNode().Add<EOMaker>(std::vector<EOMaker::Kind>{{obstacles, 8, 20, true}});
    Wait(0.6f);
    std::vector<float> places;
    for (const EnvironmentObject* object : obstacles.MyPool.Items()) {
        if (object->Active()) places.push_back(object->Z());
    }
    // One obstacle so far, and at a negative Z: ahead for a ride in that direction.
    EXPECT_EQ(places, std::vector{-8.f});

    // The positions are fed in by hand, one unit at a time down to -249, while the bike stays
    // where it is.
    for (float z = 0; z > -250; z -= 1) maker.UpdatePlayerPosition(z);
    const auto placed = std::ranges::count_if(obstacles.MyPool.Items(), &EnvironmentObject::Active);
    // More than one shows that placing goes on as Z falls; fewer than 12 after 250 calls shows
    // that it keeps its distances.
    EXPECT_TRUE(placed > 1 && placed < 12) << placed;
}

}  // namespace
}  // namespace test
