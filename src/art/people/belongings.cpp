/*
 * Builds the mesh of the one thing a figure holds. PropShape picks it by look.Holds and assembles
 * it from simple solids, with Luggage giving the bags and boxes a body and a handle. The props are
 * modelled around a palm at the origin, so the caller just has to move the result to the hand.
 */
#include "art/people/belongings.h"

#include "art/kit/kit.h"

namespace game::art {
namespace {

/// Something of that size that hangs from the hand by a handle.
Shape Luggage(Vec3 size, Color color, float drop = 0.06f) {
    // The handle's grip crosses the origin and its ends meet the lid at y = -drop, a quarter of
    // the depth either way from the middle. The briefcase, 0.27 high with a drop of 0.06, thus
    // spans -0.06 to -0.33; details added to a bag have to be placed by these heights.
    const float reach = size.z * 0.25f;
    return ExtrudeSide(Rectangle({size.z, size.y}, 0.03f), size.x).Colored(color).At({0, -drop - size.y / 2, 0}) +
           Tube({{0, -drop, -reach}, {0, 0, -0.03f}, {0, 0, 0.03f}, {0, -drop, reach}}, 0.012f, 3)
               .Colored(color.Shaded(0.6f));
}

Shape Tambourine() {
    // Modelled lying flat, and coloured before it is turned upright, because the choice between
    // cream and green reads the y of the normal.
    Shape drum = Lathe({{0, 0.025f}, {0.15f, 0.025f}, {0.15f, -0.025f}, {0, -0.02f}}, 10)
                     .TwoSided()
                     .ColoredBy([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.5f ? kCream : kGreen; });
    drum += Cylinder(0.03f, 0.02f, 5).Colored(kGold).Glossy().At({0.15f, -0.01f, 0}).Around(kUp, 5);
    return drum.Turned({90, 0, 0}).At({0, -0.15f, 0});
}

}  // namespace

// A new Prop without a case ends up at the empty shape below the switch.
Shape PropShape(const Look& look) {
    switch (look.Holds) {
        case Prop::None: return {};
        case Prop::Cane:
            return Tube({{0, -0.02f, -0.08f},
                         {0, 0.02f, -0.03f},
                         {0, 0.01f, 0.04f},
                         {0, -0.08f, 0.06f},
                         {0.03f, -0.66f, -0.1f}},
                        0.018f, 4)
                .Smooth(95)
                .Colored(kWood);
        case Prop::Basket:
            return Luggage({0.17f, 0.24f, 0.3f}, kRed, 0.12f) +
                   Lump({0.06f, 0.12f, 0.07f}, 3).Colored(Rgb(0x58B032)).At({0, -0.09f, -0.1f}) +
                   Ball(0.055f, 5, 3).Smooth(85).Colored(kOrange).At({0, -0.11f, 0.02f}).Repeated(2, {0, 0, 0.08f});
        case Prop::Bread:
            return (ExtrudeSide({{0, 0.08f},
                                 {0.1f, -0.04f},
                                 {0.16f, -0.46f},
                                 {0.02f, -0.52f},
                                 {-0.15f, -0.47f},
                                 {-0.09f, -0.04f}},
                                0.035f, 0.012f)
                        .Colored(Rgb(0xDDA252)) +
                    Box({0.04f, 0.025f, 0.03f})
                        .Colored(Rgb(0xA96A2C))
                        .At({0, -0.16f, -0.04f})
                        .Repeated(2, {0, -0.05f, 0.08f})
                        .Repeated(3, {0, -0.11f, 0}))
                .Turned({0, -55, 0});
        case Prop::Briefcase:
            return Luggage({0.09f, 0.27f, 0.38f}, kLeather) +
                   Box({0.1f, 0.04f, 0.05f}).Colored(kGold).Glossy().At({0, -0.12f, 0});
        case Prop::Handbag:
            return Luggage({0.1f, 0.18f, 0.25f}, look.Accent, 0.12f) +
                   Box({0.11f, 0.035f, 0.04f}).Colored(kGold).Glossy().At({0, -0.18f, 0});
        case Prop::GymBag:
            return Luggage({0.2f, 0.22f, 0.46f}, kNavy, 0.1f) +
                   Box({0.21f, 0.23f, 0.04f}).Colored(look.Accent).At({0, -0.21f, -0.12f}).Repeated(2, {0, 0, 0.24f});
        case Prop::Toolbox:
            // The steel strip is 0.006 larger than the box both ways, so it stands out by 0.003 on
            // each side instead of flickering in the same plane.
            return Luggage({0.15f, 0.17f, 0.38f}, kRed) +
                   Box({0.156f, 0.02f, 0.386f}).Colored(kSteel).At({0, -0.115f, 0});
        case Prop::Book:
            return (Box({0.05f, 0.2f, 0.27f}).Colored(look.Accent) +
                    Box({0.035f, 0.195f, 0.275f}).Colored(kChalk).At({0, 0.006f, 0}))
                .At({0.01f, -0.07f, 0});
        case Prop::Bowl:
            // Turned to open forwards while the hand hangs, so that it opens upwards once the
            // forearm is raised to level.
            return Lathe({{0, 0}, {0.07f, 0}, {0.125f, 0.08f}, {0.11f, 0.08f}, {0, 0.03f}}, 8)
                .Smooth(50)
                .Colored(Rgb(0xD08A48))
                .Glossy(0.6f)
                .Turned({90, 0, 0})
                .At({0, -0.03f, 0.03f});
        case Prop::Paddle:
            // The layers of the disc get thicker, 0.02, 0.028 and 0.036, so that each shows on
            // both faces.
            return Rod({0, 0.05f, 0}, {0, -0.16f, 0}, 0.016f, 4).Colored(kRubber) +
                   (Extrude(Ellipse({0.13f, 0.13f}, 10), 0.02f).Colored(kChalk) +
                    Extrude(Ellipse({0.105f, 0.105f}, 10), 0.028f).Colored(kRed) +
                    Box({0.15f, 0.04f, 0.036f}).Colored(kChalk))
                       .Glowing(0.3f)
                       .At({0, -0.27f, 0});
        case Prop::Tambourine: return Tambourine();
    }
    return {};
}

}  // namespace game::art
