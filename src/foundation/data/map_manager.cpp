/*
 * Turns the JSON list of maps into `Map` values and checks it on the way, so that the fare ratio,
 * the road surface and the first map fit what the game relies on.
 */
#include "foundation/data/map_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/content/content.h"

namespace game {
namespace {

std::string RoadSurface(const Json& json) {
    auto name = json.As<std::string>();
    json.Require(
        std::ranges::find(kRoadTextures, name) != kRoadTextures.end(),
        fmt::format("there is no road surface \"{}\"; expected one of {}", name, fmt::join(kRoadTextures, ", ")));
    return name;
}

}  // namespace

MapManager::Map MapManager::Map::Read(const Json& json) {
    return {.Name = json["Name"],
            .TextureName = RoadSurface(json["TextureName"]),
            .MinClass = json["MinClass"],
            .PassengerPriceRatio = json["PassengerPriceRatio"].AtLeast(0.f),
            .FarsiTitle = json["FarsiTitle"].Text(),
            .FarsiDesc = json["FarsiDesc"].Text(),
            .Picture = json["Picture"]};
}

MapManager MapManager::Read(const Json& json) {
    // `NonEmpty` has to come first, since `front()` on an empty list is undefined.
    MapManager manager{.Maps = json["Maps"].NonEmpty()};
    // `MainManager` starts on this map, so a class limit here could shut out the player's bike.
    json["Maps"].Require(manager.Maps.front().MinClass <= 0, "the first map must admit every bike");
    return manager;
}

const MapManager& MapManager::Instance() { return Content<MapManager, "maps.json">(); }

}  // namespace game
