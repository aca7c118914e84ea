/*
 * Moves a bike's body in two ways. `AddBodyAnimator` sets up clips for jolts and falls, which the
 * animator's parameters start and end. `Suspension` reads the same animator's parameters each
 * frame, pulls three springs for lean, wheelie and dive towards their targets, and lets `Pose`
 * turn their values into the places of body and wheels. The wheels' resting places are read once
 * in the constructor, so the bike has to be at rest by then.
 */
#include "art/bikes/suspension.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"

namespace game::art {
namespace {

using engine::Clip;
using engine::Ease;

// The values of the animator's "State" parameter. Whoever sets it counts on these numbers, so the
// order matters.
enum BodyState { kOff, kStarting, kRunning, kCrashed, kParked };

constexpr float kLaneLean = 20;
constexpr float kParkedLean = 8;
constexpr float kWheelie = 33;

/// The bike is kicked into `kick` and comes to lie on the side that `side` points to, `slide` further on.
Clip Fall(Node& node, Vec3 kick, float side, Vec3 slide) {
    // With `side` 1 the bike rolls to -76 degrees, onto its right. At 0.72 s it rocks back up to
    // about 67, then drops to 76 again, while the yaw creeps on from 28 to about 34.
    const Vec3 lying{0, 28 * side, -76 * side}, lifted = slide + Vec3(0, 0.14f, 0);
    return Clip::Once(1)
        .Turn(node, {{0, Vec3(0)},
                     {0.25f, kick, Ease::Out},
                     {0.6f, lying, Ease::In},
                     {0.72f, lying * Vec3(1, 1.1f, 0.88f), Ease::Out},
                     {0.9f, lying * Vec3(1, 1.2f, 1), Ease::In}})
        .Move(node, {{0, Vec3(0)}, {0.25f, slide * 0.5f + Vec3(0, 0.55f, 0), Ease::Out}, {0.6f, lifted, Ease::In}});
}

}  // namespace

Animator& AddBodyAnimator(Node& node) {
    Animator& animator = node.Add<Animator>();
    animator.AddState("Upright", Clip::Once(0).Move(node, {{0, Vec3(0)}}).Turn(node, {{0, Vec3(0)}}));
    animator.AddState("Bump",
                      Clip::Once(0.45f)
                          .Move(node, {{0, Vec3(0)},
                                       {0.12f, {0, 0.2f, 0}, Ease::Out},
                                       {0.28f, {0, 0.04f, 0}, Ease::In},
                                       {0.36f, {0, 0.06f, 0}, Ease::Out},
                                       {0.45f, Vec3(0), Ease::In}})
                          .Turn(node, {{0, Vec3(0)}, {0.08f, {-8, 0, 2}}, {0.24f, {5, 0, -2}}, {0.45f, Vec3(0)}}));
    const auto addFall = [&](const char* name, Vec3 kick, float side, Vec3 slide) {
        animator.AddState(name, Fall(node, kick, side, slide));
        // A fall can cut into a jolt as well as start from rest. It needs both the flag of its own
        // name and the crashed state, and it ends as soon as the state changes.
        for (const char* from : {"Upright", "Bump"}) {
            animator.AddTransition(from, name).When(name, true).When("State", kCrashed);
        }
        animator.AddTransition(name, "Upright").Unless("State", kCrashed);
    };
    addFall("CrashF", {32, 8, -14}, 1, {-0.3f, 0, -0.6f});
    addFall("CrashB", {-30, -8, 14}, -1, {0.3f, 0, 1.2f});
    addFall("CrashR", {0, -12, 35}, -1, {-0.3f, 0, 0.3f});
    addFall("CrashL", {0, 12, -35}, 1, {0.3f, 0, 0.3f});
    animator.AddTransition("Upright", "Bump").OnTrigger("Bumping");
    animator.AddTransition("Bump", "Bump").OnTrigger("Bumping").Blend(0.05f);
    animator.AddTransition("Bump", "Upright").AtEnd();
    return animator;
}

void Suspension::Spring::Pull(float target, float frequency, float damping) {
    // A damped spring, where `damping` below 1 lets it overshoot. Velocity is updated first and
    // then moves the value: from rest towards 20 at frequency 17, a step of 0.02 s gives a
    // velocity of 115.6 and a value of 2.3. Steps have to be short beside 1 / `frequency`.
    const float step = Time().Delta();
    Velocity += (frequency * frequency * (target - Value) - 2 * damping * frequency * Velocity) * step;
    Value += Velocity * step;
}

// The front wheel's z is taken in the body's frame, as its own local position may be relative to
// another parent. `wheelbase_` uses `rearRest_`, which therefore has to be declared before it.
Suspension::Suspension(const Bike& bike, Node& stand)
    : bike_(bike),
      stand_(stand),
      frontRest_(bike.FrontWheel.LocalPosition()),
      rearRest_(bike.RearWheel.LocalPosition()),
      wheelbase_(bike.Body.ToLocal(bike.FrontWheel.Position()).z - rearRest_.z) {}

void Suspension::HoldWheelie(float degrees) {
    // Sets the value with no velocity and poses at once, without waiting for `Update`. A later
    // `Update` would pull it back towards its own target.
    wheelie_ = {degrees};
    Pose(Vec3(0));
}

void Suspension::OnDisable() { lean_ = wheelie_ = dive_ = {}; }

void Suspension::Update() {
    const Animator& inputs = bike_.BodyAnimator;
    const int state = inputs.GetInteger("State");
    const float speed = inputs.GetFloat("Speed");
    const bool running = state == kRunning, braking = inputs.GetBool("Brake");
    const bool lifting = running && inputs.GetBool("Gas") && !braking;
    // Each sine below makes a whole number of turns in 20 pi, for instance 23 at a rate of 2.3, so
    // nothing jumps when the clock wraps. New rates have to be multiples of 0.1.
    clock_ = std::fmod(clock_ + Time().Delta(), 20 * engine::kPi);

    const float steering = inputs.GetFloat("ChangeLineLeft") - inputs.GetFloat("ChangeLineRight");
    const float sway = std::sin(clock_ * 2.3f) * std::min(speed * 0.1f, 1.0f) * (lifting ? 2.5f : 0.8f);
    lean_.Pull(state == kParked ? kParkedLean : running ? steering * kLaneLean + sway : 0, 17, 0.7f);
    wheelie_.Pull(lifting ? kWheelie + 2 * std::sin(clock_ * 5) : 0, lifting ? 8 : 11, 0.55f);
    if (wheelie_.Value < 0) {  // The front wheel lands, and the fork takes the blow.
        // The wheelie is falling, so its velocity is negative and this pushes the nose down: -50
        // adds 20 to the dive. It comes before the dive's own `Pull`, so the blow counts in this
        // frame.
        dive_.Velocity -= wheelie_.Velocity * 0.4f;
        wheelie_ = {};
    }
    dive_.Pull(!running ? 0 : braking && speed > 0 ? 2.6f : inputs.GetBool("GasGround") ? -1.8f : 0, 14, 0.4f);
    stand_.SetActive(state == kParked);

    const float shaking = state == kStarting || inputs.GetBool("Shake") ? 1 : running ? 0.15f : 0;
    Pose(shaking * Vec3(0, 0.7f * std::sin(clock_ * 31), 1.1f * std::sin(clock_ * 47)));
}

void Suspension::Pose(Vec3 tremble) {
    // It pitches about the rear axle and rolls about the line on which its tyres stand.
    const float travel = glm::radians(dive_.Value) * wheelbase_, squat = std::max(-travel, 0.0f);
    // Positive pitch is nose down, so the wheelie is subtracted. It has no part in `travel`, which
    // is why the front wheel leaves the ground in a wheelie but not in a dive.
    const Quat pitch = engine::Euler({dive_.Value - wheelie_.Value, 0, 0});
    const Quat roll = engine::Euler(tremble + Vec3(0, -0.3f * lean_.Value, lean_.Value));
    bike_.Body.SetLocalRotation(roll * pitch);
    // Subtracting the turned rear axle keeps that axle in place while the body pitches; the roll
    // is applied last, about the ground line. In a squat the pitch lifts the front by `squat` and
    // this drop takes it back, so the rear alone sinks. The wheels below are raised by the amount
    // the body sank over them and so stay on the road.
    bike_.Body.SetLocalPosition(roll * (rearRest_ - pitch * rearRest_ - Vec3(0, squat, 0)));
    bike_.FrontWheel.SetLocalPosition(frontRest_ + Vec3(0, std::max(travel, 0.0f), 0));
    bike_.RearWheel.SetLocalPosition(rearRest_ + Vec3(0, squat, 0));
}

}  // namespace game::art
