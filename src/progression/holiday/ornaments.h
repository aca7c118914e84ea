// What dresses the new year's pages.
#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// A glass bowl in which a goldfish swims to and fro. Give it a square of a fixed size.
Node& AddGoldfishBowl(Node& parent, const Place& place);

/// The laid table, with room along its middle for a row of eggs. It is `kHaftSinSize` large.
Node& AddHaftSin(Node& parent, Vec2 position);
inline constexpr Vec2 kHaftSinSize{1076, 440};

}  // namespace game
