// Shapes that hazards and markers share.
#pragma once

#include "art/kit/kit.h"

namespace game::art {

/// How far above the road a prop's paint lies: clear of the tiles' own markings.
inline constexpr float kPaintY = 0.03f;

/// An (x, z) outline painted on the road, above `layer` others.
Shape OnRoad(const Outline& outline, Color color, int layer = 0);
/// A rectangle from `from` to `to`.
Outline Span(Vec2 from, Vec2 to);
/// An arrowhead around the origin that points along +y.
Outline Chevron(float width, float length);
/// A star around the origin; its notches reach in to `inner` times the radius.
Outline Star(float radius, float inner, int points);
/// A board around the origin, seen from -z, with slanted red and white stripes.
Shape WarningStripes(Vec2 size, int stripes);

}  // namespace game::art
