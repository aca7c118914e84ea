// The whole road of a match in one call.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

class EnvironmentAdmin;
class EnvironmentManager;
class PassengerExitPlan;

inline constexpr float kBikeStartZ = -30;
/// The floor of the metro lies this far below the street.
inline constexpr float kMetroDepth = 10;

struct Road {
    EnvironmentManager& Manager;
    EnvironmentAdmin& Admin;
    PassengerExitPlan& ExitPlan;
    Node& Sky;
};

/// Puts into `scene` the sky, the first tiles in the surface of the match's map, the figures, the spawner with the
/// pools of the street's own kinds, and solid floors for loose bodies. `camera` gets the morning's light and haze.
/// A `RoadVehicle` and a `RoadMatch` may be added before or after, but before the scene's first step.
/// The scene needs `AddVoices` too.
Road BuildRoad(Node& scene, Camera& camera);

}  // namespace game
