/*
 * Carries the flat tyre away and the spare onto the hub, and tells FlatTire when either is near
 * its goal. The flat one falls by its own growing step and is squashed according to its height;
 * the spare leaves falling to its rigid body, which is kinematic while in hand. At the goal both
 * use EndTouch, since Released would start the fall again.
 */
#include "minigames/flat_tire/tyres.h"

#include "art/props/tyre_tools.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "minigames/flat_tire/flat_tire.h"

namespace game {
namespace {

constexpr float kReach = 2 * art::kTyreRadius;
constexpr float kCarriedX = 0.3f;
constexpr float kPutAwayDistance = 100;
constexpr float kHubDistance = 20;
constexpr float kFallGrowth = 0.0025f;

}  // namespace

FlatTireObejct::FlatTireObejct(Node& tread) : HandTool(kReach, 0), tread_(tread) {}

void FlatTireObejct::Drop() {
    state_ = State::Droped;
    GetNode().SetParent(GetNode().SceneRoot());
    GetNode().SetX(kCarriedX);
    engine::PlaySound("effects/land");
}

void FlatTireObejct::Held(Vec3 touch) {
    state_ = State::OnHold;
    fallStep_ = 0;
    FollowFinger(touch, kCarriedX, art::kFlatHeight);
    FlatTire& game = FlatTire::Instance();
    if (!game.AreNear(GetNode(), game.Parts.FlatTyrePos, kPutAwayDistance)) return;
    state_ = State::InBox;
    EndTouch();
    game.FlatTyreInPos();
}

void FlatTireObejct::Update() {
    if (state_ == State::Droped) {
        GetNode().SetY(std::max(art::kFlatHeight, GetNode().Position().y - fallStep_));
        // Successive updates fall by 0, 0.0025, 0.005 and so on. Held sets the step back to 0, so
        // a new fall starts slowly.
        fallStep_ += kFallGrowth;
    }
    const float clearance = GetNode().Position().y - art::kFlatHeight;
    // Half the clearance of a round tyre gives a scale of 0.5. The lower limit keeps the tread
    // from a scale of 0 on the ground, and the upper one from stretching when carried high.
    tread_.SetLocalScale({1, std::clamp(clearance / (art::kTyreRadius - art::kFlatHeight), 0.01f, 1.0f), 1});
}

NewTire::NewTire(engine::RigidBody& body) : HandTool(kReach, 0), body_(body) {}

bool NewTire::Pressed(Vec3) {
    if (onHub_) return false;
    body_.SetKinematic(true);
    GetNode().SetRotation(engine::kNoRotation);
    return true;
}

void NewTire::Held(Vec3 touch) {
    FollowFinger(touch, kCarriedX, art::kTyreRadius);
    FlatTire& game = FlatTire::Instance();
    if (!game.AreNear(GetNode(), game.Parts.MyLent, kHubDistance)) return;
    onHub_ = true;
    GetNode().SetParent(game.Parts.MyLent);
    GetNode().SetLocalPosition(Vec3(0));
    EndTouch();
    engine::PlaySound("effects/repair");
    game.NewTireOnLent();
}

void NewTire::Released() { body_.SetKinematic(false); }

}  // namespace game
