// What lies beyond the street: the sky, the Alborz, the tower and the skyline, and the light that goes with them.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

/// The way the sun's light travels. The shadows baked into the street follow it.
inline constexpr Vec3 kSunDirection{0.44f, -0.76f, 0.48f};

/// Nothing is seen beyond this distance, so the road must reach at least as far.
inline constexpr float kHazeEnd = 175;

/// Puts the sky into `scene` and gives `camera` the morning's light and haze. While the camera is below the street
/// they give way to those of the metro. Returns the sky's node; the mountains lie towards its +z.
Node& DressScene(Node& scene, Camera& camera);

}  // namespace game::art
