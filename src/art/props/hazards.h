// What a rider must avoid or jump. Each builder fills `node` with a thing that stands on the node's origin, centred
// unless it says otherwise, and is met from -z. A size is that of a box around it.
#pragma once

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game::art {

struct Hazard {
    Animator& Motion;  ///< The bool "CrashF" sends a cone or a bin flying. Hiding the node stands it up again.
    Vec3 Size;
};
/// A `Cone`, `Barricade`, `Trash`, `Beton` or `Pit`; throws for any other type.
Hazard BuildHazard(Node& node, ObstacleType type);

/// One lane's piece of a speed bump, or the gap in it. Its node may lie up to 0.03 above the road.
Vec3 BuildBumpPiece(Node& node, bool gap);

/// A ramp one lane wide that starts at the node and rises along +z.
Vec3 BuildRamp(Node& node);
/// The running arrows that lead to a ramp: they start at the node and reach `length` along +z.
Vec3 BuildArrowPad(Node& node, float length = 6);
/// The road works that a ramp leaps over, one lane wide.
Vec3 BuildRampBarricade(Node& node);

}  // namespace game::art
