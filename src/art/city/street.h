// The tiles that the endless road is chained from. A tile starts at its node and runs `kTileLength` along +z, so its
// node is not to be turned. Road and pavement lie at y = 0. Tiles follow the graphics level of the time they are built.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/data/map_manager.h"
#include "foundation/vocabulary.h"

namespace game::art {

inline constexpr float kTileLength = 50;
inline constexpr int kLaneCount = 4;
inline constexpr float kLaneWidth = 2.5f;

// Distances from the middle of the road. Between kerb and pavement runs the gutter, with the trees and lamps.
inline constexpr float kKerbX = 6.3f;
inline constexpr float kPavementX = 7.3f;
inline constexpr float kFacadeX = 10;

/// The middle of a lane; lane 0 is on the left.
constexpr float LaneX(int lane) { return (lane - (kLaneCount - 1) / 2.f) * kLaneWidth; }

inline constexpr int kStreetTileCount = 12;
inline constexpr int kAlleyTileCount = 2;
inline constexpr int kCrossroadTileCount = 2;
inline constexpr int kTunnelTileCount = 3;

// Each builder fills `node`. A variant beyond the count starts again at the first.

void BuildStreetTile(Node& node, int variant);
/// Where a footbridge, a gantry or bunting crosses a street tile.
inline constexpr float kOverheadZ = 38.5f;
bool HasFootbridge(int variant);

struct AlleyTile {
    Node& ParkedCar;  ///< Stands in the alley's mouth with its tail to the road.
    Vec3 CarSize;     ///< Of a box that stands on that node.
    /// On `ParkedCar`. The trigger "Go" backs it into the outer lane, until it is hidden; disabled, it stops dead.
    Animator& ParkingAnimator;
    float CheckPointZ;  ///< From here a rider has time to see the car come out.
};
AlleyTile BuildAlleyTile(Node& node, int variant);

struct CrossroadTile {
    Animator& Lights;  ///< The int "State": 0 red, 1 green, 2 yellow.
    float StopLineZ;
    float EastboundZ;   ///< The lane of the cross street that is driven towards +x,
    float WestboundZ;   ///< and the one towards -x.
    float CrossReach;   ///< How far the cross street runs to each side. Beyond half of that, houses hide it.
    Node& HolidaySpot;  ///< A corner of the pavement, facing the rider.
};
CrossroadTile BuildCrossroadTile(Node& node, int variant);

/// A stretch of the metro, with the same lanes as the street. It is under 8 high.
void BuildTunnelTile(Node& node, int variant);
/// The way out: a gate full of daylight across the whole tunnel, at the node.
void BuildTunnelExit(Node& node);

/// Lays one of `kRoadTextures` on all tiles. Any other name is a problem, and lays the first.
void SetRoadTexture(const std::string& name);

/// All that the run's tiles are drawn with, for tinting them together.
std::vector<engine::MaterialRef> SceneryMaterials();
/// The water in the gutters, which flows when the y of its `UvOffset` grows; 0.004 a step looks right.
engine::MaterialRef WaterMaterial();

}  // namespace game::art
