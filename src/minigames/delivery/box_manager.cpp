/*
 * Keeps the list of cartons on board and moves them from the bed to the loose node when they are
 * thrown off or handed over. While on the bed, a box records its place and the bike's speed in
 * LateUpdate and turns the change into a force. The manager's Pop and ForcePop both go through
 * Leave, which picks a box at random; the box's own Pop then detaches it, adds a marker near the
 * bike and destroys both after a delay.
 */
#include "minigames/delivery/box_manager.h"

#include <algorithm>

#include "art/props/delivery.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/bike/car_controler.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "road/contacts.h"

namespace game {
namespace {

constexpr float kMarkerSize = 0.45f;
constexpr float kMarkerReach = 2;        ///< From the bike,
constexpr Vec3 kMarkerLift{0, 0.9f, 0};  ///< and above the load, which it would hide.

const Node* MatchCamera() {
    const CoreManager* match = CoreManager::Find();
    return match ? &match->MyCameraSystem.GameMainCamera.GetNode() : nullptr;
}

Vec3 Direction(Vec3 from, Vec3 to) {
    const Vec3 gap = to - from;
    // Normalizing a vector of no length would divide by zero and carry NaN into positions, so
    // points that coincide give no direction.
    return glm::length(gap) <= 0.00001f ? Vec3(0) : glm::normalize(gap);
}

float RandomSize() { return Random().Range(0.2f, 0.5f); }

}  // namespace

// The marker

Nissan_Box_LookAt::Nissan_Box_LookAt(const Node& box, bool tick) : tick_(tick) {
    Node& visual = GetNode().AddChild("Visual");
    visual.SetLocalScale(kMarkerSize);
    art::BuildVerdict(visual, tick);

    const Vec3 at = box.Position();
    const Node* camera = MatchCamera();
    const Vec3 towardsCamera = camera ? Direction(at, camera->Position()) : Vec3(0);
    const Vec3 bike = CarControler::Instance().CarTransform().Position();
    // Only the direction of this is used later: an offset of {3, 0, -4} puts the marker at {1.2,
    // 0, -1.6} from the bike, before the lift.
    offset_ = at + kMarkerReach * towardsCamera - bike;
    GetNode().SetPosition(at);
}

// The marker looks at the camera's mirror image behind it: with the marker at z 0 and the camera
// at z -10, the target is z 10, which leaves the face towards the camera.
void Nissan_Box_LookAt::LateUpdate() {
    const CarControler* bike = CarControler::Find();
    if (!bike) return;
    const Vec3 here = bike->CarTransform().Position() + kMarkerReach * Direction(Vec3(0), offset_) + kMarkerLift;
    GetNode().SetPosition(here);
    // The face of a verdict looks along -z.
    if (const Node* camera = MatchCamera()) GetNode().LookAt(2.f * here - camera->Position());
}

// A box

Nissan_Box::Nissan_Box(Node& bed, Node& loose)
    : loose_(loose),
      collider_(GetNode().Add<Collider>(Vec3(1))),
      body_(GetNode().Add<engine::RigidBody>(Random().Range(0.5f, 1.5f))),
      animator_(GetNode().Add<Animator>()) {
    Node& node = GetNode();
    node.Layer = layer::kLoose;
    node.SetLocalScale({RandomSize(), RandomSize(), RandomSize()});
    // The dance moves this child, so the node with the collider and the body is not scaled or
    // turned by it.
    Node& carton = node.AddChild("Carton");
    art::BuildCarton(carton, Random().Int(0, 4));

    animator_.AddState("Riding");
    animator_.AddState("Dance", engine::Clip::Once(0.6f)
                                    .Scale(carton, {{0, 1}, {0.15f, 1.3f}, {0.3f, 0.9f}, {0.45f, 1.15f}, {0.6f, 1}})
                                    .Turn(carton, {{0, Vec3(0)}, {0.3f, {0, 90, 0}}, {0.6f, {0, 180, 0}}}));
    animator_.AddTransition("Riding", "Dance").OnTrigger("Dance");

    body_.Carrier = bed;
    collider_.Friction = 0.7f;
}

void Nissan_Box::Start() {
    // The history starts full of the present, so that the first steps see no sudden move.
    places_.fill(GetNode().Position());
    if (const CarControler* bike = CarControler::Find()) speeds_.fill(bike->Speed());
    body_.SetKinematic(false);
}

void Nissan_Box::LateUpdate() {
    const CarControler* bike = CarControler::Find();
    if (!bike) return;
    // The oldest entry falls off the end and the front is freed for the new one. Front and back
    // are thus six updates apart.
    std::shift_right(places_.begin(), places_.end(), 1);
    std::shift_right(speeds_.begin(), speeds_.end(), 1);
    places_.front() = GetNode().Position();
    speeds_.front() = bike->Speed();
    if (onBed_) Push();
}

/// A swerve or a jolt carries on what it began; a change of speed shoves the box towards the tail or the cab.
void Nissan_Box::Push() {
    const Vec3 now = places_.front(), before = places_.back();
    const float speed = speeds_.front(), speedBefore = speeds_.back();
    // Speeds of 10 and then 12 give -5, towards the tail, and a smaller gain gives just as much.
    // Only at equal speeds does movement along z count: 0.3 forward gives 5 * -0.3 = -1.5.
    const float along = speed > speedBefore ? -5.f : speed < speedBefore ? 5.f : 5 * (before.z - now.z);
    body_.AddForce({10 * (now.x - before.x), 25 * (now.y - before.y), along});
}

void Nissan_Box::Pop(bool delivered) {
    onBed_ = false;
    GetNode().SetParent(loose_);
    // It is left behind on the road rather than riding on beside the bike: let go afresh, without the bed's speed.
    body_.Carrier = {};
    body_.SetKinematic(true);
    body_.SetKinematic(false);
    const float k = CarControler::Instance().Speed() <= 1 ? 2.f : 1.f;
    // Scaling by the mass makes light and heavy boxes fly alike. A box of mass 0.5 gets {0, 50,
    // -25} from a moving bike, and twice that at a speed of 1 or below.
    body_.AddForce(Vec3(0, 100, -50) * body_.Mass * k);
    // It no longer meets the bike or the bed, only the street, where it lies until it goes.
    body_.CollidesWith = engine::MaskOf(layer::kGround);

    marker_ = loose_.Instantiate("Marker", [this, delivered](Node& node) -> Nissan_Box_LookAt& {
        return node.Add<Nissan_Box_LookAt>(GetNode(), delivered);
    });
    if (delivered) animator_.SetTrigger("Dance");
    After(Nissan_BoxManager::kSecondsUntilGone, [this] {
        // The marker hangs under loose_, not under the box, so destroying the box alone would
        // leave it behind.
        if (marker_) marker_->GetNode().Destroy();
        GetNode().Destroy();
    });
}

// The manager

Nissan_BoxManager::Nissan_BoxManager(Node& bed, Node& spawnPoint, Node& loose)
    : bed_(bed), spawnPoint_(spawnPoint), loose_(loose) {}

void Nissan_BoxManager::Make() {
    Nissan_Box& box = bed_.Instantiate("Box", [this](Node& node) -> Nissan_Box& {
        node.SetLocalPosition(bed_.ToLocal(spawnPoint_.Position()));
        node.SetLocalEuler(Vec3(Random().Int(0, 360), Random().Int(0, 360), Random().Int(0, 360)));
        return node.Add<Nissan_Box>(bed_, loose_);
    });
    boxes_.emplace_back(box);
    engine::PlaySound("effects/parcel");
    OnBoxAdded.Raise();
}

bool Nissan_BoxManager::Pop() {
    // After a box left at 10.0 seconds, a call at 11.0 is still refused. lastTime_ starts far in
    // the past, so the first loss has no wait.
    if (boxes_.empty() || Time().Now() - lastTime_ <= kSecondsBetweenLosses) return false;
    Leave(false);
    engine::PlaySound("effects/box_lost");
    OnBoxLost.Raise();
    return true;
}

bool Nissan_BoxManager::ForcePop() {
    if (boxes_.empty()) return false;
    Leave(true);
    OnBoxDelivered.Raise();
    return true;
}

// boxes_ must not be empty, which both callers check. The box is off the list before the caller
// raises its event, so listeners see the new count. If the box itself is already gone, its entry
// is still dropped and the event still raised.
void Nissan_BoxManager::Leave(bool delivered) {
    const auto chosen = boxes_.begin() + Random().Index(boxes_);
    const Handle<Nissan_Box> box = *chosen;
    boxes_.erase(chosen);
    lastTime_ = Time().Now();
    if (box) box->Pop(delivered);
}

void Nissan_BoxManager::Update() {
    const engine::InputState& input = engine::Input();
    if (input.KeyPressedInEveryBuild(engine::Key::PageUp)) Make();
    // The key goes through Pop, so it is held to the same wait between losses.
    if (input.KeyPressedInEveryBuild(engine::Key::PageDown)) Pop();
}

}  // namespace game
