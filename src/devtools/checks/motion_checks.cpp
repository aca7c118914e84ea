/*
 * Moves the test bodies step by step in answer to the keys. The driven bike is a small state
 * machine: its update first moves by the speed the last step left, then the current state's method
 * changes the speed and may pick the next state. Off leads to Starting, Starting to Moving or back
 * to Off, and Braking to Moving. The other components stand alone and work on what they were
 * given.
 */
#include "devtools/checks/motion_checks.h"

#include "engine/animation/animator.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "road/spawner/pool.h"

namespace game {
namespace {

using engine::Key;

constexpr float kWheelDegreesPerUnit = 50;
// Cranking from 0 past a MinSpeed of 1 takes about 100 steps, or some 1.7 seconds.
constexpr float kCrankStep = 0.01f;
constexpr float kGasStep = 0.06f;
constexpr float kBrakeStep = 0.1f;
constexpr float kLongestRay = 5;

engine::LineRenderer& AddWorldLine(Node& scene, Color color) {
    auto& line = scene.AddChild("Line").Add<engine::LineRenderer>();
    line.Tint = color;
    line.Width = 0.08f;
    return line;
}

}  // namespace

float ControlCarTest::Speed() const { return body_.GetFloat("Speed"); }

void ControlCarTest::FixRenderers() {
    for (MeshRenderer* renderer : GetNode().FindAll<MeshRenderer>()) renderer->CastsShadow = false;
}

void ControlCarTest::Update() {
    const float travel = Speed() * Time().Delta();
    for (Node* wheel : wheels_) wheel->Rotate({travel * kWheelDegreesPerUnit, 0, 0});
    // While off or cranking the wheels may turn, but the bike stays in its place.
    if (CurrentCarState == CarStatea::Moving || CurrentCarState == CarStatea::Braking) {
        GetNode().Translate(GetNode().Forward() * travel);
    }

    const bool held = engine::Input().DebugKeyHeld(Key::Space);
    switch (CurrentCarState) {
        case CarStatea::Off:
            if (held) CurrentCarState = CarStatea::Starting;
            ApproachSpeed(0, kCrankStep);
            break;
        case CarStatea::Starting: Crank(held); break;
        case CarStatea::Moving: Drive(held); break;
        case CarStatea::Braking: Brake(); break;
        case CarStatea::Idle: break;
    }
}

void ControlCarTest::Crank(bool held) {
    if (held) body_.SetFloat("Speed", Speed() + kCrankStep);
    if (Speed() > MinSpeed) {
        CurrentCarState = CarStatea::Moving;
    } else if (!held) {
        CurrentCarState = CarStatea::Off;
    }
    // Set after the state is chosen, so the step in which Crank leaves Starting also clears the
    // flag.
    body_.SetBool("Start", CurrentCarState == CarStatea::Starting);
}

void ControlCarTest::Drive(bool held) {
    body_.SetBool("SpeedUp", held && Speed() < MaxSpeed);
    // Without Space the speed falls to MinSpeed and not to rest. A bike braked to 0 and then let
    // go stays at 0, which is not above MinSpeed, until Space is held.
    if (held || Speed() > MinSpeed) ApproachSpeed(held ? MaxSpeed : MinSpeed, kGasStep);
}

void ControlCarTest::Brake() {
    ApproachSpeed(0, kBrakeStep);
    if (engine::Input().DebugKeyReleased(Key::Alt)) CurrentCarState = CarStatea::Moving;
    body_.SetBool("Brake", CurrentCarState == CarStatea::Braking);
}

void ControlCarTest::ApproachSpeed(float target, float step) {
    body_.SetFloat("Speed", engine::MoveTowards(Speed(), target, step));
}

// One push for a press, however long the key is held. A box lying on its side is pushed sideways.
void rigidbodytest::Update() {
    if (engine::Input().DebugKeyPressed(Key::Space)) body_.AddForce(GetNode().Rotation() * engine::kUp * force_);
}

void TestScript::Update() {
    if (!engine::Input().DebugKeyPressed(Key::A)) return;
    if (EnvironmentObject* object = pool_.GetFreeRandom()) object->Activate(0, 0, lines_);
}

TestScript231::TestScript231(std::array<Node*, 3> poses)
    : poses_(poses),
      red_(AddWorldLine(GetNode().SceneRoot(), Rgb(0xFF0000))),
      green_(AddWorldLine(GetNode().SceneRoot(), Rgb(0x00FF00))),
      magenta_(AddWorldLine(GetNode().SceneRoot(), Rgb(0xFF00FF))) {}

void TestScript231::Update() {
    const Vec3 way = poses_[0]->LocalPosition() - poses_[1]->LocalPosition();
    // With poses at (4, 3, 0) and (-2, 0.3, 0) `way` is (6, 2.7, 0), about 6.58 long, and is cut
    // to about (4.56, 2.05, 0). A way shorter than 5 stays whole.
    const Vec3 cut = engine::MoveTowards(Vec3(0), way, kLongestRay);
    const Vec3 second = poses_[1]->Position(), third = poses_[2]->Position();
    red_.Points = {second, second + way};
    green_.Points = {third, third + cut};
    magenta_.Points = {third, cut};
}

}  // namespace game
