/*
 * Builds the things a rider meets on the road, as shapes put together from simple solids and hung
 * on nodes. An obstacle type is looked up in a table that gives its shape function, its box and
 * how far it is thrown, and its nodes, shadow and animation are made from that row. Speed bumps,
 * ramps, arrow pads and road works have builders of their own, which add a named model and return
 * a size.
 */
#include "art/props/hazards.h"

#include <cmath>
#include <stdexcept>

#include "art/city/street.h"
#include "art/props/road_marks.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"
#include "foundation/data/enum_names.h"

namespace game::art {

using engine::Clip;
using engine::Ease;

namespace {

// Six heights make five bands, red where `i` is odd, so the cone starts and ends in red. The last
// ring runs in to the axis at one height and closes the top.
Shape TrafficCone() {
    constexpr Color kConeRed = Rgb(0xF5481E);
    constexpr std::array kBands{0.07f, 0.32f, 0.52f, 0.68f, 0.82f, 1.05f};
    const auto rim = [](float y) { return Vec2(0.34f - y * 0.27f, y); };
    Shape cone = Block({0.78f, 0.08f, 0.78f}, 0.03f).Colored(kConeRed.Shaded(0.75f));
    for (std::size_t i = 1; i < kBands.size(); ++i) {
        cone += Lathe({rim(kBands[i - 1]), rim(kBands[i])}, 10).Colored(i % 2 ? kConeRed : kChalk);
    }
    cone += Lathe({rim(kBands.back()), {0, kBands.back()}}, 10).Colored(kCharcoal);
    return std::move(cone.Glowing(0.3f));
}

Shape StripedBoard(Vec2 size, int stripes) {
    return Box({size, 0.06f}).Colored(kChalk) + WarningStripes(size, stripes).At({0, 0, -0.04f}).Around(kUp, 2);
}

// One pair of legs is built at x 0.85 and mirrored; the boards come after `Mirrored` as they
// already span both sides. The front leg leans through z 0.004 at height 1.08 and z -0.18 at
// height 0.52, so each board sits about 0.08 in front of it.
Shape Barricade() {
    Shape side = Beam({0.85f, 0, -0.35f}, {0.85f, 1.25f, 0.06f}, Vec2(0.08f)) +
                 Beam({0.85f, 0, 0.45f}, {0.85f, 1.25f, 0.06f}, Vec2(0.08f));
    side.Colored(kIron);
    side += Ball({0.14f, 0.14f, 0.08f}, 6, 3).Colored(kAmberLamp).Glowing().At({0.85f, 1.42f, 0});
    return side.Mirrored() + StripedBoard({2.05f, 0.38f}, 7).At({0, 1.08f, -0.08f}) +
           StripedBoard({2.05f, 0.3f}, 7).At({0, 0.52f, -0.26f});
}

/// The big steel bin of every street corner, too full to shut.
Shape Bin() {
    Shape bin =
        Block({1.2f, 0.9f, 0.8f}, 0.06f).Tapered({1.16f, 1.16f}).Colored(Rgb(0xB4BEC6)).Glossy(0.3f).At({0, 0.2f, 0});
    bin.ShadedNearGround(1);
    bin += Box({1.5f, 0.1f, 1.02f}, 0.03f).Colored(kGreen).At({0, 1.1f, 0});
    bin += WarningStripes({1.14f, 0.3f}, 5).Turned({-4, 0, 0}).At({0, 0.76f, -0.455f});
    bin += Rod({0.42f, 0.11f, -0.28f}, {0.52f, 0.11f, -0.28f}, 0.11f)
               .Colored(kRubber)
               .Repeated(2, {0, 0, 0.56f})
               .Mirrored();
    bin += Lump({0.38f, 0.3f, 0.36f}, 1).Colored(kCharcoal).Glossy(0.3f).At({-0.3f, 1.22f, 0});
    bin += Lump({0.3f, 0.24f, 0.32f}, 2).Colored(Rgb(0x3F8FD6)).At({0.32f, 1.2f, -0.08f});
    return bin + Box({0.4f, 0.34f, 0.3f}).Colored(kCardboard).Turned({10, 25, 18}).At({0.12f, 1.36f, 0.2f});
}

Shape ConcreteBlock() {
    const Outline section{{-0.42f, 0},    {-0.42f, 0.18f}, {-0.18f, 0.42f}, {-0.14f, 1.05f},
                          {0.14f, 1.05f}, {0.18f, 0.42f},  {0.42f, 0.18f},  {0.42f, 0}};
    Shape block = ExtrudeSide(section, 2.1f, 0.04f).Without(-kUp).Colored(Rgb(0xD6D0C4)).ShadedNearGround(0.5f, 0.25f);
    // The turn of 3.6 degrees follows the upper face, which goes in by 0.04 over a rise of 0.63.
    // At height 0.73 that face is 0.160 from the middle, so 0.172 holds the stripes just clear of
    // it.
    block += WarningStripes({1.96f, 0.52f}, 6).Turned({3.6f, 0, 0}).At({0, 0.73f, -0.172f}).Around(kUp, 2);
    block += Torus(0.09f, 0.02f, 6, 3).Colored(kLeather).Turned({90, 0, 0}).At({0.6f, 1.07f, 0}).Mirrored();
    return block + Box({0.3f, 0.12f, 0.86f}).Colored(kRubber).At({0.5f, 0.06f, 0}).Mirrored();
}

Shape Pit() {
    // The wobble depends on the point's index alone, so the three outlines bulge and shrink at the
    // same points and stay nested. At the smallest factor of 0.9 the darkest one, moved by 0.22,
    // reaches 1.12 towards the rider, and the brown one 1.152.
    const auto ragged = [](Vec2 radii) {
        Outline rim = Ellipse(radii, 13);
        for (std::size_t i = 0; i < rim.size(); ++i) rim[i] *= 1 + 0.1f * std::sin(i * 2.7f);
        return rim;
    };
    Shape pit = OnRoad(ragged({1.05f, 1.5f}), Rgb(0xB8A68C));
    pit += OnRoad(ragged({0.88f, 1.28f}), Rgb(0x5C4434), 1);
    pit += OnRoad(ragged({0.78f, 1}), Rgb(0x17151A), 2).At({0, 0, -0.22f});
    int seed = 0;
    for (const Vec2& place : Ellipse({0.98f, 1.4f}, 7)) {
        const float size = 0.11f + ++seed % 3 * 0.035f;
        pit += Lump({size * 1.3f, size * 0.8f, size * 1.3f}, seed)
                   .Colored(seed % 2 ? kIron : kConcrete)
                   .At({place.x, 0.05f, place.y});
    }
    // Someone has stuck a stick with a rag into it, as a warning.
    pit += Rod({0.5f, 0, 0.7f}, {0.62f, 1.15f, 0.7f}, 0.03f, 4).Colored(kChalk);
    return pit + Plate({{0.62f, 1.15f}, {0.58f, 0.75f}, {0, 0.95f}}, kRed).TwoSided().Glowing(0.6f).At({0, 0, 0.7f});
}

// `Size` is the box handed to the caller, and half its height is the point the thing tumbles
// about. A `Flight` of 0 means that no flying state is made.
struct HazardKind {
    ObstacleType Type;
    Shape (*Build)();
    Vec3 Size;
    float Flight = 0;  ///< How far it is thrown.
};

// Rows are found by `Type`, so their order is free. The count must match the rows: one too many
// would leave an empty row with a null `Build`.
constexpr std::array<HazardKind, 5> kHazards{{{ObstacleType::Cone, TrafficCone, {0.8f, 1.05f, 0.8f}, 14},
                                              {ObstacleType::Barricade, Barricade, {2.05f, 1.3f, 0.8f}},
                                              {ObstacleType::Trash, Bin, {1.5f, 1.4f, 1}, 5},
                                              {ObstacleType::Beton, ConcreteBlock, {2.1f, 1.05f, 0.85f}},
                                              {ObstacleType::Pit, Pit, {1.8f, 0.5f, 2.4f}}}};

// The foot of the hump is 0.03 below the node, so it still meets a road that lies that much lower.
// The blocks sit at -2 to 2 block widths; `kBlocks` must stay odd, as its whole-number half would
// put an even row off centre.
Shape BumpPiece() {
    constexpr int kBlocks = 5;
    constexpr float kBlock = kLaneWidth / kBlocks;
    const Outline hump{{-0.6f, -0.03f}, {-0.28f, 0.15f}, {0.28f, 0.15f}, {0.6f, -0.03f}};
    Shape bump;
    for (int i = 0; i < kBlocks; ++i) {
        bump += ExtrudeSide(hump, kBlock).Colored(i % 2 ? kRubber : kGold).At({(i - kBlocks / 2) * kBlock, 0, 0});
    }
    return std::move(bump.Without(-kUp).Glowing(0.35f));
}

Shape BumpGap() {
    return std::move(
        OnRoad(Chevron(1.1f, 1.3f), Rgb(0x5BE07A)).At({0, 0, -0.6f}).Repeated(2, {0, 0, 1.2f}).Glowing(0.7f));
}

constexpr Vec3 kRampSize{2.2f, 1.1f, 4};

Shape Ramp() {
    const auto [width, height, length] = std::tuple(kRampSize.x, kRampSize.y, kRampSize.z);
    Shape ramp = ExtrudeSide({{0, 0}, {length, height}, {length, 0}}, width).Without(-kUp).Colored(Rgb(0x128F9A));
    ramp += Beam({width / 2, 0.03f, 0}, {width / 2, height + 0.03f, length}, {0.16f, 0.18f}).Colored(kGold).Mirrored();
    ramp += Rod({width / 2, 0, length}, {width / 2, height + 1.2f, length}, 0.035f, 4).Colored(kChalk).Mirrored();
    ramp += Plate({{0, 0}, {0.55f, -0.22f}, {0, -0.44f}}, kGold)
                .TwoSided()
                .At({width / 2, height + 1.2f, length})
                .Mirrored();
    // The chevrons are laid flat at z 0.9, 2.05 and 3.2 and then turned together about the ramp's
    // low edge, which brings them onto the slope. A rise of 1.1 over 4 needs about 15.4 degrees.
    // Turned before they are moved, they would tilt in place and leave the slope.
    ramp += OnRoad(Chevron(1.6f, 1.1f), kChalk)
                .At({0, 0, 0.9f})
                .Repeated(3, {0, 0, 1.15f})
                .Turned({-glm::degrees(std::atan2(height, length)), 0, 0});
    return std::move(ramp.Glowing(0.35f));
}

Shape RoadWorks() {
    Shape works = Barricade().At({0, 0, -1.1f});
    works += Lump({0.95f, 0.85f, 0.95f}, 4, true)
                 .Colored(Rgb(0xC69A62))
                 .WithoutWhere([](Vec3 centre, Vec3) { return centre.y < -0.15f; })
                 .At({0, 0, 0.45f});
    return works + TrafficCone().Scaled(0.7f).At({0.8f, 0, 1.25f}).Mirrored();
}

}  // namespace

Hazard BuildHazard(Node& node, ObstacleType type) {
    const auto kind = std::ranges::find(kHazards, type, &HazardKind::Type);
    if (kind == kHazards.end()) throw std::invalid_argument("There is no hazard of the type " + NameOf(type));

    // It tumbles about its middle, and its shadow follows it on the road.
    const Vec3 middle(0, kind->Size.y / 2, 0);
    // The carrier travels along the road while the tumbler rises and turns. The model hangs half
    // its height below the tumbler, 0.525 for a cone, so that it stands on the road at rest.
    Node& carrier = node.AddChild("Carrier");
    Node& tumbler = carrier.AddChild("Tumbler", middle);
    AddModel(tumbler.AddChild("Model", -middle), "props/" + NameOf(type), kind->Build);
    if (type != ObstacleType::Pit) carrier.Add<engine::BlobShadow>(Vec2(kind->Size.x, kind->Size.z) * 1.4f + 0.4f);

    auto& animator = carrier.Add<Animator>();
    // This state sets each value that the flight changes, so coming back to it undoes the flight.
    animator.AddState(
        "Standing",
        Clip::Once(0.1f).Move(carrier, {{0, Vec3(0)}}).Move(tumbler, {{0, middle}}).Turn(tumbler, {{0, Vec3(0)}}));
    if (const float flight = kind->Flight; flight > 0) {
        // After 450 degrees, a full turn and a quarter, the thing lies on its side and its depth
        // has become its height. A cone comes to rest at 0.8 * 0.45 = 0.36, after a peak of 1 + 14
        // / 9, about 2.56.
        const Vec3 lying(0, kind->Size.z * 0.45f, 0);
        animator.AddState("Flying", Clip::Once(0.9f)
                                        .Move(carrier, {{0, Vec3(0)}, {0.9f, {1.2f, 0, flight}, Ease::Out}})
                                        .Move(tumbler, {{0, middle},
                                                        {0.3f, kUp * (1 + flight / 9), Ease::Out},
                                                        {0.65f, lying, Ease::In},
                                                        {0.77f, lying + kUp * 0.25f, Ease::Out},
                                                        {0.9f, lying, Ease::In}})
                                        .Turn(tumbler, {{0, Vec3(0)}, {0.9f, {450, 40, 0}, Ease::Out}}));
        animator.AddTransition("Standing", "Flying").When("CrashF", true);
    }
    return {animator, kind->Size};
}

Vec3 BuildBumpPiece(Node& node, bool gap) {
    AddModel(node, gap ? "props/bump gap" : "props/bump", gap ? BumpGap : BumpPiece);
    return {kLaneWidth, 0.3f, 1.2f};
}

Vec3 BuildRamp(Node& node) {
    AddModel(node, "props/ramp", Ramp);
    return kRampSize;
}

Vec3 BuildArrowPad(Node& node, float length) {
    constexpr float kWidth = 2.1f, kPitch = 1.5f;
    // A length of 6 gives 4 - 1 = 3 arrows, at 0.75, 2.25 and 3.75. The one left out makes room
    // for the run of one pitch, which takes the last to 5.25.
    const int arrows = std::max(1, static_cast<int>(length / kPitch) - 1);
    MeshRenderer& pad = AddModel(node, "props/arrow pad " + std::to_string(length), [&] {
        Shape shape = OnRoad(Span({-kWidth / 2, 0}, {kWidth / 2, length}), kChalk);
        shape += OnRoad(Span({0.1f - kWidth / 2, 0.1f}, {kWidth / 2 - 0.1f, length - 0.1f}), Rgb(0x128F9A), 1);
        shape += OnRoad(Chevron(1.6f, 1.2f), kGold, 2).At({0, 0, 0.75f}).Repeated(arrows, {0, 0, kPitch}).OnBone(1);
        return shape.Glowing(0.8f);
    });
    Node& running = node.AddChild("Arrows");
    // The order matters: the arrows were put on bone 1, which must be `running`, while the pad
    // under them stays still with the node.
    pad.Bones = {&node, &running};
    pad.CastsShadow = false;
    // A loop moves the arrows by exactly one pitch, so an arrow ends where the next one began and
    // the jump back is hidden. Linear easing keeps the speed even across it.
    running.Add<Animator>().AddState(
        "Running", Clip::Loop(0.4f).Move(running, {{0, Vec3(0)}, {0.4f, {0, 0, kPitch}, Ease::Linear}}));
    return {kWidth, 0.3f, length};
}

Vec3 BuildRampBarricade(Node& node) {
    AddModel(node, "props/road works", RoadWorks);
    node.Add<engine::BlobShadow>(Vec2(3, 4.2f));
    return {2.1f, 1.3f, 3};
}

}  // namespace game::art
