#pragma once

#include <array>
#include <vector>

#include "foundation/data/enum_names.h"
#include "road/spawner/spawn_kind.h"

namespace game {

class Json;

/// `content/road.json`. Lengths are in units and times in seconds.
struct RoadTuning {
    /// All kinds share one rising z, of which each object takes about 10. Keep the sum of their rates under one object
    /// in 12 units, or the later kinds starve.
    struct Kind {
        int Count;        ///< The size of its pool.
        float Every;      ///< The distance ridden between two placements.
        float EveryFrom;  ///< For passengers, `Every` holds for the first; after that it is drawn from this range.
        float EveryTo;
        float Distance;    ///< Kept from the last of its kind, and from the last object in its lane.
        float NeededArea;  ///< Added to every place that is worked out.
        float Chance;      ///< Of a roll, for the kinds that make one.
    };
    struct TileRules {
        /// Between crossroads. Nobody asks to get off while one is on the laid road, so keep this at 30 or more.
        float MinTimeCross;
        float MaxTimeCross;
        float AlleyChance;
        float RuleDistance;  ///< Ridden between two chances of a stretch with no horn or no stopping.
        float RuleChance;
    };
    struct TrafficRules {
        float MinSpeed;
        float MaxSpeed;
        float AccelerationTime;    ///< How long a hurried car keeps its speed.
        float DistanceDetect;      ///< How far it looks ahead, besides a second's drive,
        float DistanceDetectBack;  ///< and behind.
        float HornRatioDetect;     ///< The share of horn presses that it ignores.
    };

    static const RoadTuning& Get();
    static RoadTuning Read(const Json& json);

    const Kind& Of(SpawnKind kind) const { return Kinds[ToInt(kind)]; }

    float FogDistance;        ///< Objects are placed at least this far ahead of the bike, where the haze hides them,
    float FogRandomDistance;  ///< give or take this.
    float AmbulanceDistance;  ///< How far behind the road's reference point the ambulance starts.
    std::vector<float> FirstCars;  ///< Where cars stand when the match begins.
    int FigureCount;
    TileRules Tiles;
    TrafficRules Traffic;
    float ZoneBefore;  ///< How far a passenger's zone reaches towards the coming bike,
    float ZoneAfter;   ///< and beyond the passenger.
    std::array<Kind, kEnumCount<SpawnKind>> Kinds;
};

}  // namespace game
