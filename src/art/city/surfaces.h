// The materials that all tiles share. Their pictures are computed when a run first asks for one of them.
#pragma once

#include "engine/render/mesh.h"

namespace game::art {

/// The width and length of road that the road's picture covers before it repeats.
inline constexpr engine::Vec2 kRoadRepeat{2.5f, 5};

engine::MaterialRef RoadMaterial();
/// Plain vertex colours.
engine::MaterialRef TownMaterial();

}  // namespace game::art
