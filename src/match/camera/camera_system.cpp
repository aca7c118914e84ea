/*
 * Builds a chain of nodes below a trailing rig and places the ride's camera at its end. An
 * animator moves an eye and an aim point between framings; `LateUpdate` reads both, adds the swing
 * and the limit at the roadside, and sets the mount from the result. The shake sits between mount
 * and camera, so a jolt adds to the framing without disturbing it. A second, smaller component
 * eases one node onto another.
 */
#include "match/camera/camera_system.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/data/settings_information.h"

namespace game {
namespace {

using engine::Clip;

// The rig closes this share of its gap per second, so at a steady speed of 16 it trails by about
// 2.
constexpr float kFollowRate = 8;
constexpr float kLerpRate = 9;
constexpr double kLerpCloseEnough = 1e-10;  ///< The square of the gap.
constexpr float kFieldOfView = 55;
constexpr float kRidersFieldOfView = 68;
constexpr float kWiderUnderGas = 5;
constexpr float kSwing = 2.7f;
constexpr float kReach = 5.6f;  ///< From the middle of the road; further out the camera would pass through the trees.

/// Places relative to the rig, which itself trails the bike by an eighth of its speed.
struct Shot {
    Vec3 Eye;
    Vec3 Aim;
};

struct Framing {
    int State;
    const char* Name;
    float BlendSeconds;
    Shot Back;
    Shot Side;
};

constexpr Shot kPortrait{{2.1f, 1.6f, -3.4f}, {-0.45f, 1.0f, 0.9f}};
// The numbers in the first column are the values of the animator's "State" and must match those in
// `kFramingOfState`.
constexpr std::array kFramings{
    Framing{4, "Standing", 1.0f, kPortrait, kPortrait},
    Framing{1, "Rolling", 1.1f, {{0, 3.0f, -5.7f}, {0, 0.8f, 6}}, {{4.2f, 2.3f, -3.2f}, {0, 1.1f, 2.4f}}},
    Framing{2, "Gas", 1.4f, {{0, 2.9f, -3.9f}, {0, 0.8f, 7}}, {{4.2f, 2.2f, -2.0f}, {0, 1.1f, 4.2f}}},
    Framing{3, "Braking", 0.6f, {{0, 3.1f, -4.4f}, {0, 0.7f, 5}}, {{4.2f, 2.4f, -3.0f}, {0, 1, 3}}},
    Framing{6, "OnFoot", 0.8f, {{0, 2.2f, -6}, {0, 1, 0}}, {{0, 2.2f, -6}, {0, 1, 0}}},
};

/// By `CameraStates`; 0 leaves the framing as it is.
constexpr std::array kFramingOfState{0, 4, 4, 1, 2, 3, 4, 6};

Animator& AddFramings(Node& rig, Node& eye, Node& aim) {
    auto& animator = rig.Add<Animator>();
    // The glide has to go on while the time scale is 0, or a view chosen during a pause would not
    // show.
    animator.Unscaled = true;
    for (const Framing& framing : kFramings) {
        for (const bool back : {true, false}) {
            const std::string name = std::string(framing.Name) + (back ? "Back" : "Side");
            const Shot& shot = back ? framing.Back : framing.Side;
            // A clip of no length just holds a pose. The movement comes from the blend of the
            // transition, which can start from any state, so a glide can be redirected halfway.
            animator.AddState(name, Clip::Once(0).Move(eye, {{0, shot.Eye}}).Move(aim, {{0, shot.Aim}}));
            animator.AddTransition(Animator::kAnyState, name)
                .When("State", framing.State)
                .When("BackView", back)
                .Blend(framing.BlendSeconds);
        }
    }
    return animator;
}

/// It also recoils, since a rig that no longer trails the bike is too near to show a fall.
Clip Jolt(Node& node, float side) {
    // The shift lasts two seconds while the turning dies out after half a second. Both tracks end
    // at zero, which leaves the camera exactly where the mount puts it. `side` is 1 or -1 and
    // mirrors the jolt.
    return Clip::Once(2)
        .Move(node, {{0, Vec3(0)},
                     {0.4f, {side * 0.5f, -0.2f, -1.2f}, engine::Ease::Out},
                     {1.1f, {side * 0.5f, -0.2f, -1.2f}},
                     {2, Vec3(0)}})
        .Turn(node, {{0, Vec3(0)},
                     {0.04f, {2.2f, side, 2.5f * side}},
                     {0.11f, {-1.8f, -side, -2 * side}},
                     {0.19f, {1.2f, 0.6f * side, 1.2f * side}},
                     {0.29f, {-0.6f, 0, -0.6f * side}},
                     {0.5f, Vec3(0)}});
}

}  // namespace

CameraShake::CameraShake() : animator_(GetNode().Add<Animator>()) {
    animator_.AddState("Still");
    for (const auto& [name, side] : {std::pair{"1", 1.f}, std::pair{"2", -1.f}}) {
        animator_.AddState(name, Jolt(GetNode(), side));
        animator_.AddTransition(Animator::kAnyState, name).OnTrigger(name).Blend(0.04f);
    }
}

void CameraShake::Shake() { animator_.SetTrigger(Random().Value() > 0.5f ? "1" : "2"); }

// The eye, the aim and the mount are declared first in the class because members are built in that
// order, and the animator and the camera below need them.
CameraSystem::CameraSystem()
    : eye_(GetNode().AddChild("Eye", kPortrait.Eye)),
      aim_(GetNode().AddChild("Aim", kPortrait.Aim)),
      mount_(GetNode().AddChild("Mount")),
      CameraParentAnimator(AddFramings(GetNode(), eye_, aim_)),
      MyCameraShake(mount_.AddChild("Shake").Add<CameraShake>()),
      GameMainCamera(MyCameraShake.GetNode().AddChild("Camera").Add<Camera>()) {
    GameMainCamera.FieldOfView = fieldOfView_ = kFieldOfView;
    GameMainCamera.NarrowestAspect = 1.5f;
}

void CameraSystem::SetTarget(const Node& target, const Node& base) {
    target_ = target;
    base_ = base;
    // A share of 1 puts the rig at the target at once, so the ride does not open with the camera
    // flying in.
    GetNode().Follow(target, 1);
}

// Moves the shake node, not the camera, so jolts still work in the rider's view. `LateUpdate` goes
// on moving the mount, but the camera no longer hangs from it; the field of view is still eased
// there.
void CameraSystem::MountOn(Node& body, Vec3 place) {
    Node& shaken = MyCameraShake.GetNode();
    Node& seat = body.AddChild("MinigameNoneBrakeCamera", place);
    seat.SetLocalEuler({13, 0, 0});
    shaken.SetParent(seat, Node::Keep::LocalPose);
    GameMainCamera.Near = 0.1f;
    GameMainCamera.FieldOfView = fieldOfView_ = kRidersFieldOfView;
}

void CameraSystem::OnEnable() {
    CameraParentAnimator.SetBool("BackView", SettingsInformation::Instance().CameraMode() != CameraMode::SideView);
}

void CameraSystem::ChangeState(CameraStates state) {
    // The new state is stored even if it has no framing of its own, since `LateUpdate` reads it
    // for the field of view.
    if (std::exchange(state_, state) == state) return;
    if (const int framing = kFramingOfState[static_cast<int>(state)]) CameraParentAnimator.SetInteger("State", framing);
}

void CameraSystem::UpdateTransfrom(CameraStates state) {
    ChangeState(state);
    following_ = true;
}

void CameraSystem::ChangeView(CameraMode mode) {
    SettingsInformation::Instance().SetCameraMode(mode);
    // Reads the setting back, so it must have been stored by now.
    OnEnable();
}

void CameraSystem::ChangeSpeed(float speed) { CameraParentAnimator.Speed = speed; }

void CameraSystem::LateUpdate() {
    Node& rig = GetNode();
    if (following_ && target_) {
        const float share = kFollowRate * Time().Delta();
        rig.Follow(*target_, share);
        rig.SetRotation(engine::Lerp(rig.Rotation(), base_->Rotation(), share));
    }
    Vec3 eye = eye_.LocalPosition();
    // The sign is opposite to the rig's x, so the camera swings towards the middle of the road: at
    // x = 2 it goes to -2.7. The eye then also sinks by 0.675 and the aim shifts 1.35 the other
    // way.
    swing_ = engine::Lerp(swing_, SwingOut ? std::copysign(kSwing, -rig.Position().x) : 0, 3 * Time().Delta());
    Vec3 aim = aim_.LocalPosition();
    if (CameraParentAnimator.GetBool("BackView")) {
        eye += Vec3(swing_, -0.25f * std::abs(swing_), 0.3f * std::abs(swing_));
        aim.x -= swing_ / 2;
    }
    // The limit is on the place in the world, the eye is relative to the rig. With the rig at x =
    // 3, a side view at 4.2 is cut to 2.6, which makes 5.6. This takes the rig's x axis to be the
    // road's.
    eye.x = std::clamp(eye.x, -kReach - rig.Position().x, kReach - rig.Position().x);
    mount_.SetLocalPosition(eye);
    mount_.SetLocalRotation(engine::LookRotation(aim - eye));

    const float field = fieldOfView_ + (state_ == CameraStates::Acceleration ? kWiderUnderGas : 0);
    GameMainCamera.FieldOfView = engine::Lerp(GameMainCamera.FieldOfView, field, 1.5f * Time().Delta());
}

void CameraLerp::LateUpdate() {
    if (!cameraPos_) return;
    const engine::DVec3 gap = cameraPos_->WorldPose().Position - GetNode().WorldPose().Position;
    // Below a gap of 0.00001 the node is left alone.
    if (glm::dot(gap, gap) >= kLerpCloseEnough) GetNode().Follow(*cameraPos_, kLerpRate * Time().Delta());
}

}  // namespace game
