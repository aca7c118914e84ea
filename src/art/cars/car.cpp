/*
 * Builds traffic cars, a police car and an ambulance as node trees under a node the caller gives.
 * Assemble hangs the wheels, the shadows and a shell from a chassis, and the lamps and the roof
 * sign or load from the shell, then binds one skinned renderer to them. The animator poses
 * chassis, shell and blinkers from parameters that are set from outside, while the wheels roll by
 * the chassis's own movement. A livery goes on last and can be changed on a finished car.
 */
#include "art/cars/car.h"

#include <array>

#include "art/cars/bodies.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"
#include "foundation/data/enum_names.h"

namespace game::art {

using engine::Clip;
using engine::Ease;

namespace {

struct Livery {
    Color Paint;
    bool Extra = false;
};

constexpr Livery kWhiteCar{kChalk}, kSilverCar{Rgb(0xB9C2CC)}, kDarkCar{Rgb(0x474E5E)};
constexpr Livery kYellowTaxi{Rgb(0xFFCB12), true}, kGreenTaxi{Rgb(0x62C531), true};
constexpr Livery kEmptyPickup{Rgb(0x1668D6)}, kLoadedPickup{kEmptyPickup.Paint, true};

// Rows go by the value of ObstacleCarType, columns by livery number. Repeating an entry makes it
// commoner: four of the eight cars in the second row are yellow taxis.
constexpr std::array<std::array<Livery, kLiveryCount>, kEnumCount<ObstacleCarType>> kLiveries{{
    {kWhiteCar, {Rgb(0x2E8FE0)}, kSilverCar, {Rgb(0xD8322F)}, kWhiteCar, kDarkCar, {Rgb(0xF07F22)}, {Rgb(0xD8322F)}},
    {kYellowTaxi, kWhiteCar, kYellowTaxi, kSilverCar, kYellowTaxi, kGreenTaxi, kYellowTaxi, kDarkCar},
    {kLoadedPickup, kEmptyPickup, kLoadedPickup, kEmptyPickup, kLoadedPickup, kEmptyPickup, kLoadedPickup,
     kEmptyPickup},
    {kWhiteCar, kYellowTaxi, kWhiteCar, kWhiteCar, kGreenTaxi, kSilverCar, {Rgb(0x2A9D9A)}, kYellowTaxi},
    {kSilverCar, kWhiteCar, {Rgb(0x9C2A3A)}, kWhiteCar, {Rgb(0xD9C39A)}, {Rgb(0x35589E)}, kYellowTaxi, kWhiteCar},
}};

/// Turns the wheels by as much as the car has moved.
class RollingWheels : public Component {
public:
    RollingWheels(std::array<Node*, 4> wheels, float radius) : wheels_(wheels), radius_(radius) {}

private:
    void LateUpdate() override {
        // The places are subtracted as doubles and only the short step becomes a float, so a car
        // far from the origin still rolls smoothly.
        const engine::DVec3 place = GetNode().WorldPose().Position;
        // Only movement along the nose counts: a sideways slide gives 0, and reversing turns the
        // wheels back.
        const float rolled = glm::dot(Vec3(place - lastPlace_), GetNode().Forward());
        lastPlace_ = place;
        if (rolled == 0) return;
        // Distance over radius is an angle in radians: at a radius of 0.35, a step of 0.07 gives
        // 0.2 radians, or about 11.5 degrees. Keeping the sum within one turn saves its precision
        // on long drives.
        angle_ = std::fmod(angle_ + glm::degrees(rolled / radius_), 360.f);
        for (Node* wheel : wheels_) wheel->SetLocalEuler({angle_, 0, 0});
    }

    std::array<Node*, 4> wheels_;
    float radius_;
    float angle_ = 0;
    engine::DVec3 lastPlace_{0};
};

Shape WholeCar(const CarBody& body, bool fine) {
    Shape car = body.Build(fine);
    const Shape wheel = CarWheel(body.WheelRadius, fine);
    // Even wheels are mirrored to the left. Assemble places the wheel nodes by the same parity, so
    // the two must change together.
    for (int i = 0; i < 4; ++i) car += Shape(wheel).Scaled({i % 2 ? 1 : -1, 1, 1}).OnBone(kFirstWheel + i);
    return car;
}

/// A scale that is 1 for one half of `seconds` and 0 for the other.
engine::Curve Flashing(float seconds, bool firstHalf = true) {
    // With 0.44 seconds the lamp switches at 0.22, at once and without fading.
    return {{0, firstHalf ? 1.f : 0.f}, {seconds / 2, firstHalf ? 0.f : 1.f, Ease::Jump}};
}

/// `chassis` turns with the wheels; `shell` rocks on them.
Animator& AddBodyAnimator(Node& chassis, Node& shell, Node& leftBlinker, Node& rightBlinker) {
    // Each state keys the chassis, the shell and both lamps, even those at rest, so whichever
    // state follows a line change puts the blinker out. Without a `blinker` both lamps stay at
    // scale 0.
    const auto pose = [&](Clip clip, engine::Keys<Vec3> heading, engine::Keys<Vec3> rocking, Node* blinker = nullptr) {
        clip.Turn(chassis, std::move(heading)).Turn(shell, std::move(rocking));
        for (Node* lamp : {&leftBlinker, &rightBlinker}) {
            clip.Scale(*lamp, lamp == blinker ? Flashing(clip.Length()) : engine::Curve{{0, 0}});
        }
        return clip;
    };
    const Vec3 level(0);
    auto& animator = chassis.Add<Animator>();
    animator.AddState("Parked", pose(Clip::Once(0.1f), {{0, level}}, {{0, level}}));
    animator.AddState("Running",
                      pose(Clip::Loop(0.9f), {{0, level}},
                           {{0, level}, {0.25f, {0.3f, 0, 0.4f}}, {0.65f, {-0.25f, 0, -0.4f}}, {0.9f, level}}));
    animator.AddState("Crashed",
                      pose(Clip::Once(0.7f), {{0, level}, {0.4f, {0, 9, 0}, Ease::Out}},
                           {{0, level}, {0.12f, {7, 0, 4}, Ease::Out}, {0.4f, {-2, 0, -2}}, {0.7f, {0, 0, 1.5f}}}));
    // Nothing leads out of Crashed to another state, so the car keeps the clip's last pose, turned
    // by 9 degrees.
    animator.AddTransition(Animator::kAnyState, "Crashed").When("CrashObstacleCAR", true);

    for (const bool right : {false, true}) {
        const float sign = right ? 1 : -1;
        const std::string changing = right ? "ChangeLineRight" : "ChangeLineLeft";
        const std::string blocking = right ? "BlockRight" : "BlockLeft";
        animator.AddState(changing, pose(Clip::Loop(0.25f), {{0, {0, sign * 9, 0}}}, {{0, {0, 0, sign * 3}}},
                                         right ? &rightBlinker : &leftBlinker));
        animator.AddState(blocking, pose(Clip::Once(0.7f), {{0, level}, {0.5f, {0, sign * 24, 0}, Ease::Out}},
                                         {{0, level}, {0.3f, {3, 0, sign * 4}}, {0.7f, level}}));
        // Only these two states heed "Wasted"; a car that is changing line does not. Once
        // blocking, a car can leave that pose only by crashing.
        for (const char* from : {"Parked", "Running"}) {
            animator.AddTransition(from, changing).When(changing, true).Blend(0.15f);
            animator.AddTransition(from, blocking).OnTrigger("Wasted").When("Right", right);
        }
        // This leads to Running even if "State" is 0 by then; the transition to Parked takes over
        // from there.
        animator.AddTransition(changing, "Running").When(changing, false).Blend(0.2f);
    }
    animator.AddTransition("Parked", "Running").Unless("State", 0);
    animator.AddTransition("Running", "Parked").When("State", 0).Blend(0.2f);
    return animator;
}

Car Assemble(Node& node, const std::string& name, const CarBody& body) {
    Node& chassis = node.AddChild("Chassis");
    Node& shell = chassis.AddChild("Shell");
    MeshRenderer& renderer = AddModel(chassis, "cars/" + name, [&] { return WholeCar(body, true); });
    renderer.FarShape = CachedMesh("cars/far " + name, [&] { return WholeCar(body, false); });
    renderer.FarDistance = 45;
    // The police car and the ambulance keep this colour; BuildCar paints over it.
    renderer.Paint = kChalk;

    auto& bones = renderer.Bones;
    // Bones are found by index, so they must be added in the order of CarBone: the shell, the five
    // parts, then the wheels from kFirstWheel on.
    bones.emplace_back(&shell);
    for (const char* part : {"Extra", "Left blinker", "Right blinker", "Left beacon", "Right beacon"}) {
        bones.emplace_back(&shell.AddChild(part));
    }
    for (const CarBone blinker : {kLeftBlinker, kRightBlinker}) bones[blinker]->SetLocalScale(0);
    std::array<Node*, 4> wheels;
    for (int i = 0; i < 4; ++i) {
        const float x = (body.Size.x / 2 - 0.11f) * (i % 2 ? 1 : -1);
        // The order is front left, front right, rear left, rear right. Hanging from the chassis,
        // the wheels steer with it but do not rock with the shell.
        wheels[i] = &chassis.AddChild("Wheel", {x, body.WheelRadius, i < 2 ? body.FrontAxle : body.RearAxle});
        bones.emplace_back(wheels[i]);
    }
    chassis.Add<RollingWheels>(wheels, body.WheelRadius);
    // A round patch under each end fills the corners that a single one would leave lit.
    for (const float end : {-0.27f, 0.27f}) {
        // For a car 4 long the patches lie at z = -1.18 and 0.98, each 3.8 long, so they overlap
        // widely in the middle.
        Node& under = chassis.AddChild("Shadow", {0.1f, 0, body.Size.z * end - 0.1f});
        under.Add<engine::BlobShadow>(Vec2(body.Size.x * 1.8f, body.Size.z * 0.95f)).Darkness = 0.85f;
    }
    return {AddBodyAnimator(chassis, shell, *bones[kLeftBlinker], *bones[kRightBlinker]), renderer, *bones[kExtraBone],
            body.Size};
}

Car WithBeacons(const Car& car) {
    constexpr float kSeconds = 0.44f;
    Node& left = *car.Renderer.Bones[kLeftBeacon];
    Node& right = *car.Renderer.Bones[kRightBeacon];
    // One animator on the left beacon drives both, in opposite halves. The body's clips leave the
    // beacons alone, so the two animators never pose the same node.
    left.Add<Animator>().AddState(
        "Flashing", Clip::Loop(kSeconds).Scale(left, Flashing(kSeconds)).Scale(right, Flashing(kSeconds, false)));
    return car;
}

}  // namespace

Car BuildCar(Node& node, ObstacleCarType type) {
    const Car car = Assemble(node, NameOf(type), TrafficBody(type));
    Repaint(car, type, 0);
    return car;
}

void Repaint(const Car& car, ObstacleCarType type, int livery) {
    // The cast lets every number land in the table: 8 gives 0, and -1 gives 7.
    const Livery& chosen = kLiveries[ToInt(type)][static_cast<unsigned>(livery) % kLiveryCount];
    car.Renderer.Paint = chosen.Paint;
    car.Extra.SetActive(chosen.Extra);
}

Car BuildPoliceCar(Node& node) { return WithBeacons(Assemble(node, "police", PoliceBody())); }
Car BuildAmbulance(Node& node) { return WithBeacons(Assemble(node, "ambulance", AmbulanceBody())); }

}  // namespace game::art
