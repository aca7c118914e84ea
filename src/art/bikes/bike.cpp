/*
 * Turns a `Blueprint` into a jointed mesh and the tree of nodes that moves it. `BlueprintOf` keeps
 * one drawing for each type, and both `MeshOf` and `BuildBike` read it, so shapes and nodes agree.
 * `MeshOf` makes a separate mesh for each state of health, which `ShowHealth` swaps in without
 * touching the nodes. The arc of a jump and the parcel box are small animators that work on any
 * node.
 */
#include "art/bikes/bike.h"

#include <cmath>
#include <map>

#include "art/bikes/parts.h"
#include "art/bikes/suspension.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"

namespace game::art {
namespace {

using engine::Clip;
using engine::Ease;

// The numbers are places in `Renderer.Bones`, which `BuildBike` fills in this same order. Change
// both together.
enum Bone { kBody, kSteering, kFrontWheel, kRearWheel, kStand };

constexpr Color kRust = Rgb(0x8A4A24);
constexpr Color kDust = Rgb(0x9C9080);

const Blueprint& BlueprintOf(CarType type) {
    // A map never moves its entries, so a returned reference stays good while other types are
    // added.
    auto& drawn = engine::PerRun<std::map<CarType, Blueprint>>();
    if (!drawn.contains(type)) drawn.emplace(type, DrawBike(type));
    return drawn.at(type);
}

/// The tilt of the steering column.
Quat Rake(const Blueprint& plan) {
    // Runs from the front axle up to the head. For the cruiser it is (0, 0.62, -0.46), which gives
    // a tilt of about -37 degrees about x.
    const Vec3 column = plan.Head - plan.Front.Axle();
    return engine::Euler({glm::degrees(std::atan2(column.z, column.y)), 0, 0});
}

// Moves the head to the origin and takes the tilt out. The front axle then lies straight below the
// origin, about 0.77 down for the cruiser, so a turn about y swings the wheel around the column.
Vec3 InSteeringSpace(const Blueprint& plan, Vec3 point) { return glm::inverse(Rake(plan)) * (point - plan.Head); }

Vec3 OnTheLeft(Vec3 point) { return {-point.x, point.y, point.z}; }

/// 0, 0.5 or 1.
float WearOf(HealthState health) { return static_cast<float>(health) / 2; }

/// Dulls a vertex, and rusts it where it lies in one of the patches that a few crossed waves make.
void Weather(engine::Vertex& vertex, Color paint, float wear) {
    // Glowing parts and those with little gloss keep their look.
    if (vertex.Glow > 0 || vertex.Gloss < 60) return;
    const Vec3 p = vertex.Position;
    const float patch = std::sin(p.z * 17 + p.y * 9) * std::sin(p.y * 23 + p.x * 13);
    const Color color = vertex.Paint > 0 ? vertex.GetColor() * paint : vertex.GetColor();
    // Rust begins where the last factor passes 0 and is complete at 1. At a wear of 0.5 that is a
    // `patch` from 0.2 to 0.7, at full wear from -0.2 to 0.3, so the patches grow.
    vertex.SetColor(engine::Lerp(engine::Lerp(color, kDust, 0.3f * wear), kRust, (patch + 0.8f * wear - 0.6f) * 2));
    // The paint is mixed into the colour by now, so the vertex must no longer count as painted.
    vertex.Paint = 0;
    // A gloss of 200 falls to 50 at half wear and to 0 at full wear.
    vertex.Gloss = static_cast<std::uint8_t>(vertex.Gloss * (1 - wear) / 2);
}

engine::MeshRef MeshOf(CarType type, HealthState health) {
    // Type and health both shape the vertices, so both belong in the key.
    return CachedMesh("bikes/" + NameOf(type) + "/" + NameOf(health), [&] {
        const Blueprint& plan = BlueprintOf(type);
        Shape all = Shape(plan.Frame).ShadedNearGround(0.6f, 0.3f).OnBone(kBody);
        // The fork is drawn on the standing bike. This is the same change of space as in
        // `InSteeringSpace`, without which the bone would apply place and tilt twice.
        all += Shape(plan.Fork).At(-plan.Head).Rotated(glm::inverse(Rake(plan))).OnBone(kSteering);
        all += parts::Wheel(plan.Front).OnBone(kFrontWheel);
        all += parts::Wheel(plan.Rear).OnBone(kRearWheel);
        all += Rod({-0.1f, 0.28f, -0.15f}, {-0.28f, 0.04f, -0.2f}, 0.016f, 4).Colored(kIron).OnBone(kStand);
        if (health != HealthState::Normal) {
            all.Edited([&](engine::Vertex& vertex) { Weather(vertex, plan.Paint, WearOf(health)); });
        }
        return all;
    });
}

Shape Carton() {
    const Vec3 size{0.42f, 0.3f, 0.32f};
    Shape carton = Block(size, 0.015f).Colored(kCardboard);
    // Each strip is a few millimetres larger than the carton, so that its faces do not coincide
    // with the cardboard and flicker.
    carton += Block({size.x + 0.006f, size.y + 0.003f, 0.08f}).Colored(kCream);
    carton += Block({0.022f, size.y + 0.01f, size.z + 0.016f}).Colored(kRed).At({0.13f, 0, 0}).Mirrored();
    carton += Plate(Rectangle({0.14f, 0.1f}), kChalk).At({0, 0.16f, -0.163f});
    carton += Plate(Rectangle({0.1f, 0.012f}), kNavy).At({0, 0.135f, -0.166f}).Repeated(3, {0, 0.025f, 0});
    return carton.ShadedNearGround(0.15f, 0.2f);
}

}  // namespace

Bike BuildBike(Node& node, CarType type) {
    const Blueprint& plan = BlueprintOf(type);
    // The animator sits on `Tumble`, which leaves the caller's own node free. `Column` holds the
    // fixed tilt, so that `Steering` can rest at no rotation.
    Node& tumble = node.AddChild("Tumble");
    Node& body = tumble.AddChild("Body");
    Node& column = body.AddChild("Column", plan.Head);
    column.SetLocalRotation(Rake(plan));
    Node& steering = column.AddChild("Steering");
    Node& stand = body.AddChild("Stand");
    stand.SetActive(false);

    // The outer edges of the tyres. The cruiser reaches from -1.02 to 1.26, so its collider is
    // 2.28 long and centred at z = 0.12.
    const float front = plan.Front.Z + plan.Front.Radius, back = plan.Rear.Z - plan.Rear.Radius;
    // What hangs on `steering` needs its place in the steering's space; children of `body` take
    // the blueprint's points as they are. Both wheels share the turning rate of the rear one: a
    // radius of 0.32 gives about 179 degrees a unit.
    const Bike bike{
        .Body = body,
        .BodyAnimator = AddBodyAnimator(tumble),
        .Renderer = body.Add<MeshRenderer>(MeshOf(type, HealthState::Normal)),
        .Steering = steering,
        .FrontWheel = steering.AddChild("FrontWheel", InSteeringSpace(plan, plan.Front.Axle())),
        .RearWheel = body.AddChild("RearWheel", plan.Rear.Axle()),
        .Seat = body.AddChild("Seat", plan.Seat),
        .Pillion = body.AddChild("Pillion", plan.Pillion),
        .LeftGrip = steering.AddChild("LeftGrip", InSteeringSpace(plan, OnTheLeft(plan.Grip))),
        .RightGrip = steering.AddChild("RightGrip", InSteeringSpace(plan, plan.Grip)),
        .LeftPeg = body.AddChild("LeftPeg", OnTheLeft(plan.Peg)),
        .RightPeg = body.AddChild("RightPeg", plan.Peg),
        .BoxMount = body.AddChild("BoxMount", plan.Rack),
        .Exhaust = body.AddChild("Exhaust", plan.Exhaust),
        .Headlamp = body.AddChild("Headlamp", plan.Headlamp),
        .LeftLamp = body.AddChild("LeftLamp", OnTheLeft(plan.BrakeLamp)),
        .RightLamp = body.AddChild("RightLamp", plan.BrakeLamp),
        .WheelDegreesPerUnit = glm::degrees(1 / plan.Rear.Radius),
        .RiderLean = plan.RiderLean,
        .ColliderSize = {0.8f, 1.6f, front - back},
        .ColliderOffset = {0, 0.8f, (front + back) / 2},
    };
    bike.Renderer.Paint = plan.Paint;
    // In the order of `Bone`.
    bike.Renderer.Bones = {&body, &steering, &bike.FrontWheel, &bike.RearWheel, &stand};
    body.Add<Suspension>(bike, stand);
    node.AddChild("Shadow", {0, 0, bike.ColliderOffset.z}).Add<engine::BlobShadow>(Vec2(1.05f, front - back + 0.6f));
    return bike;
}

// The new mesh must have the same bones, as only the shape is exchanged.
void ShowHealth(const Bike& bike, CarType type, HealthState health) { bike.Renderer.Shape = MeshOf(type, health); }

Animator& AddJumpArc(Node& node, float seconds, float height, std::function<void()> onLanded) {
    Animator& animator = node.Add<Animator>();
    // A clip of no length that sets the resting pose, so the node is back at its origin after a
    // landing.
    animator.AddState("Ground", Clip::Once(0).Move(node, {{0, Vec3(0)}}).Turn(node, {{0, Vec3(0)}}));
    animator.AddState(
        "Jump", Clip::Once(seconds)
                    .Move(node, {{0, Vec3(0)}, {seconds / 2, {0, height, 0}, Ease::Out}, {seconds, Vec3(0), Ease::In}})
                    .Turn(node, {{0, Vec3(0)},
                                 {seconds * 0.12f, {-22, 0, 0}, Ease::Out},
                                 {seconds * 0.5f, {-6, 10, -8}},
                                 {seconds * 0.85f, {9, 0, 0}},
                                 {seconds, Vec3(0)}})
                    .Event(seconds, std::move(onLanded)));
    // Only "Ground" answers the trigger, so a jump under way is not restarted.
    animator.AddTransition("Ground", "Jump").OnTrigger("Jump");
    animator.AddTransition("Jump", "Ground").AtEnd();
    return animator;
}

ParcelBox BuildParcelBox(Node& node) {
    Node& box = node.AddChild("Box");
    AddModel(box, "bikes/parcel", Carton);
    Animator& motion = box.Add<Animator>();
    motion.AddState("Show", Clip::Once(0.35f).Scale(box, {{0, 0.1f}, {0.35f, 1, Ease::Overshoot}}));
    // Ends just above zero, since a scale of 0 would leave the node's matrix without an inverse.
    motion.AddState("Hide", Clip::Once(0.5f).Scale(box, {{0, 1}, {0.15f, 1.15f}, {0.5f, 0.001f, Ease::In}}));
    // One bool drives both ways, so the box can be shown and hidden again and again.
    motion.AddTransition("Show", "Hide").When("Hide", true);
    motion.AddTransition("Hide", "Show").When("Hide", false);
    return {box, motion};
}

}  // namespace game::art
