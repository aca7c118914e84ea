// The cars of the traffic. A car stands on y = 0, centred on its node, and faces +z. It is one draw call, and its
// wheels turn by themselves as the node moves.
#pragma once

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game::art {

/// The nodes of a built car. They live as long as the node it was built into.
///
/// `BodyAnimator` moves what lies below the car's node, never that node. It heeds:
///
///     int "State"                  0 parked, 1 starting, 2 running
///     "ChangeLineLeft", "…Right"   steers and blinks
///     "CrashObstacleCAR"           is knocked askew, and stays so until it is hidden
///     trigger "Wasted", "Right"    swings its nose across the way of a bike on its right, or else on its left
struct Car {
    Animator& BodyAnimator;
    MeshRenderer& Renderer;
    Node& Extra;  ///< Shown, it is the roof sign of a taxi, or the load of a pickup.
    Vec3 Size;    ///< Of a box that stands on the car's node.
};

/// Fills `node` with a car in its commonest colour, with its shadow.
Car BuildCar(Node& node, ObstacleCarType type);

/// A number below this picks any of a model's liveries as often as it is seen in town.
inline constexpr int kLiveryCount = 8;
/// Gives a car another colour; some liveries make it a taxi.
void Repaint(const Car& car, ObstacleCarType type, int livery);

// Their roof lights flash for as long as they are shown.
Car BuildPoliceCar(Node& node);
Car BuildAmbulance(Node& node);

}  // namespace game::art
