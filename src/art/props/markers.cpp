/*
 * Builds the signs and painted zones that guide a rider, each from shapes hung on the caller's
 * node or its children. Paint on the road goes through one helper that turns shadows off and uses
 * an unlit, see-through surface unless another is passed in. Badges and beacons carry small
 * components that follow the main camera in `LateUpdate`, while the pin and the lane alarm are
 * moved by animation. Builders that return a size give the box in the node's own space.
 */
#include "art/props/markers.h"

#include "art/city/scenery.h"
#include "art/city/sign_sheet.h"
#include "art/props/road_marks.h"
#include "engine/animation/motions.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "foundation/data/enum_names.h"

namespace game::art {

using engine::Clip;
using engine::Ease;

namespace {

constexpr Color kZoneGreen = Rgb(0x35E08A);

/// A bright edge around a wash of the same colour, centred on the origin.
Shape Zone(Vec2 size, Color color) {
    // Half of the edge is built and a half turn adds the rest. The pieces meet without
    // overlapping, since see-through paint would show darker where it lay twice. For a size of 2.3
    // by 5, the side strips run from x 0.99 to 1.15, the end strips from z 2.18 to 2.5, and the
    // wash stops at 2.18. A zone must be longer than 0.64 for the wash to have any length.
    constexpr float kEdge = 0.16f;
    const Vec2 outer = size / 2.f, inner = outer - kEdge;
    Shape edges = OnRoad(Span({inner.x, -outer.y}, outer), color) +
                  OnRoad(Span({-inner.x, inner.y - kEdge}, {inner.x, outer.y}), color);
    return edges.Around(kUp, 2) +
           OnRoad(Span({-inner.x, kEdge - inner.y}, {inner.x, inner.y - kEdge}), color.WithAlpha(0.36f));
}

// The default argument runs anew for each call that leaves `surface` out, so those calls ask for a
// material each. Pass one in to share its tint between markers.
void AddPaint(Node& node, const std::string& name, const std::function<Shape()>& build,
              engine::MaterialRef surface = MakeMarkerMaterial()) {
    AddModel(node, "props/" + name, build, std::move(surface)).CastsShadow = false;
}

/// A map pin with its point on the origin.
Shape Pin() {
    // The arc leaves out the bottom of the circle, and the point at the origin closes it with two
    // straight sides. A line from the origin touches this circle at about -35.7 degrees, so
    // starting at -35 joins them with hardly a corner.
    Outline drop = Arc({0, 0.72f}, 0.42f, -35, 215, 9);
    drop.push_back({0, 0});
    Shape pin = Extrude(drop, 0.2f, 0.05f).Colored(kZoneGreen.Shaded(0.88f));
    pin += Plate(Ellipse(Vec2(0.19f), 10), kChalk).At({0, 0.72f, -0.11f}).Around(kUp, 2);
    return std::move(pin.Glowing(0.7f));
}

Shape BadgeFace(Badge badge) {
    Shape face = Plate(Ellipse(Vec2(0.38f), 16), kCream);
    face += Plate(Ellipse(Vec2(0.33f), 16), badge == Badge::Vip ? Rgb(0x7B3FC4) : kNavy).At({0, 0, -0.01f});
    Shape emblem;
    if (badge == Badge::Vip) {
        emblem = Plate({{-0.18f, -0.15f},
                        {-0.23f, 0.14f},
                        {-0.1f, 0.02f},
                        {0, 0.2f},
                        {0.1f, 0.02f},
                        {0.23f, 0.14f},
                        {0.18f, -0.15f}},
                       kGold);
    } else {
        // Three plates share the corner at (0, 0.02) and differ in shade, which makes a flat
        // drawing look like the top and two sides of a box.
        emblem = Plate({{0, 0.02f}, {0.2f, 0.12f}, {0, 0.22f}, {-0.2f, 0.12f}}, Rgb(0xFFD892));
        emblem += Plate({{0, 0.02f}, {-0.2f, 0.12f}, {-0.2f, -0.12f}, {0, -0.23f}}, Rgb(0xE8AE5C));
        emblem += Plate({{0, 0.02f}, {0.2f, 0.12f}, {0.2f, -0.12f}, {0, -0.23f}}, Rgb(0xBF8440));
    }
    face += emblem.At({0, 0, -0.02f});
    return std::move(face.Glowing());
}

/// Keeps its node's -z towards the main camera.
class FacingCamera : public Component {
    // Takes over the camera's rotation instead of aiming at its position, so badges stay parallel
    // to the picture even at its edges. Without a main camera the last rotation stays.
    void LateUpdate() override {
        if (const Camera* camera = Camera::Main()) GetNode().SetRotation(camera->GetNode().Rotation());
    }
};

/// A unit high, standing on the origin.
Shape BeaconFace(Beacon beacon) {
    // A higher `order` lies 0.01 nearer to the viewer, so layers that overlap need different ones.
    // Scaling comes before the lift to 0.5 and so works about the outline's own origin.
    const auto layer = [](const Outline& outline, Color color, float scale, int order) {
        return Plate(outline, color).Scaled(scale).At({0, 0.5f, -0.01f * order}).Glowing();
    };
    if (beacon == Beacon::Prize) {
        const Outline star = Star(0.62f, 0.55f, 5);
        return layer(star, kNavy, 1, 0) + layer(star, kGold, 0.78f, 1);
    }
    if (beacon == Beacon::Charity) {
        const Outline heart{{0, -0.3f}, {0.3f, 0.04f},   {0.27f, 0.21f},  {0.13f, 0.26f},
                            {0, 0.13f}, {-0.13f, 0.26f}, {-0.27f, 0.21f}, {-0.3f, 0.04f}};
        return layer(Ellipse(Vec2(0.45f), 12), kGreen, 1, 0) + layer(heart, kChalk, 1, 1);
    }
    // Whatever is neither a prize nor a charity ends up here, so a new `Beacon` needs a branch
    // above or it shows as a warning.
    const Outline triangle{{-0.6f, -0.35f}, {0.6f, -0.35f}, {0, 0.68f}};
    return layer(triangle, kRed, 1, 0) + layer(triangle, kChalk, 0.62f, 1) +
           layer(Span({-0.05f, -0.02f}, {0.05f, 0.26f}), kCharcoal, 1, 2) +
           layer(Span({-0.05f, -0.17f}, {0.05f, -0.07f}), kCharcoal, 1, 2);
}

/// Scales a beacon with its distance down the road from the main camera.
class KeepsItsSize : public Component {
public:
    explicit KeepsItsSize(Node& sign) : sign_(sign) {}

private:
    void LateUpdate() override {
        constexpr float kSizePerDistance = 0.034f, kLargest = 2.6f;
        const Camera* camera = Camera::Main();
        // Distance is measured along z alone. The sign is hidden up to 16 ahead, behind the
        // camera, and when there is no camera. At 20 it has half of 20 * 0.034, which is 0.34;
        // from 24 on it grows in step with the distance, until 2.6 is reached at about 76.
        const float ahead = camera ? GetNode().Position().z - camera->GetNode().Position().z : 0;
        const float size = std::min(ahead * kSizePerDistance, kLargest) * glm::smoothstep(16.f, 24.f, ahead);
        sign_.SetActive(size > 0);
        if (size > 0) sign_.SetLocalScale(size);
    }

    Node& sign_;
};

constexpr float kGateX = 1.3f, kGateY = 3.8f;

Shape DeliveryGate() {
    Shape gate;
    for (int i = 0; i < 5; ++i) gate += Post({kGateX, i * kGateY / 5, 0}, kGateY / 5, 0.14f, i % 2 ? kNavy : kGold);
    // Mirroring has to come before the beam and the post box are added: the beam spans both posts
    // already, and the box belongs to one side.
    gate.Mirrored();
    gate += Box({3.3f, 0.95f, 0.14f}, 0.04f).Colored(kNavy).At({0, kGateY + 0.4f, 0});
    Shape box = Extrude(Arc({0, 0.45f}, 0.27f, 0, 180, 5), 0.4f) + Block({0.54f, 0.45f, 0.4f});
    box.Colored(kGold);
    box += Plate(Rectangle({0.36f, 0.06f}), kNavy).At({0, 0.48f, -0.21f}) +
           Plate(Rectangle({0.28f, 0.18f}), kChalk).At({0, 0.22f, -0.21f});
    gate += box.At({kGateX, 1.1f, -0.2f});
    return std::move(gate.Glowing(0.35f));
}

constexpr Vec3 kMetroSize{2.4f, 3.1f, 4.5f};

Shape MetroMouth() {
    // The half circle is centred at `height - half`, so its top is at `height`, and two floor
    // corners close the outline. `height` must not be less than `half`.
    const auto arch = [](float half, float height) {
        Outline outline = Arc({0, height - half}, half, 0, 180, 6);
        outline.insert(outline.end(), {{-half, 0}, {half, 0}});
        return outline;
    };
    const float half = kMetroSize.x / 2;
    // The roof falls from 3.0 at the front to 1.3 at the back while the width stays, so the
    // passage seems to sink into the ground.
    Shape mouth = Loft({RingZ(arch(half - 0.06f, kMetroSize.y - 0.1f), {0, 0, 0.2f}),
                        RingZ(arch(half - 0.06f, 1.3f), {0, 0, kMetroSize.z})})
                      .ColoredBy([](Vec3, Vec3 normal) { return normal.y > 0.2f ? Rgb(0x74C4E4) : kConcrete; });
    mouth += Extrude(arch(half, kMetroSize.y), 0.35f, 0.05f).Colored(kGold).Glowing(0.4f).At({0, 0, 0.18f});
    // Ever smaller and darker arches lead the eye down the slope.
    for (int i = 0; i < 4; ++i) {
        // Dividing by 3 takes the four arches from the first colour to the last. They are flat
        // plates in front of the mouth, each 0.015 nearer to the rider, so that a smaller one
        // covers the middle of the one before.
        const Color dark = engine::Lerp(Rgb(0x2F5578), Rgb(0x0A121E), i / 3.f);
        mouth += Plate(arch(half - 0.2f - i * 0.14f, kMetroSize.y - 0.22f - i * 0.5f), dark)
                     .Glowing()
                     .At({0, 0, -0.02f - i * 0.015f});
    }
    mouth += Box({2.7f, 0.78f, 0.16f}, 0.04f).Colored(kNavy).At({0, kMetroSize.y + 0.3f, 0.1f});
    return mouth + OnRoad(Chevron(1.5f, 1.2f), kGold).At({0, 0, -1}).Repeated(3, {0, 0, -1.5f}).Glowing(0.8f);
}

}  // namespace

std::string RuleSignPicture(TrafficBoardType type) {
    // The names are picked by the number of the enum value, so they must keep the order of
    // `TrafficBoardType`, whose value has to be from 0 to 3.
    constexpr std::array kNames{"no-horn", "over-speed", "no-park", "cross-road"};
    return std::string("signs/") + kNames[static_cast<int>(type)];
}

void BuildRuleSign(Node& node, TrafficBoardType type) {
    constexpr float kSize = 1.5f, kHeight = 3;
    AddModel(node, "props/sign pole", [] { return Post(Vec3(0), kHeight, 0.09f, kSteel); });
    const auto plate = [] {
        // The picture is laid on by position, so this must happen before the plate is moved up the
        // pole: x -0.75 gives 0, and y 0.75 gives 0 at the top. The back is a copy made
        // afterwards, with the same picture coordinates.
        Shape face = Plate(Rectangle(Vec2(kSize))).Edited([](engine::Vertex& vertex) {
            vertex.Uv = Vec2(vertex.Position.x, -vertex.Position.y) / kSize + 0.5f;
        });
        const Shape back = Shape(face).Scaled({1, 1, -1}).Colored(kIron);
        return (face.Glowing(0.8f) + back).At({0, kHeight, -0.07f});
    };
    AddModel(node, "props/sign plate", plate,
             engine::MakeMaterial({.Picture = RuleSignPicture(type), .Blend = engine::Blending::Cutout}));
    node.Add<engine::BlobShadow>(Vec2(0.8f));
}

engine::MaterialRef MakeMarkerMaterial() {
    return engine::MakeMaterial({.Blend = engine::Blending::Alpha, .Lit = false});
}

void BuildPassengerZone(Node& node, Vec2 widthAndLength) {
    AddPaint(node, fmt::format("zone {} {}", widthAndLength.x, widthAndLength.y),
             [&] { return Zone(widthAndLength, kZoneGreen); });
    Node& pin = node.AddChild("Pin", {0, 2.9f, 0});
    AddModel(pin, "props/pin", Pin).CastsShadow = false;
    engine::AddBob(pin, {0, 0.35f, 0}, 0.9f);
}

void BuildBadge(Node& node, Badge badge) {
    // The badge gets a node of its own because its component overwrites the rotation, which would
    // otherwise turn the caller's node.
    Node& face = node.AddChild("Badge");
    AddModel(face, badge == Badge::Vip ? "props/vip badge" : "props/parcel badge", [badge] {
        return BadgeFace(badge);
    }).CastsShadow = false;
    face.Add<FacingCamera>();
}

void AddBeacon(Node& node, Beacon beacon, float height) {
    Node& sign = node.AddChild("Beacon", {0, height, 0});
    AddModel(sign, "props/beacon " + NameOf(beacon), [beacon] { return BeaconFace(beacon); }).CastsShadow = false;
    // The component sits on `node` and not on the sign, which it switches off and must be able to
    // switch on again.
    node.Add<KeepsItsSize>(sign);
}

void BuildDropOffMarker(Node& node, bool right, engine::MaterialRef surface) {
    const auto strip = [right] {
        // Everything is white so that the tint of `surface` decides the colour. Five arrows from z
        // -5 in steps of 2.5 end at 5, which centres them on the strip.
        const Shape arrows =
            OnRoad(Chevron(1.7f, 0.9f), engine::kWhite, 1).Turned({0, right ? 90 : -90, 0}).At({0, 0, -5});
        return Zone({1.6f, 13}, engine::kWhite) + Shape(arrows).Repeated(5, {0, 0, 2.5f});
    };
    AddPaint(node, right ? "drop-off right" : "drop-off left", strip, std::move(surface));
}

Vec3 BuildDeliveryPost(Node& node, float length) {
    AddPaint(node, fmt::format("delivery zone {}", length), [length] {
        return Zone({2.3f, length}, kGold).At({0, 0, length / 2});
    });
    Node& gate = node.AddChild("Gate", {0, 0, length});
    AddModel(gate, "props/delivery gate", DeliveryGate);
    AddModel(
        gate, "props/delivery sign",
        [] {
            return BoardPlate(Board::Post, 3.15f).At({0, kGateY + 0.4f, -0.1f});
        },
        SignMaterial());
    return {2.3f, 2, length};
}

Vec3 BuildMetroEntrance(Node& node) {
    AddModel(node, "props/metro", MetroMouth);
    AddModel(
        node, "props/metro sign",
        [] {
            return BoardPlate(Board::Metro, 2.56f).At({0, kMetroSize.y + 0.3f, -0.02f});
        },
        SignMaterial());
    node.AddChild("Shadow", {0, 0, kMetroSize.z / 2}).Add<engine::BlobShadow>(Vec2(3.8f, 7));
    return kMetroSize;
}

LaneAlarm BuildLaneAlarm(Node& node) {
    constexpr float kPitch = 2.5f, kSeconds = 0.18f;
    // The strip runs from z -4 to 18. The arrows stand from -3 to 14.5, and their run of one pitch
    // takes the last to 17, still on the strip.
    AddPaint(node, "lane alarm", [] { return Zone({2.2f, 22}, Rgb(0xFF3326)).At({0, 0, 7}); });
    Node& arrows = node.AddChild("Arrows");
    Node& runner = arrows.AddChild("Runner");
    AddPaint(runner, "alarm arrows", [] {
        return OnRoad(Chevron(1.5f, 1.3f), kChalk, 1).At({0, 0, -3}).Repeated(8, {0, 0, kPitch});
    });

    const engine::Keys<Vec3> run{{0, Vec3(0)}, {kSeconds, {0, 0, kPitch}, Ease::Linear}};
    auto& animator = arrows.Add<Animator>();
    // The scale is set here too, because blinking leaves it at 0 for half of its loop.
    animator.AddState("Running", Clip::Loop(kSeconds).Move(runner, run).Scale(runner, {{0, 1}}));
    animator.AddState("Blinking", Clip::Loop(2 * kSeconds).Scale(runner, {{0, 1}, {kSeconds, 0, Ease::Jump}}));
    animator.AddTransition("Running", "Blinking").OnTrigger("Blink");
    return {arrows, animator};
}

}  // namespace game::art
