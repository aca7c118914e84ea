/*
 * Turns the JSON of the road's settings into a `RoadTuning`, with a bound or a default for most
 * numbers. `Get` serves the content of `road.json`, and `Read` builds the value, leaving the
 * nested groups to a helper each.
 */
#include "road/road_tuning.h"

#include "foundation/content/content.h"

namespace game {
namespace {

RoadTuning::Kind ReadKind(const Json& json) {
    // Read first because it stands in for a missing end of the range: an `Every` of 40 alone gives
    // 40 to 40. A kind without a `Chance` gets 1.
    const float every = json["Every"].AtLeast(0.f);
    return {.Count = json["Count"].Between(1, 200),
            .Every = every,
            .EveryFrom = json["EveryFrom"].Or(every),
            .EveryTo = json["EveryTo"].Or(every),
            .Distance = json["Distance"].AtLeast(0.f),
            .NeededArea = json["NeededArea"].Or(5.f),
            .Chance = json["Chance"].Exists() ? json["Chance"].Between(0.f, 1.f) : 1};
}

RoadTuning::TileRules ReadTiles(const Json& json) {
    // The shortest time is the lower bound of the longest, so with 30 here `MaxTimeCross` has to
    // be 30 or more.
    const float soonest = json["MinTimeCross"].AtLeast(0.f);
    return {.MinTimeCross = soonest,
            .MaxTimeCross = json["MaxTimeCross"].AtLeast(soonest),
            .AlleyChance = json["AlleyChance"].Between(0.f, 1.f),
            .RuleDistance = json["RuleDistance"].AtLeast(0.f),
            .RuleChance = json["RuleChance"].Between(0.f, 1.f)};
}

RoadTuning::TrafficRules ReadTraffic(const Json& json) {
    // The bound keeps the speeds above zero, and `MaxSpeed` starts from this value.
    const float slowest = json["MinSpeed"].AtLeast(0.1f);
    return {.MinSpeed = slowest,
            .MaxSpeed = json["MaxSpeed"].AtLeast(slowest),
            .AccelerationTime = json["AccelerationTime"].AtLeast(0.f),
            .DistanceDetect = json["DistanceDetect"].AtLeast(1.f),
            .DistanceDetectBack = json["DistanceDetectBack"].AtLeast(0.f),
            .HornRatioDetect = json["HornRatioDetect"].Between(0.f, 1.f)};
}

}  // namespace

const RoadTuning& RoadTuning::Get() { return Content<RoadTuning, "road.json">(); }

RoadTuning RoadTuning::Read(const Json& json) {
    RoadTuning tuning{.FogDistance = json["FogDistance"].AtLeast(0.f),
                      .FogRandomDistance = json["FogRandomDistance"].AtLeast(0.f),
                      .AmbulanceDistance = json["AmbulanceDistance"].AtLeast(0.f),
                      .FirstCars = json["FirstCars"],
                      .FigureCount = json["FigureCount"].Between(1, 200),
                      .Tiles = ReadTiles(json["Tiles"]),
                      .Traffic = ReadTraffic(json["Traffic"]),
                      .ZoneBefore = json["PassengerZone"]["Before"].AtLeast(1.f),
                      .ZoneAfter = json["PassengerZone"]["After"].AtLeast(0.f)};
    // The enumerator's name is the key under `Kinds`, so renaming a `SpawnKind` means renaming its
    // entry in the JSON too.
    for (const SpawnKind kind : AllOf<SpawnKind>()) tuning.Kinds[ToInt(kind)] = ReadKind(json["Kinds"][NameOf(kind)]);
    return tuning;
}

}  // namespace game
