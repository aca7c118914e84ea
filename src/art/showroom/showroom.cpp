/*
 * Builds the room in which a model is shown on a turntable: a tiled floor, a brick wall with a
 * niche and windows, a plinth, drifting glitter and the camera. Wall pieces are flat plates
 * layered towards -z, where the camera stands, and a smaller z lies in front. Most of the light is
 * baked into vertex colours and glow, while each piece is still in its own coordinates. `Room`
 * then mirrors the side pieces, moves the wall into place and lowers everything, so that the top
 * of the disc, a model of its own, is at y = 0.
 */
#include "art/showroom/showroom.h"

#include <array>
#include <cmath>

#include "art/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"

namespace game::art {
namespace {

// The plinth is 0.2 high, so its top comes to -0.04. The disc reaches down to -0.06 and so leaves
// no gap.
constexpr float kFloor = -0.24f;
constexpr float kWallZ = 3.6f;
// Follows from the camera's place: the line from (1.34, -8.2) in x and z through the origin meets
// z = 3.6 at x = 1.34 - 1.34 * 11.8 / 8.2 = -0.59. Move the camera or the wall and this must be
// worked out again.
constexpr float kArchX = -0.59f;  ///< Seen from the camera, this is straight behind the plinth.
constexpr float kHalfWidth = 10;
constexpr Color kNight = Rgb(0x0C2036);
constexpr Color kBrick = Rgb(0xB9793F);
constexpr Color kWarmLight = Rgb(0xFFE2A6);
constexpr std::array kGlassColors{Rgb(0xE8453C), Rgb(0xFFC21A), Rgb(0x2EC4B6), Rgb(0x3D7BE0), Rgb(0x58BE55)};

/// A pointed arch that stands on the origin, from its right foot to its left.
Outline PointedArch(float halfWidth, float height) {
    // Shares of the half width: x out from the middle, y down from the tip. The curve thus keeps
    // its form at any size, and `height` only changes the straight legs. It needs a height above
    // 0.62 half widths.
    constexpr Vec2 kShoulder[] = {{1, 0.62f}, {0.96f, 0.45f}, {0.84f, 0.31f}, {0.62f, 0.2f}, {0.28f, 0.1f}};
    Outline outline{{halfWidth, 0}};
    const auto point = [=](Vec2 share) { return Vec2(share.x * halfWidth, height - share.y * halfWidth); };
    for (const Vec2& share : kShoulder) outline.push_back(point(share));
    outline.emplace_back(0, height);
    // Mirrors all points but the tip, from the last shoulder back to the foot. The outline is left
    // open between the feet.
    for (int i = std::ssize(kShoulder); i >= 0; --i) outline.emplace_back(-outline[i].x, outline[i].y);
    return outline;
}

Shape Diamond(Vec2 radii, Color color) {
    return Plate({{radii.x, 0}, {0, radii.y}, {-radii.x, 0}, {0, -radii.y}}, color);
}

Shape Star(float outer, float inner, int points, Color color) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? inner : outer));
    }
    return Plate(outline, color);
}

/// Bakes the pool of light around the plinth into a shape: full at `centre`, and night from `reach` on.
Shape& LitFrom(Shape& shape, Vec3 centre, float reach) {
    // The root makes the light fall off fast near the centre: at a quarter of the reach the blend
    // is 0.82 * 0.5 = 0.41. It stops at 0.82, so some of the colour is left even far out. Only
    // vertices are tinted, so a smooth pool needs small pieces.
    return shape.Edited([=](engine::Vertex& vertex) {
        const float dark = 0.82f * std::sqrt(engine::Clamp01(glm::distance(vertex.Position, centre) / reach));
        vertex.SetColor(engine::Lerp(vertex.GetColor(), kNight, dark));
    });
}

Shape Floor() {
    constexpr float kHalf = 0.7f;
    Shape floor;
    for (int row = -7; row <= 6; ++row) {
        for (int column = -7; column <= 7; ++column) {
            // Odd rows shift by half a step, so that the diamonds interlock without gaps. `row &
            // 1` is 1 for negative odd rows too, where `%` would give -1.
            const Vec3 centre{static_cast<float>(2 * column + (row & 1)) * kHalf, 0, static_cast<float>(row) * kHalf};
            floor += Diamond({kHalf, kHalf}, row & 1 ? Rgb(0x4F8DB0) : Rgb(0x2F6590)).Turned({90, 0, 0}).At(centre);
        }
    }
    return LitFrom(floor, Vec3(0), 7).Glowing();
}

Shape Wall() {
    constexpr Vec2 kBrickSize{0.62f, 0.27f};
    // A fixed seed, so that the bricks get the same shades each time.
    engine::RandomSource random(7);
    Shape wall = Plate(Rectangle({2 * kHalfWidth, 6}), Rgb(0x3A2C2C)).At({0, 3, 0.02f});
    // The two lowest courses are left out, as the tiles below cover the wall up to y = 0.6 and row
    // 2 starts at 0.54.
    for (int row = 2; row < 21; ++row) {
        for (float x = -kHalfWidth + (row % 2 ? kBrickSize.x / 2 : 0); x < kHalfWidth; x += kBrickSize.x) {
            wall += Plate(Rectangle(kBrickSize - 0.03f), kBrick.Shaded(random.Range(0.9f, 1.15f)))
                        .At({x, kBrickSize.y * (static_cast<float>(row) + 0.5f), 0});
        }
    }
    for (float x = -kHalfWidth; x < kHalfWidth; x += 0.5f) {
        wall += Plate(Rectangle({0.5f, 0.6f}), kBlue).At({x, 0.3f, -0.02f});
        wall += Star(0.21f, 0.13f, 8, kTurquoise).At({x, 0.3f, -0.03f});
        wall += Diamond({0.07f, 0.07f}, kCream).At({x, 0.3f, -0.04f});
        wall += Plate(Rectangle({0.5f, 0.05f}), kGold).At({x, 0.6f, -0.04f});
    }
    return LitFrom(wall, {0, 1, 0}, 11).Glowing();
}

/// The niche behind the plinth, with a sunburst on its back wall.
Shape Arch() {
    Shape arch = Plate(PointedArch(2.78f, 3.62f), kGold).At({0, 0, -0.06f});
    arch += Plate(PointedArch(2.72f, 3.56f), Rgb(0x17498F)).At({0, 0, -0.07f});
    arch += Plate(PointedArch(2.36f, 3.2f), kWarmLight).At({0, 0, -0.08f});

    const Outline band = PointedArch(2.54f, 3.38f);
    float along = 0.2f;
    // `along` carries the rest of the spacing over each corner, so the stars stay evenly strung.
    // The first leg is 1.805 long and takes stars from 0.2 to 1.58; the next would be at 1.925,
    // which is 0.12 into the following edge.
    for (std::size_t i = 1; i < band.size(); ++i) {
        const float length = glm::distance(band[i - 1], band[i]);
        for (; along < length; along += 0.345f) {
            const Vec2 spot = engine::Lerp(band[i - 1], band[i], along / length);
            arch += Star(0.15f, 0.095f, 8, kTurquoise).At({spot, -0.09f});
            arch += Diamond({0.05f, 0.05f}, kCream).At({spot, -0.1f});
        }
        along -= length;
    }

    // Rays from the foot of the niche to its rim, bright where the model stands before them.
    constexpr Vec3 kHeart{0, 0.7f, -0.1f};
    Outline rim = PointedArch(2.3f, 3.14f);
    // Closes the outline, so that the rays also fill the side along the floor.
    rim.push_back(rim.front());
    Shape rays;
    for (std::size_t i = 1, ray = 0; i < rim.size(); ++i) {
        // Cuts each edge into equal pieces of at most 0.5. `ray` runs on across the edges, so the
        // two blues keep alternating around the corners.
        const float cuts = std::ceil(glm::distance(rim[i - 1], rim[i]) / 0.5f);
        for (float cut = 0; cut < cuts; ++cut) {
            const auto at = [&](float share) { return Vec3(engine::Lerp(rim[i - 1], rim[i], share / cuts), kHeart.z); };
            rays.Face({kHeart, at(cut + 1), at(cut)}, ray++ % 2 ? Rgb(0x1C3470) : Rgb(0x274A8F));
        }
    }
    arch += rays.Edited([=](engine::Vertex& vertex) {
        // Only the shared middle point is brightened, and the colour fades from there to the rim.
        // The exact comparison works while the rays are still where they were made, so it must
        // come before any move.
        if (vertex.Position == kHeart) vertex.SetColor(Rgb(0xE4EEFF));
    });
    return arch.Glowing();
}

Shape StainedWindow() {
    Shape window = Plate(PointedArch(0.66f, 2.2f), kLeather);
    window += Plate(PointedArch(0.57f, 2.02f), Rgb(0x21150F)).At({0, 0.08f, -0.01f});
    for (int row = 0; row < 8; ++row) {
        const int count = row % 2 ? 2 : 3;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.36f;
            // Only the middle pane of a row of three has x == 0, and it takes the next colour. The
            // outer panes match, so the window looks the same when mirrored.
            window += Diamond({0.16f, 0.15f}, kGlassColors[(row * 2 + (x == 0)) % kGlassColors.size()])
                          .At({x, 0.27f + 0.17f * static_cast<float>(row), -0.02f});
        }
    }
    window += Star(0.27f, 0.17f, 8, kGold).At({0, 1.76f, -0.02f});
    window += Star(0.14f, 0.09f, 8, kRed).At({0, 1.76f, -0.03f});
    // The glow is set before the sill is added, so the wood stays unlit.
    return window.Glowing(0.9f) + Box({1.5f, 0.09f, 0.24f}).Colored(kWood);
}

Shape OrangeTree(int seed) {
    Shape tree = Lathe({{0.18f, 0}, {0.33f, 0.26f}, {0.27f, 0.46f}, {0.33f, 0.52f}, {0, 0.5f}}, 10).Colored(kTurquoise);
    tree += Rod({0, 0.5f, 0}, {0.03f, 1.1f, 0}, 0.04f).Colored(kLeather);
    tree += Lump({0.48f, 0.44f, 0.44f}, seed, true).Colored(kGreen).At({0, 1.35f, 0});
    // All the oranges are on the -z side of the crown, the one that the camera sees.
    for (const Vec3& spot : {Vec3(-0.25f, 1.45f, -0.36f), Vec3(0.08f, 1.2f, -0.42f), Vec3(0.27f, 1.5f, -0.33f),
                             Vec3(-0.3f, 1.17f, -0.3f), Vec3(0, 1.62f, -0.33f)}) {
        tree += Ball(0.065f, 6, 4).Colored(kOrange).Glowing(0.5f).At(spot);
    }
    return tree.ShadedNearGround(0.4f);
}

Shape TyreStack() { return Torus(0.3f, 0.12f, 14).Colored(kCharcoal).At({0, 0.12f, 0}).Repeated(3, {0.02f, 0.23f, 0}); }

/// Swags of coloured bulbs, as for a feast.
Shape Festoon() {
    constexpr float kSpan = 3.6f;
    constexpr int kBulbs = 10;
    Shape swag;
    std::vector<Vec3> wire;
    for (int i = 0; i <= kBulbs; ++i) {
        const float share = static_cast<float>(i) / kBulbs;
        wire.emplace_back(share * kSpan, -1.5f * share * (1 - share), 0);
        // The last bulb of one swag falls on the first of the next. With 10 bulbs and 5 colours
        // both get colour 0, so the overlap does not show.
        swag += Ball(0.055f, 6, 3).Colored(kGlassColors[i % kGlassColors.size()]).At(wire.back() - Vec3(0, 0.06f, 0));
    }
    return (swag.Glowing() + Tube(wire, 0.012f, 3).Colored(kRubber)).Repeated(2, {kSpan, 0, 0});
}

Shape Plinth() {
    Shape plinth = Lathe({{2.2f, 0}, {2.2f, 0.05f}, {2.1f, 0.07f}, {2.08f, 0.19f}, {1.9f, 0.2f}}, 48).Colored(kNavy);
    plinth += Lathe({{2.3f, 0.005f}, {2.2f, 0.02f}}, 48).Colored(Rgb(0x7DF5E6)).Glowing();
    plinth += Ball(0.04f, 6, 3).Colored(kHeadLamp).Glowing().At({2.1f, 0.13f, 0}).Around(kUp, 40);
    return plinth;
}

Shape Room() {
    Shape back = Wall() + Arch();
    Shape side = StainedWindow().At({3.75f, 0.85f, -0.06f}).Repeated(3, {2.1f, 0, 0});
    side += Festoon().At({2.75f, 3.45f, -0.3f});
    side += OrangeTree(3).At({3.05f, 0, -0.7f});
    side += TyreStack().At({4.2f, 0, -0.9f});
    side += OrangeTree(8).At({6.9f, 0, -0.7f});
    // Mirrored while x = 0 is still the middle of the arch; after the shift by `kArchX` the two
    // sides would no longer match.
    back += side.Mirrored();
    return (back.At({kArchX, 0, kWallZ}) + Floor() + Plinth()).At({0, kFloor, 0});
}

Shape Disc() {
    Shape face = Plate(Ellipse({1.84f, 1.84f}, 48), Rgb(0xF6E8CB));
    // The quarter turn below makes -z point up, so these layers stack upwards. The topmost ends at
    // 0.003 - 0.004 = -0.001, just under the gold rim at 0.
    face += Star(1.76f, 1.36f, 16, Rgb(0xE6CC98)).At({0, 0, -0.001f});
    face += Star(1.2f, 0.92f, 8, Rgb(0xFFF7E4)).At({0, 0, -0.002f});
    // Turned by half of the 22.5 degree step, so that the diamonds fall between the points of the
    // large star.
    face += Diamond({0.06f, 0.1f}, kTurquoise).At({0, 1.68f, -0.003f}).Turned({0, 0, 11.25f}).Around(kForward, 16);
    return face.Turned({90, 0, 0}).At({0, -0.004f, 0}).Glowing(0.7f) +
           Lathe({{1.93f, -0.06f}, {1.93f, -0.01f}, {1.82f, 0}}, 48).Colored(kGold).Glossy(0.6f);
}

Camera& AddCamera(Node& room) {
    Node& tripod = room.AddChild("Camera", {1.34f, 1.85f, -8.2f});
    // Camera and target share x = 1.34, so the view runs straight along z, tilted slightly down,
    // and the plinth at x = 0 stands to one side of the picture.
    tripod.LookAt({1.34f, 0.8f, 0});
    Camera& camera = tripod.Add<Camera>();
    camera.FieldOfView = 32;
    camera.NarrowestAspect = 16.0f / 9;
    camera.Far = 40;
    camera.Background = kNight;
    camera.Air.SunDirection = {0.3f, -0.75f, 0.6f};
    camera.Air.Sun = {0.56f, 0.5f, 0.4f};
    camera.Air.SkyLight = {0.68f, 0.7f, 0.78f};
    camera.Air.GroundLight = {0.56f, 0.55f, 0.56f};
    return camera;
}

}  // namespace

Camera& BuildShowroom(Node& node) {
    AddModel(node, "showroom/room", Room).CastsShadow = false;
    node.AddChild("Glitter", {0, 0.6f, 0.8f})
        .Add<engine::Particles>(engine::ParticleStyle{.Blend = engine::Blending::Additive,
                                                      .Colors = {kWarmLight},
                                                      .Burst = 10,
                                                      .Rate = 5,
                                                      .Life = {2.5f, 4},
                                                      .Speed = {0.15f, 0.4f},
                                                      .Size = {0.05f, 0.11f},
                                                      .Area = {4.2f, 1.2f, 2}});
    return AddCamera(node);
}

void BuildTurntableDisc(Node& node) { AddModel(node, "showroom/disc", Disc).CastsShadow = false; }

}  // namespace game::art
