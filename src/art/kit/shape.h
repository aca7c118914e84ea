// The modelling kit's raw material. A model is solids (solids.h), each coloured and placed, added into one shape:
//
//     Shape stool;
//     stool += Cylinder(0.2f, 0.05f).Colored(kWood).At({0, 0.45f, 0});
//     stool += Rod({0.15f, 0, 0}, {0.1f, 0.45f, 0}, 0.02f).Colored(kSteel).Glossy().Around(kUp, 3);
//     return stool.ShadedNearGround(0.3f);
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "engine/render/mesh.h"
#include "foundation/vocabulary.h"

namespace game::art {

using engine::kForward;
using engine::kRight;
using engine::kUp;

/// Triangles with a colour in each vertex. Every operation changes the shape in place and returns it, so they chain
/// and apply in the order written; copy a shape (`Shape(wheel).At(...)`) to use it twice. New faces are white and flat.
class Shape {
public:
    // Growing

    Shape& operator+=(const Shape& other);
    /// A flat convex face, seen from the side where its corners run clockwise.
    Shape& Face(std::span<const Vec3> corners, Color color = engine::kWhite);
    Shape& Face(std::initializer_list<Vec3> corners, Color color = engine::kWhite);
    /// Adds the mirror image across x = 0.
    Shape& Mirrored();
    /// Makes it `count` copies, each `step` beyond the last.
    Shape& Repeated(int count, Vec3 step);
    /// Makes it `count` copies, evenly turned about an axis through the origin.
    Shape& Around(Vec3 axis, int count);
    /// Adds the back of every face.
    Shape& TwoSided();

    // Placing; all about the origin

    /// Moves by `offset`.
    Shape& At(Vec3 offset);
    /// Euler angles in degrees, as for nodes.
    Shape& Turned(Vec3 degrees);
    Shape& Rotated(Quat rotation);
    /// A negative factor mirrors; the faces still look outwards.
    Shape& Scaled(Vec3 factors);
    Shape& Scaled(float factor) { return Scaled(Vec3(factor)); }
    /// Moves every vertex to where `move` says, and makes the faces flat: tapers, bends, dents.
    Shape& Warped(const std::function<Vec3(Vec3)>& move);
    /// Scales x and z by a factor that runs from 1 at the bottom to `top` at the top.
    Shape& Tapered(Vec2 top);

    // Surface

    Shape& Colored(Color color);
    /// Gives each face the colour that `pick` answers for its centre and normal: stripes, windows, a two-tone body.
    Shape& ColoredBy(const std::function<Color(Vec3 centre, Vec3 normal)>& pick);
    /// Multiplies the colours by a shade that runs from `bottom` to `top` over the shape's height.
    Shape& Graded(Color bottom, Color top);
    /// Darkens towards y = 0, where `darkness` of the light is lost; from `height` up nothing changes.
    Shape& ShadedNearGround(float height, float darkness = 0.35f);
    /// Shines in its own colour, whatever the light.
    Shape& Glowing(float amount = 1);
    /// Catches the sun and the sky, like chrome or glass.
    Shape& Glossy(float amount = 1);
    /// Is multiplied by the renderer's `Paint`.
    Shape& Painted();
    /// Follows that bone of a jointed mesh, in whose space it now lies.
    Shape& OnBone(int bone);
    /// Rounds the light over all edges where faces meet at less than `creaseDegrees`.
    Shape& Smooth(float creaseDegrees = 60);
    /// Calls `change` for every vertex.
    Shape& Edited(const std::function<void(engine::Vertex&)>& change);

    // Saving triangles

    /// Drops the faces that look (within 25°) along `direction`: `Without(-kUp)` for what stands on the ground.
    Shape& Without(Vec3 direction);
    /// Drops the triangles for whose centre and normal `drop` holds.
    Shape& WithoutWhere(const std::function<bool(Vec3 centre, Vec3 normal)>& drop);

    int TriangleCount() const { return static_cast<int>(Data.Indices.size() / 3); }
    engine::Bounds GetBounds() const;

    /// No two faces share a vertex, and the triangles of a face follow one another.
    engine::MeshData Data;
};

inline Shape operator+(Shape a, const Shape& b) {
    a += b;
    return a;
}

}  // namespace game::art
