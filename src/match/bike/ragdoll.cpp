#include "match/bike/ragdoll.h"

#include <algorithm>

#include <fmt/format.h>

#include "art/people/riding.h"
#include "engine/core/log.h"
#include "engine/io/input.h"
#include "road/contacts.h"
#include "road/road.h"

namespace game {
namespace {

using engine::RigidBody;

constexpr float kHelmetKick = 500;
/// The shell's weight lies a little ahead of where it sits on the head, so that a kick from below sets it spinning.
constexpr Vec3 kHelmetBalance{0, 0, 0.02f};
constexpr float kNearlyStill = 0.4f;  ///< Units over the remembered steps.
constexpr float kBlastRadius = 30;
// Besides the blast he is tipped up and over the bars, so that he clears what he has hit.
constexpr float kLift = 4;
constexpr float kVeer = 1.8f;  ///< Towards the middle of the road, where the camera sees him land.
constexpr float kSecondsToClear = 0.4f;
constexpr float kSomersault = 7;

RigidBody& AddLooseBody(Collider& shape, float mass) {
    Node& node = shape.GetNode();
    node.Layer = layer::kLoose;
    shape.SetEnabled(false);
    auto& body = node.Add<RigidBody>(mass);
    body.CollidesWith = engine::MaskOf(layer::kGround) | engine::MaskOf(layer::kObstacle);
    return body;
}

void SetLoose(Collider& shape, RigidBody& body, bool loose) {
    shape.SetEnabled(loose);
    body.SetKinematic(!loose);
}

}  // namespace

Character_Helmet::Character_Helmet()
    : head_(*GetNode().Parent()),
      worn_(GetNode().LocalPose()),
      shape_(GetNode().Add<Collider>(art::kHelmetRadius, kHelmetBalance)),
      body_(AddLooseBody(shape_, 1)) {
    body_.Bounce = 0.5f;
    Deactive();
}

void Character_Helmet::Active() {
    CancelCalls();
    Deactive();
    SetLoose(shape_, body_, false);
    GetNode().SetParent(head_);
    GetNode().SetLocalPose(worn_);
    GetNode().SetActive(true);
}

void Character_Helmet::Jump() {
    GetNode().SetParent(GetNode().SceneRoot());
    SetLoose(shape_, body_, true);
    body_.AddForceAt(engine::kUp * kHelmetKick, GetNode().Position() - Vec3(0, 0.5f, 0));
    // The floor travels with the bike, and a helmet left behind would fall for ever.
    After(4, [this] { Deactive(); });
}

Brenzo_Ragdoll::Brenzo_Ragdoll(const art::Figure& figure, const art::Bike& bike)
    : Figure(figure), Helmet(art::AddHelmet(figure).Add<Character_Helmet>()) {
    art::SeatRider(figure, bike);
    seat_ = GetNode().Parent();
    seated_ = GetNode().LocalPose();
    for (const art::Limb& limb : art::LimbsOf(figure)) {
        auto& shape = limb.Bone.Add<Collider>(limb.Size, limb.Centre);
        RigidBody& body = AddLooseBody(shape, limb.Mass);
        if (limb.Parent >= 0) body.JoinTo(limbs_[limb.Parent].Body, limb.Swing, limb.Twist);
        limbs_.push_back({shape, body, limb.Bone.LocalPose()});
    }
}

void Brenzo_Ragdoll::Update() {
    std::shift_right(lastPlaces_.begin(), lastPlaces_.end(), 1);
    lastPlaces_.front() = GetNode().Position();
    if (engine::Input().DebugKeyPressed(engine::Key::R)) Jump(nullptr);
}

void Brenzo_Ragdoll::Jump(Node* obstacle) {
    if (IsThrown()) return;
    const Vec3 place = GetNode().Position();
    Vec3 way = place - lastPlaces_.back();
    engine::LogInfo(fmt::format("Jump: {}", glm::length(way)));
    if (obstacle && glm::length(way) < kNearlyStill) way = obstacle->Position() - place;
    way = engine::Normalized(way);
    const float floorY = place.y < -kMetroDepth / 4 ? -kMetroDepth : 0;
    const Vec3 blast(place.x - 2 * way.x, floorY, place.z - 2 * way.z);
    const Vec3 spin = glm::cross(engine::kUp, way) * kSomersault;
    const Vec3 chest = Figure[art::Joint::Chest].Position() + engine::kUp * 0.1f;

    GetNode().SetParent(GetNode().SceneRoot());
    for (const Limb& limb : limbs_) {
        SetLoose(limb.Shape, limb.Body, true);
        limb.Body.Velocity =
            Vec3(place.x < 0 ? kVeer : -kVeer, kLift, 0) + glm::cross(spin, limb.Body.GetNode().Position() - chest);
        limb.Body.AngularVelocity = spin;
        limb.Body.AddExplosionForce(Speed * limb.Body.Mass, blast, kBlastRadius);
    }
    struck_ = obstacle ? obstacle->Find<Collider>() : nullptr;
    // Only once he is over its edge, or his knees would stop him at the bumper.
    After(kSecondsToClear, [this] {
        if (struck_) struck_->Solid = true;
    });
}

void Brenzo_Ragdoll::ResetRagdoll() {
    if (struck_) struck_->Solid = false;
    struck_ = nullptr;
    GetNode().SetParent(*seat_);
    GetNode().SetLocalPose(seated_);
    for (const Limb& limb : limbs_) {
        SetLoose(limb.Shape, limb.Body, false);
        limb.Body.GetNode().SetLocalPose(limb.Seated);
    }
}

}  // namespace game
