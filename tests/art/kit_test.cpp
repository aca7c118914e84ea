/*
 * Checks the solid shapes by measurement: the volume their triangles enclose, the faces and
 * vertices left after an edit, and the direction of their normals. A single volume figure reveals
 * holes, faces turned inwards and wrong sizes at once, so most shapes need just one expected
 * number.
 */
#include "art/kit/kit.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

/// What the triangles enclose; negative when they face inwards. Each must agree with its vertices' normals.
float Volume(const Shape& shape) {
    float sum = 0;
    const auto& [vertices, indices] = shape.Data;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const engine::Vertex& first = vertices.at(indices[i]);
        const Vec3 facing = glm::cross(vertices.at(indices[i + 1]).Position - first.Position,
                                       vertices.at(indices[i + 2]).Position - first.Position);
        // A triangle without area gives 0, which the slightly negative limit lets through.
        EXPECT_GT(glm::dot(facing, first.Normal), -1e-6f);
        // Adds the signed volume of the tetrahedron between the origin and this triangle. Over a
        // closed skin the parts outside the solid cancel out.
        sum += glm::dot(first.Position, facing) / 6;
    }
    return sum;
}

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
    // Its area is 3 for the base, 2 for the left arm and 1 for the right, so 6, and 12 when
    // extruded by 2.
    const Outline hook{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* Name;
        Shape Solid;
        float Expected;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.05f), 5.97f},
        {"mirrored", Box({1, 1, 1}).At({2, 0, 0}).Mirrored(), 2},
        {"tapered", Box({1, 3, 1}).Tapered({0, 0}), 1},
        {"cone", Cone(1, 0, 3, 4), 2},
        {"ball", Ball(1, 32, 24), 4.14f},
        {"lump", Lump(Vec3(1), 3, true), 3.66f},
        {"torus", Torus(2, 0.5f, 48, 4), 6.27f},
        {"rod", Rod({0, 3, 0}, {0, 1, 0}, 1, 4), 4},
        {"beam", Beam({0, 0, 0}, {0, 3, 4}, {1, 2}), 10},
        {"concave", Extrude(hook, 2), 12},
        {"concave, backwards", ExtrudeSide(Outline(hook.rbegin(), hook.rend()), 2, 0.02f), 12},
    };
    // Round shapes with 4 sides have exact volumes: radius 1 gives a square of area 2, so the cone
    // of height 3 holds 2 and the rod of length 2 holds 4. Mirrored keeps the original, so the
    // unit box counts twice.
    for (auto [name, solid, expected] : cases) {
        SCOPED_TRACE(name);
        // Away from the origin, a hole in the skin changes the sum.
        EXPECT_NEAR(Volume(solid.Turned({20, 30, 40}).At({3, 4, 5})), expected, expected * 0.04f);
    }
    EXPECT_NEAR(Volume(Block({1, 2, 3}, 0.05f)), 5.98f, 0.02f);
}

TEST(Kit, FacesStayWholeWhenOthersAreDropped) {
    Shape box = Box(Vec3(2));
    // Dropping one of six faces leaves 10 of 12 triangles and 20 of 24 vertices. In a box of side
    // 2 the top face's centre is (0, 1, 0), equal to kUp, so only that face turns black.
    box.Without(-kUp).ColoredBy([](Vec3 centre, Vec3) { return centre == kUp ? engine::kBlack : engine::kWhite; });
    EXPECT_EQ(box.TriangleCount(), 10);
    EXPECT_EQ(box.Data.Vertices.size(), 20u);
    for (const engine::Vertex& vertex : box.Data.Vertices) EXPECT_EQ(vertex.Rgba.r == 0, vertex.Normal == kUp);
}

TEST(Kit, SmoothingRoundsTheSideOfACylinderAndKeepsItsRim) {
    Shape drum = Cylinder(1, 1, 12);
    for (const engine::Vertex& vertex : drum.Smooth().Data.Vertices) {
        if (std::abs(vertex.Normal.y) > 0.999f) continue;
        // Clearing the height leaves a vector of length 1 pointing straight out, so the product is
        // 1 only for a rounded normal; a flat side of 12 would give about 0.97.
        EXPECT_NEAR(glm::dot(vertex.Normal, vertex.Position * Vec3(1, 0, 1)), 1, 1e-4f);
    }
}

}  // namespace
}  // namespace game::art
