// The solids that models are made of. All are white, flat-shaded and closed unless they say otherwise.
#pragma once

#include <vector>

#include "art/kit/shape.h"

namespace game::art {

/// The corners of a flat figure, in order, either way round.
using Outline = std::vector<Vec2>;

/// `sides` corners around the origin, with a flat side at the bottom.
Outline Ellipse(Vec2 radii, int sides = 8);
/// Around the origin; with `corner`, that much is cut off each corner, which makes eight.
Outline Rectangle(Vec2 size, float corner = 0);
/// `segments` + 1 points of a circle; 0° is +x and 90° is +y.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);

/// Around the origin. 12 triangles, or 44 with a bevel.
Shape Box(Vec3 size, float bevel = 0);
/// The box between two opposite corners.
Shape BoxBetween(Vec3 a, Vec3 b, float bevel = 0);
/// A box that stands on the origin and has no underside.
Shape Block(Vec3 size, float bevel = 0);

/// Around the origin; `rings` bands from pole to pole along y.
Shape Ball(Vec3 radii, int sides = 8, int rings = 5);
inline Shape Ball(float radius, int sides = 8, int rings = 5) { return Ball(Vec3(radius), sides, rings); }
/// A lumpy ball of 20 triangles, or 80 when `fine`: foliage, rocks, clouds. Each seed gives other lumps.
Shape Lump(Vec3 radii, int seed, bool fine = false);

/// Stands on the origin, along y.
Shape Cylinder(float radius, float height, int sides = 8);
/// As `Cylinder`; a `topRadius` of 0 makes a point.
Shape Cone(float radius, float topRadius, float height, int sides = 8);
/// A ring that lies flat around the y axis.
Shape Torus(float radius, float thickness, int sides = 12, int tubeSides = 6);
/// Turns a profile of (radius, y) points about the y axis. Going up, the profile faces outwards; it is closed only
/// where its radius is 0.
Shape Lathe(const Outline& profile, int sides = 8);

/// A round bar from one point to another; with `endRadius`, one that tapers.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6, float endRadius = -1);
/// A bar of rectangular section: `section.x` across (level) and `section.y` thick.
Shape Beam(Vec3 from, Vec3 to, Vec2 section);
/// A pipe through the points.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
/// As `Tube`, with a radius for each point.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
/// A rounded way through the same points, with `steps` segments for each one given.
std::vector<Vec3> Curved(const std::vector<Vec3>& path, int steps = 3);

/// One face in the x-y plane, seen from -z. The outline need not be convex.
Shape Plate(const Outline& outline, Color color = engine::kWhite);
/// An x-y outline, which need not be convex, made `depth` thick along z around 0; `bevel` cuts both rims.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
/// As `Extrude`, for a side view: the outline is (z, y), and it is made `width` wide along x.
Shape ExtrudeSide(const Outline& outline, float width, float bevel = 0);

/// A skin over rings of equally many points, with both ends closed unless `open`. It faces outwards whichever way the
/// rings run.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, bool open = false);
/// An x-y outline as a ring for `Loft`, around `centre`: the cross-section of something that lies along z.
std::vector<Vec3> RingZ(const Outline& outline, Vec3 centre);
/// An x-z outline as a ring for `Loft`, around `centre`: the cross-section of something upright.
std::vector<Vec3> RingY(const Outline& outline, Vec3 centre);

}  // namespace game::art
