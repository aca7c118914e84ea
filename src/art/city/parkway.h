// A two-lane road between gardens and flat roofs, made to be seen from above.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

inline constexpr float kParkwayLength = 12;

/// Fills `node` with a tile that is centred on it. Each variant has other houses and gardens.
void BuildParkwayTile(Node& node, int variant);

}  // namespace game::art
