/*
 * Builds the patrol's guns, the fire and smoke of a shot, a wreck's smoke and the arrow over a
 * suspect car, each into a node that the caller hands over. The guns are put together from small
 * part builders that share one frame, with +z towards the muzzle and +y up. Their lengths and
 * muzzle positions stand in tables kept by hand, so a change to a shape must be carried over
 * there. A muzzle flash is built once and then fired through `Flash`, shot by shot.
 */
#include "art/props/police.h"

#include "art/kit/kit.h"
#include "engine/animation/motions.h"
#include "engine/render/effects.h"
#include "foundation/data/enum_names.h"

namespace game::art {
namespace {

constexpr Color kGunMetal = Rgb(0x2C3038);
constexpr Color kBlued = Rgb(0x3E4756);
constexpr Color kPolymer = Rgb(0x1F2226);
constexpr Color kWalnut = Rgb(0x7A4424);

/// A bar along z, from `back` to `front`.
Shape Barrel(float back, float front, float radius, float y, Color color) {
    return std::move(Rod({0, y, back}, {0, y, front}, radius, 10).Colored(color).Glossy(0.6f));
}

/// A grip that hangs from `top`, raked back.
Shape Grip(Vec3 top, Vec3 size, float rake, Color color) {
    // The box first drops by half its height, so that the turn pivots on the middle of its top,
    // which then lands on `top` whatever the rake.
    return std::move(Box(size, 0.01f).At({0, -size.y / 2, 0}).Turned({-rake, 0, 0}).At(top).Colored(color));
}

// The torus is made lying flat around y. The quarter turn about z lays its axis along x, so that
// the ring shows from the gun's side.
Shape TriggerGuard(Vec3 centre, float radius) {
    return std::move(Torus(radius, 0.006f, 10, 4).Turned({0, 0, 90}).Colored(kGunMetal).At(centre));
}

Shape Pistol() {
    Shape gun = Box({0.032f, 0.035f, 0.2f}, 0.006f).Colored(kBlued).Glossy(0.5f).At({0, 0.018f, 0.02f});
    gun += Box({0.034f, 0.006f, 0.16f}).Colored(kGunMetal).At({0, 0.038f, 0.02f});
    gun += Box({0.028f, 0.02f, 0.14f}).Colored(kPolymer).At({0, -0.01f, 0.03f});
    gun += Barrel(0.1f, 0.125f, 0.008f, 0.018f, kRubber);
    gun += Grip({0, 0, -0.05f}, {0.03f, 0.11f, 0.045f}, 14, kPolymer);
    gun += TriggerGuard({0, -0.028f, 0.005f}, 0.02f);
    gun += Box({0.006f, 0.008f, 0.006f}).Colored(kChalk).At({0, 0.042f, 0.11f});
    return gun;
}

Shape Shotgun() {
    Shape gun = Barrel(-0.05f, 0.55f, 0.014f, 0.03f, kBlued);
    gun += Barrel(-0.05f, 0.48f, 0.012f, 0.0f, kGunMetal);
    gun += Box({0.042f, 0.05f, 0.2f}, 0.01f).Colored(kBlued).Glossy(0.5f).At({0, 0.018f, -0.12f});
    gun += Box({0.05f, 0.045f, 0.14f}, 0.012f).Colored(kWalnut).At({0, -0.005f, 0.25f});
    // The sections grow while their middles sink, so the top stays nearly level (0.035, 0.02,
    // 0.015) and the underside drops from -0.015 to -0.105. The first one starts at the back of
    // the blued body, z = -0.22, to leave no gap.
    gun += Loft({RingZ(Rectangle({0.036f, 0.05f}, 0.008f), {0, 0.01f, -0.22f}),
                 RingZ(Rectangle({0.04f, 0.1f}, 0.01f), {0, -0.03f, -0.45f}),
                 RingZ(Rectangle({0.042f, 0.12f}, 0.01f), {0, -0.045f, -0.52f})})
               .Colored(kWalnut);
    gun += Grip({0, -0.01f, -0.2f}, {0.03f, 0.08f, 0.04f}, 30, kWalnut);
    gun += TriggerGuard({0, -0.015f, -0.14f}, 0.022f);
    gun += Box({0.008f, 0.01f, 0.008f}).Colored(kGold).At({0, 0.05f, 0.54f});
    return gun;
}

Shape Rifle() {
    Shape gun = Barrel(0.12f, 0.42f, 0.011f, 0.03f, kGunMetal);
    gun += Rod({0, 0.03f, 0.42f}, {0, 0.03f, 0.46f}, 0.016f, 8).Colored(kRubber);
    gun += Box({0.05f, 0.07f, 0.34f}, 0.01f).Colored(kBlued).Glossy(0.4f).At({0, 0.02f, -0.03f});
    gun += Box({0.052f, 0.05f, 0.16f}, 0.012f).Colored(kPolymer).At({0, 0.02f, 0.2f});
    gun += Tube(Curved({{0, -0.01f, 0.04f}, {0, -0.1f, 0.05f}, {0, -0.17f, 0.09f}}), 0.018f, 6).Colored(kPolymer);
    gun += Box({0.012f, 0.035f, 0.16f}).Colored(kGunMetal).At({0, 0.07f, -0.02f});
    gun += Box({0.01f, 0.03f, 0.01f}).Colored(kGunMetal).At({0, 0.065f, 0.28f});
    gun += Loft({RingZ(Rectangle({0.04f, 0.06f}, 0.008f), {0, 0.02f, -0.2f}),
                 RingZ(Rectangle({0.04f, 0.09f}, 0.01f), {0, 0.0f, -0.38f}),
                 RingZ(Rectangle({0.044f, 0.11f}, 0.01f), {0, -0.01f, -0.44f})})
               .Colored(kPolymer);
    gun += Grip({0, -0.015f, -0.12f}, {0.032f, 0.09f, 0.04f}, 18, kPolymer);
    gun += TriggerGuard({0, -0.02f, -0.07f}, 0.022f);
    return gun;
}

// Both tables are indexed by the enum's value, so they must keep its order, and a new model needs
// an entry in each. The muzzles repeat the front ends of the shapes above; the rifle's 0.46 is the
// end of its rubber tip, not of its barrel at 0.42.
constexpr float kLengths[] = {0.25f, 1.08f, 0.92f};
constexpr float kMuzzles[] = {0.125f, 0.55f, 0.46f};

}  // namespace

float BuildGun(Node& node, GunModel model) {
    AddModel(node, "guns/" + NameOf(model), [model] {
        switch (model) {
            case GunModel::Pistol: return Pistol();
            case GunModel::Shotgun: return Shotgun();
            case GunModel::Rifle: break;
        }
        return Rifle();
    });
    return kLengths[ToInt(model)];
}

float MuzzleZ(GunModel model) { return kMuzzles[ToInt(model)]; }

// Neither style sets a burst or a rate, since `Flash` asks for the particles. The fire lives for
// 0.13 at most and the smoke for at least 0.35, so a wisp is left when the flame is gone.
MuzzleFlash BuildMuzzleFlash(Node& node) {
    // The smoke first, so that the fire is drawn over it.
    auto& smoke =
        node.Add<engine::Particles>(engine::ParticleStyle{.Colors = {Rgb(0xD8D4CC, 0.5f), Rgb(0xA9A6A0, 0.4f)},
                                                          .Life = {0.35f, 0.6f},
                                                          .Speed = {0.6f, 1.4f},
                                                          .Size = {0.14f, 0.24f},
                                                          .Growth = 3,
                                                          .Direction = engine::kForward,
                                                          .Spread = 25,
                                                          .Gravity = {0, 0.8f, 0},
                                                          .FollowsNode = true});
    auto& fire =
        node.Add<engine::Particles>(engine::ParticleStyle{.Picture = "theme/star",
                                                          .Blend = engine::Blending::Additive,
                                                          .Colors = {Rgb(0xFFF4C8), Rgb(0xFFC21A), Rgb(0xFF8A1A)},
                                                          .Life = {0.07f, 0.13f},
                                                          .Speed = {2, 5},
                                                          .Size = {0.45f, 0.8f},
                                                          .Growth = 0.5f,
                                                          .Direction = engine::kForward,
                                                          .Spread = 22,
                                                          .Spin = 900,
                                                          .FollowsNode = true});
    // `Fire` comes first in the struct, the reverse of the order of creation. Both have the same
    // type, so a swap here would still compile.
    return {fire, smoke};
}

void MuzzleFlash::Flash() const {
    Fire.Emit(9);
    Smoke.Emit(3);
}

// The burst gives the smoke body at once and the rate keeps it up: with a mean life of 2.1, about
// 16 * 2.1 = 34 puffs are out at a time. Gravity points up and towards +x, so they gain speed as
// they rise and drift to one side.
void BuildWreckSmoke(Node& node) {
    node.Add<engine::Particles>(
        engine::ParticleStyle{.Colors = {Rgb(0x3A3A3E, 0.75f), Rgb(0x55555A, 0.65f), Rgb(0x6E6C6A, 0.55f)},
                              .Burst = 12,
                              .Rate = 16,
                              .Life = {1.6f, 2.6f},
                              .Speed = {1.6f, 2.8f},
                              .Size = {0.45f, 0.7f},
                              .Growth = 4,
                              .Spread = 14,
                              .Area = {0.6f, 0.1f, 0.6f},
                              .Gravity = {0.4f, 0.6f, 0},
                              .Spin = 40,
                              .FollowsNode = true});
}

}  // namespace game::art

namespace game::art {

void BuildSuspectMark(Node& node, bool fleeing) {
    const Color ink = fleeing ? kRed : kGold;
    Node& arrow = node.AddChild("Arrow");
    AddModel(arrow, fleeing ? "police/chase mark" : "police/check mark", [ink, fleeing] {
        // The half turn about x tips the cone over, and the lift by its own height of 0.6 brings
        // the point down to the origin. Cone and shaft have four sides each and share the 45
        // degree turn, so that their faces line up.
        Shape mark = Cone(0.42f, 0, 0.6f, 4).Turned({180, 45, 0}).At({0, 0.6f, 0}).Colored(ink).Glowing(0.6f);
        mark += Cylinder(0.16f, 0.5f, 4).Turned({0, 45, 0}).At({0, 0.6f, 0}).Colored(ink).Glowing(0.6f);
        if (!fleeing) mark += Ball(0.17f, 8, 4).At({0, 1.45f, 0}).Colored(kCream).Glowing(0.4f);
        return mark;
    });
    // The bob moves the child and the spin turns its parent, so the two motions never work on the
    // same node.
    engine::AddBob(arrow, {0, 0.35f, 0}, 0.9f);
    engine::AddSpin(node, kUp, 3);
}

}  // namespace game::art
