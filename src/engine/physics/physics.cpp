/*
 * The components' side of physics: colliders enter and leave the `PhysicsWorld` as they are
 * enabled and disabled, and rigid bodies gather forces until its next step uses them. Rays are
 * passed on to the world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

Collider::Collider(Vec3 size, Vec3 centre) : Size(size), Centre(centre), isBall_(false) {}

Collider::Collider(float radius, Vec3 centre) : Size(2 * radius), Centre(centre), isBall_(true) {}

Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

RigidBody::RigidBody(float mass) : Mass(mass), shape_(GetNode().Get<Collider>()) { shape_.Solid = true; }

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (!kinematic) {
        // Only letting go is reported; the world drops a kinematic body from its list by itself at
        // its next step.
        PhysicsWorld::Get().LetGo(*this);
        return;
    }
    Velocity = AngularVelocity = force_ = torque_ = carrierVelocity_ = Vec3(0);
    // The next release then takes the joint's rest pose anew, from wherever the limbs are by that
    // time.
    jointRest_.reset();
    carrierPlace_.reset();
}

void RigidBody::JoinTo(RigidBody& parent, float swingDegrees, float twistDegrees) {
    jointParent_ = parent;
    jointLimits_ = glm::radians(Vec2(swingDegrees, twistDegrees));
}

void RigidBody::AddForce(Vec3 force) {
    if (!kinematic_) force_ += force;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
    AddForce(force);
    // The lever arm starts at the shape's centre, so a push through it turns nothing. A force of
    // 10 along y applied 2 metres along x gives a torque of 20 about z.
    if (!kinematic_) torque_ += glm::cross(point - GetNode().ToWorld(shape_.Centre), force);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius) {
    const Vec3 away = GetNode().ToWorld(shape_.Centre) - centre;
    AddForce(Normalized(away) * force * Clamp01(1 - glm::length(away) / radius));
}

void RigidBody::OnDisable() {
    force_ = torque_ = Vec3(0);
    // Forgotten so that the way the carrier goes while this body is off is not later taken for the
    // speed of a single step.
    carrierPlace_.reset();
}

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers) {
    return PhysicsWorld::Get().Cast(ray, length, layers);
}

}  // namespace engine
