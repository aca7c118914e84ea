/*
 * Rotates a scenery node towards the camera of the ride or, when it has a point, towards that
 * point as the camera comes near. Nothing turns while `RideCamera` gives null.
 */
#include "road/scenery/loock_at_script.h"

#include "engine/render/camera.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace {

constexpr float kApproach = 30;
constexpr float kDamping = 2;

/// Null outside a ride.
const Node* RideCamera() {
    const Camera* camera = SceneLoader::Instance().AvailbeScene == Scenes::Map ? Camera::Main() : nullptr;
    return camera ? &camera->GetNode() : nullptr;
}

}  // namespace

Quat LoockAtScript::Facing(const Node& target) const {
    const Vec3 way = target.Position() - GetNode().Position();
    // Dropping the height difference keeps the node upright when the target is higher or lower.
    return engine::LookRotation({way.x, 0, way.z});
}

void LoockAtScript::OnEnable() {
    if (!point_) Update();
}

void LoockAtScript::Update() {
    const Node* camera = RideCamera();
    if (!camera) return;
    Node& node = GetNode();
    if (!point_) {
        node.SetRotation(Facing(*camera));
    } else if (const float ahead = node.Position().z - camera->Position().z; ahead > 0 && ahead < kApproach) {
        // Each step closes a share of the angle that is left, 4% at 0.02 s, so the turn slows
        // towards its end.
        node.SetRotation(glm::slerp(node.Rotation(), Facing(*point_), Time().Delta() * kDamping));
    }
}

}  // namespace game
