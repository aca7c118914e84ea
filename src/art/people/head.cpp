/*
 * Models a head from a few simple shapes: a ball for the skull, shells over it for hair, beards
 * and hats, and flat drawings bent onto the front for the face. `ModelHead` runs the whole job and
 * sorts the result into head, headwear and eyes, because the figure moves or hides these apart.
 * One `Sculptor`, set to a single finish, goes through the helpers and decides how many sides each
 * part gets. Layers are kept apart by small differences in height above the skull, so a changed
 * thickness can let one part poke through another.
 */
#include "art/people/head.h"

#include <cmath>

#include "art/kit/kit.h"

namespace game::art {
namespace {

constexpr Color kInk = Rgb(0x2A1B18);
constexpr Color kLips = Rgb(0xB8403C);

/// How far down from the crown a covering reaches, in degrees, at each angle from the nose (0) to the nape (180).
using Hem = std::vector<Vec2>;

// Folds the full circle onto one half, so left and right share a hem: 290 degrees counts as 70. It
// then blends between the two points around that angle. With the hairline used in `AddHair`, 70
// lies midway between (60, 66) and (80, 98) and gives 82. A hem needs at least two points, in
// rising order from 0 to 180.
float Reach(const Hem& hem, float around) {
    const float angle = 180 - std::abs(180 - around);
    std::size_t next = 1;
    while (next + 1 < hem.size() && hem[next].x < angle) ++next;
    return engine::Lerp(hem[next - 1].y, hem[next].y, (angle - hem[next - 1].x) / (hem[next].x - hem[next - 1].x));
}

// A unit vector in the head's space: `down` 0 is the crown, and at `down` 90 an `around` of 0
// points along +z to the nose and 90 along +x to the side.
Vec3 Direction(float down, float around) {
    const float a = glm::radians(down), b = glm::radians(around);
    return {std::sin(a) * std::sin(b), std::cos(a), std::sin(a) * std::cos(b)};
}

/// Draws heads at one fineness.
class Sculptor {
public:
    // The finish is turned into counts once, here: 6 sides and 3 rings for far, 12 and 4 for the
    // street, 18 and 6 for the hero. The other methods derive their own counts from these.
    explicit Sculptor(Finish finish)
        : far_(finish == Finish::Far),
          sides_(far_                       ? 6
                 : finish == Finish::Street ? 12
                                            : 18),
          rings_(far_                       ? 3
                 : finish == Finish::Street ? 4
                                            : 6) {}

    /// A layer `thickness` above the skull, from `from` degrees below the crown to the hem, where it turns in.
    Shape Shell(float thickness, const Hem& hem, float from = 0) const {
        // A ring past the hem is drawn 0.04 inside the skull, which folds the edge under the
        // surface and hides that the layer has no inner side. When the layer starts below the
        // crown, its first ring is sunk in the same way.
        const auto point = [&](int ring, int side) {
            const float around = 360.0f * static_cast<float>(side) / static_cast<float>(sides_);
            // Where the hem lies above `from`, the maximum leaves the layer no height instead of
            // turning it inside out.
            const float down = engine::Lerp(from, std::max(from, Reach(hem, around)),
                                            static_cast<float>(ring) / static_cast<float>(rings_));
            return Direction(down, around) *
                   (kHeadRadii + (ring > rings_ || (ring == 0 && from > 0) ? -0.04f : thickness));
        };
        Shape shell;
        // Runs up to and including `rings_`, as the last round joins the hem to the ring that is
        // tucked in.
        for (int ring = 0; ring <= rings_; ++ring) {
            for (int side = 0; side < sides_; ++side) {
                const Vec3 a = point(ring, side), b = point(ring + 1, side), c = point(ring + 1, side + 1);
                shell.Face({a, b, c});
                // At the crown the points of ring 0 all coincide, so the second triangle would
                // have no area. It is needed as soon as the layer starts lower down.
                if (ring > 0 || from > 0) shell.Face({a, c, point(ring, side + 1)});
            }
        }
        // Normals point straight out from the head's centre, so that a layer is shaded like a
        // round ball and its facets do not show.
        return shell.Edited([](engine::Vertex& vertex) { vertex.Normal = glm::normalize(vertex.Position); });
    }

    Shape Blob(Vec3 radii) const {
        // The lower limits keep a blob solid at the far finish, where 6 / 2 - 1 would leave only 2
        // sides; it gets 4. The street gets 5 and the hero 8.
        return Ball(radii, std::max(sides_ / 2 - 1, 4), std::max(rings_ - 1, 2)).Smooth(100);
    }
    Shape Turned(const Outline& profile) const { return Lathe(profile, sides_).Smooth(50); }
    Shape Spot(Vec2 centre, Vec2 radii, Color color) const {
        return Plate(Ellipse(radii, sides_ / 2 + 2), color).At({centre, 0});
    }

    /// The far one is smaller, to stay inside its coarser hair.
    Shape Skull() const { return Ball(kHeadRadii * (far_ ? 0.9f : 1), sides_, far_ ? 4 : rings_ * 2).Smooth(85); }
    bool IsFar() const { return far_; }
    // True for the hero finish alone, as the street has exactly 12 sides.
    bool IsFine() const { return sides_ > 12; }

private:
    bool far_;
    int sides_;
    int rings_;
};

// Solves the skull's ellipsoid for z at a given x and y, then adds `lift`. A point outside the
// outline would need the root of a negative number; the maximum makes it 0, so the point lands on
// the rim.
Vec3 OnFace(Vec2 point, float lift = 0) {
    const Vec2 share = point / Vec2(kHeadRadii);
    return {point, kHeadRadii.z * std::sqrt(std::max(0.0f, 1 - glm::dot(share, share))) + lift};
}

/// Lays a flat drawing on the face; a higher layer covers a lower one.
Shape Drawn(Shape drawing, float layer) {
    return drawing.Scaled({1, 1, -1}).Edited([layer](engine::Vertex& vertex) {
        // Layer 0 floats 0.004 above the skull and layer 2 floats 0.01. Negative layers go below
        // that: -0.5 is still 0.0025 above the surface, but anything under about -1.3 is inside
        // the full-sized skull.
        vertex.Position = OnFace(vertex.Position, 0.004f + 0.003f * layer);
        vertex.Normal = glm::normalize(vertex.Position);
    });
}

Shape Eyes(const Look& look, const Sculptor& sculptor) {
    // Layer -5 lies 0.011 inside the full-sized skull, which suits the far one because that is a
    // tenth smaller.
    if (sculptor.IsFar()) return Drawn(sculptor.Spot({0.075f, 0}, {0.025f, 0.035f}, kInk), -5).Mirrored();
    Shape eye = Drawn(sculptor.Spot({0.076f, 0.004f}, {0.037f, 0.044f}, kChalk).Glowing(0.45f), 0);
    eye += Drawn(sculptor.Spot({0.07f, 0.002f}, {0.025f, 0.032f}, kInk), 1);
    // Wearers of a headscarf get lashes, one layer above the pupil.
    if (look.Hairdo == Hair::Headscarf) {
        eye += Drawn(
            Plate({{0.04f, 0.03f}, {0.07f, 0.053f}, {0.1f, 0.046f}, {0.13f, 0.04f}, {0.11f, 0.022f}, {0.075f, 0.038f}},
                  kInk),
            2);
    }
    // The glints are added after the mirroring on purpose. They sit at x = -0.062 and, 0.14
    // further, at 0.078, each 0.008 to the same side of its pupil, as one light would leave them.
    // Mirrored, they would look crossed.
    const Shape glint = Plate(Ellipse({0.009f, 0.01f}, 5)).Glowing();
    return eye.Mirrored() + Drawn(Shape(glint).At({-0.062f, 0.015f, 0}).Repeated(2, {0.14f, 0, 0}), 2);
}

Shape Smile(const Look& look) {
    // Any kind of beard raises the mouth to a higher layer and moves it down a little.
    const float lift = look.Beard == Whiskers::None ? 0.5f : 2;
    const Vec3 drop{0, look.Beard == Whiskers::None ? 0 : -0.012f, 0};  // To clear a moustache.
    if (look.Expression == Mouth::Grin) {
        // An open mouth in the shape of a half disc, with the teeth 1.5 layers above it so that
        // they are not swallowed.
        Shape mouth = Drawn(Plate(Arc({0, -0.086f}, 0.056f, 180, 360, 6), Rgb(0x6E2020)).At(drop), lift + 0.5f);
        return mouth + Drawn(Plate({{-0.05f, -0.089f}, {0.05f, -0.089f}, {0.041f, -0.108f}, {-0.041f, -0.108f}}, kChalk)
                                 .Glowing(0.4f)
                                 .At(drop),
                             lift + 2);
    }
    // The lower edge of the lips runs from one corner to the other and the upper edge runs back,
    // which makes a closed outline. Listing the second arc in the same direction as the first
    // would cross the shape over itself.
    Outline line = Arc({0, -0.066f}, 0.06f, 205, 335, 5);
    const Outline upper = Arc({0, -0.025f}, 0.084f, 295, 245, 3);
    line.insert(line.end(), upper.begin(), upper.end());
    return Drawn(Plate(line, look.Hairdo == Hair::Headscarf ? kLips : Rgb(0x8A3630)).At(drop), lift);
}

// Draws one side of the face and mirrors it, then adds the mouth and the nose, which lie across
// the middle.
Shape Features(const Look& look, const Sculptor& sculptor) {
    const bool scarf = look.Hairdo == Hair::Headscarf;
    const Color flushed = engine::Lerp(look.Skin, Rgb(0xE8685C), 0.3f);
    const float brow = scarf ? 0.011f : 0.022f;
    Shape side = Drawn(Plate({{0.036f, 0.068f},
                              {0.08f, 0.074f},
                              {0.118f, 0.058f},
                              {0.116f, 0.058f + brow / 2},
                              {0.08f, 0.074f + brow},
                              {0.038f, 0.068f + brow}},
                             look.HairColor.Shaded(0.85f)),
                       0.5f);
    // The flush of the cheek lies on the lowest layer here and is left out under any beard.
    if (look.Beard == Whiskers::None) side += Drawn(sculptor.Spot({0.118f, -0.062f}, {0.03f, 0.02f}, flushed), -0.5f);
    // No ears under a scarf, since they would stick out through the cloth.
    if (!scarf) side += sculptor.Blob({0.028f, 0.046f, 0.032f}).Colored(look.Skin).At({0.206f, -0.015f, 0});
    // The nose shrinks to 0.72 for a scarf wearer or anyone below size 0.9, so its radius of 0.032
    // becomes 0.023.
    Shape nose = sculptor.Blob(Vec3(0.032f, 0.032f, 0.04f) * (scarf || look.Size < 0.9f ? 0.72f : 1));
    return side.Mirrored() + Smile(look) +
           nose.Colored(engine::Lerp(look.Skin, flushed, 0.5f)).At(OnFace({0, -0.036f}, 0.004f));
}

Shape FacialHair(const Look& look, const Sculptor& sculptor) {
    if (look.Beard == Whiskers::None) return {};
    // Half a moustache, starting at x = 0 so that the mirrored half joins it. Stubble and a full
    // beard get the plain kind as well, since only `Handlebar` is singled out.
    Shape hair =
        look.Beard == Whiskers::Handlebar
            ? Tube({OnFace({0, -0.072f}, 0.012f), OnFace({0.05f, -0.088f}, 0.016f), OnFace({0.1f, -0.082f}, 0.022f),
                    OnFace({0.13f, -0.045f}, 0.03f)},
                   {0.016f, 0.028f, 0.018f, 0.004f}, 5)
            : Tube({OnFace({0, -0.072f}, 0.008f), OnFace({0.04f, -0.077f}, 0.01f), OnFace({0.078f, -0.096f}, 0.008f)},
                   {0.014f, 0.02f, 0.007f}, 5);
    hair.Smooth(80).Mirrored().Colored(look.HairColor);
    if (look.Beard == Whiskers::Stubble || look.Beard == Whiskers::Beard) {
        const bool full = look.Beard == Whiskers::Beard;
        // A shell flipped upside down, so its hem is measured up from below the chin. At the front
        // it climbs 50 degrees and leaves the mouth free; at 80 degrees to the side it climbs 92,
        // just above the middle of the head, as sideburns; towards the nape it drops to 10.
        // Stubble is the same shell, thinner and with only 30 percent of the hair's colour.
        hair += sculptor
                    .Shell(full ? 0.02f : 0.006f,
                           {{0, 50}, {20, 54}, {40, 66}, {60, 70}, {80, 92}, {100, 80}, {120, 30}, {180, 10}})
                    .Scaled({1, -1, 1})
                    .Colored(full ? look.HairColor : engine::Lerp(look.Skin, look.HairColor, 0.3f));
        if (full) hair += sculptor.Blob({0.11f, 0.07f, 0.08f}).Colored(look.HairColor).At({0, -0.2f, 0.105f});
    }
    return hair;
}

Shape Spectacles(const Look& look, int sides) {
    if (look.Eyewear == Glasses::None) return {};
    const bool dark = look.Eyewear == Glasses::Dark;
    Shape side =
        dark ? Extrude({{-0.058f, 0.042f}, {0.062f, 0.046f}, {0.058f, -0.02f}, {0.02f, -0.046f}, {-0.04f, -0.04f}},
                       0.012f)
                   .Glossy()
             : Torus(0.056f, 0.007f, sides, 3).Turned({90, 0, 0});
    // Turns and places the lens alone. It has to come before the temple and the bridge are added,
    // because these are already given in the head's space and would be moved along.
    side.Turned({0, 16, 0}).At({0.076f, 0.004f, 0.202f});
    side += Tube({{0.13f, 0.02f, 0.185f}, {0.195f, 0.025f, 0.1f}, {0.214f, 0.025f, 0}}, 0.007f, 3);
    // Half the bridge, from the middle to the lens; the mirroring completes it.
    side += Rod({0, 0.025f, 0.215f}, {0.026f, 0.02f, 0.215f}, 0.007f, 3);
    return side.Mirrored().Colored(dark ? Rgb(0x1B2030) : Rgb(0x5A3A22));
}

/// The scarf frames the face, with a little hair showing, and is knotted under the chin.
Shape Headscarf(const Look& look, const Sculptor& sculptor) {
    const Color cloth = look.HeadwearColor;
    // The shell is tipped back by 90 degrees, so its crown is at the back of the head and its hem
    // becomes the opening around the face. A hem of 122 leaves 180 - 122 = 58 degrees open above
    // the nose, and 116 leaves 64 below it.
    Shape scarf = sculptor.Shell(0.036f, {{0, 122}, {90, 118}, {180, 116}})
                      .Turned({-90, 0, 0})
                      .Scaled({1, 1.06f, 1})
                      .Colored(cloth);
    scarf += sculptor.Turned({{0.2f, -0.31f}, {0.175f, -0.22f}, {0.13f, -0.12f}})
                 .Scaled({1, 1, 0.85f})
                 .At({0, 0, -0.025f})
                 .Colored(cloth);
    if (sculptor.IsFar()) return scarf;
    // Of this thin layer of hair only the front is kept; the rest would be hidden under the cloth.
    scarf += sculptor.Shell(0.013f, {{0, 42}, {30, 58}, {60, 84}, {90, 80}, {180, 10}})
                 .WithoutWhere([](Vec3 centre, Vec3) { return centre.z < 0.06f; })
                 .Colored(look.HairColor);
    scarf += sculptor.Blob({0.035f, 0.085f, 0.018f})
                 .Turned({-16, 0, 22})
                 .At({0.035f, -0.3f, 0.15f})
                 .Colored(cloth.Shaded(0.9f))
                 .Mirrored();
    for (int i = 0; i < 14; ++i) {
        // Scatters the dots over the back: `i % 4` puts them 35, 65, 95 or 125 degrees below the
        // crown, while `around` goes from 105 to 255 with its middle at the nape.
        const Vec3 outwards = Direction(35 + 30 * static_cast<float>(i % 4), 105 + 150 * static_cast<float>(i) / 13);
        scarf += Plate(Ellipse({0.02f, 0.02f}, 5), look.Accent)
                     .Rotated(engine::LookRotation(-outwards))
                     .At(outwards * (kHeadRadii + 0.037f) * Vec3(1, 1.03f, 1.05f));
    }
    return scarf;
}

// Splits the hair in two. What lies close to the skull goes into the head and stays on under a
// helmet; raised tufts go into the headwear and vanish with it. A case that ends in `break` still
// gets the common cap of hair after the switch, while one that ends in `return` has brought its
// own covering.
void AddHair(HeadShapes& head, const Look& look, const Sculptor& sculptor) {
    // Low on the forehead at 52, down in front of the ear at 98, up over it at 84 and down to the
    // nape at 130.
    const Hem hairline = {{0, 52}, {40, 54}, {60, 66}, {80, 98}, {100, 84}, {125, 116}, {180, 130}};
    const auto tuft = [&](Vec3 radii, Vec3 turn, Vec3 at) {
        // No tufts under a hat, where they would stick through, nor on the far head.
        if (!sculptor.IsFar() && look.Headwear == Hat::None)
            head.Headwear += sculptor.Blob(radii).Turned(turn).At(at).Colored(look.HairColor);
    };
    switch (look.Hairdo) {
        case Hair::Headscarf: head.Head += Headscarf(look, sculptor); return;
        case Hair::Balding:
            // Starts 52 degrees below the crown and has no height at the front, which leaves the
            // top bare. The filter then removes what remains of the edge across the forehead.
            head.Head += sculptor.Shell(0.03f, {{0, 0}, {55, 0}, {75, 96}, {100, 90}, {125, 116}, {180, 128}}, 52)
                             .WithoutWhere([](Vec3 c, Vec3) { return c.z > 0.085f; })
                             .Colored(look.HairColor);
            return;
        case Hair::Shaved:
            head.Head += sculptor.Shell(0.014f, hairline).Colored(engine::Lerp(look.Skin, look.HairColor, 0.7f));
            return;
        case Hair::Short:
            tuft({0.13f, 0.055f, 0.09f}, {28, 0, -14}, {0.04f, 0.17f, 0.11f});
            tuft({0.07f, 0.045f, 0.08f}, {28, 0, 35}, {-0.11f, 0.15f, 0.08f});
            break;
        case Hair::Quiff:
            // Three tufts side by side. The outer ones are turned by 0.08 * 120 = 9.6 degrees to
            // their own side and sit 0.028 lower than the middle one.
            for (const float x : {-0.08f, 0.0f, 0.08f})
                tuft({0.07f, 0.065f, 0.15f}, {-14, x * 120, 0}, {x, 0.205f - std::abs(x) * 0.35f, 0.07f});
            break;
        case Hair::Curly:
            // Five curls ring the crown at steps of 72 degrees. The other four sit lower, at 60 *
            // i - 210, which gives 90, 150, 210 and 270 degrees: sides and back, with the face
            // left free.
            for (int i = 0; i < 9; ++i)
                tuft(Vec3(0.095f), {},
                     Direction(i < 5 ? 32 : 70,
                               i < 5 ? 72.0f * static_cast<float>(i) : 60.0f * static_cast<float>(i) - 210) *
                         0.185f);
            break;
        case Hair::Shaggy:
            head.Head +=
                sculptor.Shell(0.028f, {{0, 62}, {30, 56}, {60, 78}, {85, 118}, {180, 138}}).Colored(look.HairColor);
            tuft({0.03f, 0.06f, 0.03f}, {-20, 0, 20}, {0, 0.25f, -0.04f});
            return;
    }
    head.Head += sculptor.Shell(0.024f, hairline).Colored(look.HairColor);
    // Locks at the nape break the outline of the head that the player follows all day.
    if (sculptor.IsFine() && look.Headwear == Hat::None) {
        // Each lock is placed at the front and then swung around the head's axis, so the second
        // turn must come after the move. The angles are even on both sides of 180, the middle of
        // the nape.
        for (const float around : {128.0f, 154.0f, 180.0f, 206.0f, 232.0f}) {
            head.Head += Ball({0.06f, 0.11f, 0.035f}, 6, 4)
                             .Smooth(100)
                             .Colored(look.HairColor)
                             .Turned({14, 0, 0})
                             .At({0, -0.05f, 0.195f})
                             .Turned({0, around, 0});
        }
    }
}

// Hats are built around the head's centre and coloured by `HeadwearColor`, with `Accent` for most
// of the trimmings. The result goes into the headwear, so that a helmet can hide it whole.
Shape HatShape(const Look& look, const Sculptor& sculptor) {
    const Color cloth = look.HeadwearColor;
    // Its callers pass 0.034 or more, which keeps the cloth outside the thickest layer of hair at
    // 0.028.
    const auto dome = [&](float thickness) {
        return sculptor.Shell(thickness, {{0, 60}, {90, 72}, {180, 88}}).Colored(cloth);
    };
    const auto peak = [&](float length, Color color) {
        return sculptor.Blob({0.16f, 0.018f, length}).Colored(color).Turned({8, 0, 0}).At({0, 0.125f, 0.19f});
    };
    const auto band = [&](float radius, float from, float to, Color color) {
        return sculptor.Turned({{radius, from}, {radius - 0.003f, to}}).Colored(color);
    };
    switch (look.Headwear) {
        case Hat::None: return {};
        case Hat::Cap:
            return dome(0.038f) + peak(0.16f, look.Accent) +
                   sculptor.Blob(Vec3(0.022f)).Colored(look.Accent).At({0, 0.25f, 0});
        case Hat::CapBackwards:
            // Only the peak is turned to the back; the dome keeps its higher edge over the
            // forehead.
            return dome(0.038f) + peak(0.16f, look.Accent).At({0, -0.085f, 0.04f}).Turned({0, 180, 0});
        case Hat::FlatCap:
            return dome(0.034f) + peak(0.1f, cloth.Shaded(0.8f)) +
                   sculptor.Turned({{0, -0.05f}, {0.2f, -0.04f}, {0.232f, 0}, {0.17f, 0.06f}, {0, 0.08f}})
                       .Scaled({1, 1, 1.1f})
                       .Turned({4, 0, 0})
                       .At({0, 0.175f, 0.025f})
                       .Colored(cloth);
        case Hat::Fedora:
            // The outline starts at the axis, runs out along the underside of the brim and returns
            // over the crown. Its last point is lower than the one before, which makes the dent in
            // the top.
            return (sculptor
                        .Turned({{0, 0},
                                 {0.31f, 0.012f},
                                 {0.31f, 0.028f},
                                 {0.2f, 0.025f},
                                 {0.175f, 0.17f},
                                 {0.11f, 0.19f},
                                 {0, 0.16f}})
                        .Colored(cloth) +
                    band(0.204f, 0.025f, 0.07f, look.Accent))
                .Turned({-10, 0, 5})
                .At({0, 0.1f, -0.005f});
        case Hat::Beanie:
            return dome(0.04f).Scaled({1, 1.2f, 1}) +
                   sculptor.Blob(Vec3(0.05f)).Colored(kCream).At({0, 0.32f, -0.02f}) +
                   Torus(0.212f, 0.036f, 12, 4)
                       .Smooth(95)
                       .Colored(cloth.Shaded(0.82f))
                       .Turned({-14, 0, 0})
                       .At({0, 0.085f, -0.015f});
        case Hat::Peaked:
            return peak(0.11f, kRubber).Glossy(0.6f) +
                   (sculptor.Turned({{0.2f, 0.05f}, {0.265f, 0.13f}, {0.25f, 0.155f}, {0, 0.18f}}).Colored(cloth) +
                    band(0.212f, -0.01f, 0.06f, look.Trousers) +
                    sculptor.Blob({0.035f, 0.04f, 0.015f}).Colored(kGold).Glossy().At({0, 0.075f, 0.232f}))
                       .Turned({-10, 0, 0})
                       .At({0, 0.095f, 0});
        case Hat::HardHat:
            return (sculptor.Turned({{0, 0},
                                     {0.27f, 0},
                                     {0.27f, 0.015f},
                                     {0.225f, 0.03f},
                                     {0.2f, 0.12f},
                                     {0.12f, 0.185f},
                                     {0, 0.2f}}) +
                    Ball({0.035f, 0.135f, 0.215f}, 4, 8).At({0, 0.08f, 0}).WithoutWhere([](Vec3 c, Vec3) {
                        // Cuts away the lower part of the ridge, which would lie inside the shell
                        // or below its brim.
                        return c.y < 0.02f;
                    }))
                .Colored(cloth)
                .Glossy(0.5f)
                .Turned({-10, 0, 0})
                .At({0, 0.085f, 0});
        case Hat::Pointed:
            return (sculptor.Turned({{0.21f, 0}, {0.15f, 0.17f}, {0, 0.44f}}).Colored(cloth) +
                    Torus(0.205f, 0.028f, 12, 4).Smooth(95).Colored(look.Accent) +
                    sculptor.Blob(Vec3(0.045f)).Colored(look.Accent).At({0, 0.44f, 0}))
                .Turned({-14, 0, 0})
                .At({0, 0.1f, -0.015f});
    }
    return {};
}

}  // namespace

// The order of the steps matters: the skull is cut before anything is added to it, the glow is set
// once the face is complete, and the hair comes last.
HeadShapes ModelHead(const Look& look, Finish finish) {
    const Sculptor sculptor(finish);
    HeadShapes head{sculptor.Skull().Colored(look.Skin), HatShape(look, sculptor)};
    // Drops the parts of the skull that hair or a scarf will cover, at the crown and the back. A
    // balding head shows its crown and keeps them. The test looks only at positions, so after
    // `AddHair` it would cut away the hair too.
    if (look.Hairdo != Hair::Balding && !sculptor.IsFar()) {
        head.Head.WithoutWhere(
            [](Vec3 centre, Vec3) { return centre.y > 0.185f || (centre.y > -0.05f && centre.z < -0.11f); });
    }
    // Dark glasses hide the eyes, so none are made. The far head has no glasses at all and needs
    // its eyes in any case.
    if (look.Eyewear != Glasses::Dark || sculptor.IsFar()) head.Eyes = Eyes(look, sculptor);
    if (!sculptor.IsFar())
        head.Head +=
            Features(look, sculptor) + FacialHair(look, sculptor) + Spectacles(look, sculptor.IsFine() ? 14 : 8);
    // Skin keeps some of its warmth in the shade, where a face would otherwise turn grey.
    head.Head.Edited([](engine::Vertex& vertex) { vertex.Glow = std::max<std::uint8_t>(vertex.Glow, 60); });
    // Added after the glow has been raised, so hair and scarf stay as dark in the shade as they
    // are, while the skin, the face and the beard keep the glow.
    AddHair(head, look, sculptor);
    return head;
}

// A shell in the shape of a helmet with a chequered stripe over the top, a peak and a knob on
// either side. It does not depend on a look, so one shape fits all heads and is scaled by where it
// is placed, not here.
Shape HelmetShape() {
    const Sculptor sculptor(Finish::Hero);
    // Stays high over the face at 60 and comes down to 122 at the sides, which covers the ears.
    const Hem hem = {{0, 60}, {40, 62}, {60, 80}, {80, 122}, {120, 124}, {180, 118}};
    // The stripe lies 0.004 above the shell's 0.062, enough to keep the two surfaces from
    // flickering through each other.
    const Vec3 radii = kHeadRadii + 0.066f;
    Shape helmet = sculptor.Shell(0.062f, hem).Colored(kGold);
    // Ten rows of 17 degrees, from -112 at the back over the crown to 58, just short of the hem at
    // 60. A negative angle in `Direction` tips towards the back.
    for (float angle = -112; angle < 58; angle += 17) {
        const auto corner = [&](float x, float down) { return Direction(down, 0) * radii + Vec3(x, 0, 0); };
        const bool odd = static_cast<int>((angle + 112) / 17) % 2 == 1;
        for (const float x : {-0.06f, 0.0f}) {
            // The colour changes with the row and with the side: navy falls on the left column (x
            // below 0) in odd rows and on the right one in even rows.
            helmet.Face(
                {corner(x, angle), corner(x, angle + 17), corner(x + 0.06f, angle + 17), corner(x + 0.06f, angle)},
                odd == (x < 0) ? kNavy : kChalk);
        }
    }
    helmet += sculptor.Blob({0.19f, 0.016f, 0.13f}).Colored(kNavy).Turned({-6, 0, 0}).At({0, 0.14f, 0.21f});
    helmet += sculptor.Blob({0.02f, 0.05f, 0.05f}).Colored(kNavy).At({0.265f, 0, 0}).Mirrored();
    return helmet.Glossy(0.6f);
}

}  // namespace game::art
