// A piece of the street while it is being modelled: its triangles, sorted by how near one must be to miss them, and
// what it does to the ground.
//
// What stands by the road is modelled as one would draw it: x runs along its front, which lies at z = 0 and is seen
// from -z. `Tile::Line` turns it to the street.
#pragma once

#include <vector>

#include "art/kit/kit.h"

namespace game::art {

/// A flat convex piece of ground.
struct Patch {
    Outline Corners;  ///< (x, z)
    Color Tint;
    int Level = 0;         ///< A higher one lies on a lower one. Level 1 is ornament, and goes at low detail.
    bool Asphalt = false;  ///< Shows the road's picture.
};

struct Scenery {
    Shape Bulk;                      ///< Always drawn.
    Shape Trim;                      ///< Drawn when near.
    Shape Props;                     ///< Drawn when near, but not at low detail.
    Shape Coarse;                    ///< Drawn when far, in the place of some trim.
    Shape Signs;                     ///< Plates of the sign sheet.
    bool CoarseAtLowDetail = false;  ///< Then it keeps its far form however near it is.
    std::vector<Patch> Ground;
    /// Each casts the shadow of the convex body that its points span.
    std::vector<std::vector<Vec3>> Casters;

    Scenery& operator+=(const Scenery& other);
    /// Turns it about y, and then moves it.
    Scenery& Placed(Vec3 offset, float yawDegrees = 0);

    /// Casts the shadow of the box between two opposite corners.
    void CastBox(Vec3 a, Vec3 b);
    /// Casts the shadow of a ball.
    void CastBall(Vec3 centre, float radius);
    /// Paves the rectangle between two opposite corners.
    void Pave(Vec2 a, Vec2 b, Color tint, int level = 0, bool asphalt = false);
};

/// An upright rectangle of a front.
struct Area {
    float Left, Right, Bottom, Top;

    static Area Around(float x, float width, float bottom, float height) {
        return {x - width / 2, x + width / 2, bottom, bottom + height};
    }
    Area Grown(float by) const { return {Left - by, Right + by, Bottom - by, Top + by}; }
    float Middle() const { return (Left + Right) / 2; }
    float Width() const { return Right - Left; }
};

// These add to a shape in place, since a street has many thousands of them. `out` is how far before the front.

/// A flat rectangle that shades from one colour at its bottom to another at its top.
void AddPanel(Shape& shape, Area area, float out, Color bottom, Color top);
inline void AddPanel(Shape& shape, Area area, float out, Color color) { AddPanel(shape, area, out, color, color); }
/// A box that juts from `from` to `out`, with only the faces that can be seen from the street.
void AddLedge(Shape& shape, Area area, float out, Color color, float from = 0);
/// A flat pointed arch that fills `area`.
void AddArch(Shape& shape, Area area, float out, Color color);

/// A thin upright of four faces, without ends.
Shape Post(Vec3 foot, float height, float thickness, Color color);
/// A bar of three faces, without ends: rails, cables, braces.
Shape Wire(Vec3 from, Vec3 to, float radius, Color color);

}  // namespace game::art
