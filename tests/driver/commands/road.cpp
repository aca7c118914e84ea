// Setting the road up for a script.
#include "app/command_line.h"
#include "art/city/street.h"
#include "driver/commands/commands.h"
#include "foundation/data/enum_names.h"
#include "minigames/police/police_mode_system.h"
#include "minigames/police/stolled_car.h"
#include "road/environment_admin.h"
#include "road/objects/bump.h"
#include "road/people/passenger.h"
#include "road/road_vehicle.h"
#include "road/tiles/chunk_maker.h"

namespace driver {
namespace {

using namespace game;

// `Find` is asked first, so that a scene without a road fails the command with a clear message
// before `Instance` is used.
EnvironmentAdmin& TheRoad() {
    if (!EnvironmentAdmin::Find()) throw Failure("there is no road in this scene");
    return EnvironmentAdmin::Instance();
}

// The name is tried as a `SpawnKind`, then as an `ObstacleType`, and then against the words that
// are in neither branch. A name found in both enums is therefore taken as a `SpawnKind`.
void Place(Driver&, Words& words) {
    const std::string name = words.Word();
    const int lane = words.Integer();
    const auto ahead = static_cast<float>(words.Number());
    if (lane < 0 || lane >= art::kLaneCount) throw UsageError("there is no such lane");
    EnvironmentAdmin& road = TheRoad();
    // The distance counts from where the bike is now. With the bike at 100, a distance of 30 means
    // 130, however far it rides afterwards.
    const float z = PlayerBike().Z() + ahead;

    // The branches that do not go through `road.Place` leave this as it is; what they cannot do,
    // they throw themselves.
    bool placed = true;
    if (const auto kind = ParseEnum<SpawnKind>(name)) {
        EnvironmentObject* object = road.Place(*kind, lane, z);
        // Its gap is drawn as in play, but never in the lane named, so that a script knows the bike meets it.
        if (auto* bump = dynamic_cast<Bump*>(object)) bump->CloseGapIn(lane);
        placed = object;
    } else if (const auto hazard = ParseEnum<ObstacleType>(name)) {
        placed = road.Place(SpawnKind::Obstacle, lane, z, *hazard);
    } else if (name == "Parcel") {
        // The cast of a null pointer is null, so one test covers a road that gave nothing and an
        // object of another type.
        auto* sender = dynamic_cast<Passenger*>(road.Place(SpawnKind::Passenger, lane, z));
        if (sender) sender->WithShipment = true;
        placed = sender;
    } else if (name == "Suspect" || name == "Innocent") {
        PoliceModeSystem* patrol = PoliceModeSystem::Find();
        if (!patrol) throw Failure("this is no police ride");
        patrol->MakeStolledCar(name == "Suspect" ? StolledCarType::Stolled : StolledCarType::NotStolled, lane, z);
    } else if (name == "NoHorn" || name == "NoStop") {
        // The section runs for one tile length from `z`. The lane plays no part in it, though the
        // command still demands a valid one.
        road.Sections.Add({z, z + art::kTileLength, *ParseEnum<SectionType>(name)});
    } else {
        throw UsageError("there is no kind " + name);
    }
    // This must come before the line for passengers, which takes the last active object to be the
    // one just placed. Had nothing been placed, it would change an earlier object, or read the end
    // of an empty list.
    if (!placed) throw Failure("no " + name + " is free");
    // Never left to chance, so that a script knows what follows the stop.
    if (name == "Passenger") dynamic_cast<Passenger&>(*road.ActiveEnvironments().back()).WithShipment = false;
}

void Lay(Driver&, Words& words) {
    // This just leaves the order with the road's `ChunkDetails`; the command itself lays nothing
    // and takes no step.
    TheRoad().ChunkDetails.Ordered = words.Either("CrossRoad", "Alley") ? ChunkType::CrossRoad : ChunkType::Alley;
}

constexpr Command kCommands[] = {
    {"place KIND LANE DISTANCE_AHEAD", Place},
    {"lay CrossRoad|Alley", Lay},
    {"clear-road", [](Driver&, Words&) { TheRoad().ActiveDontMakeEnvironmentObject(); }},
};

}  // namespace

Commands RoadCommands() { return kCommands; }

}  // namespace driver
