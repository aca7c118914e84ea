// Contacts, rays and loose bodies. Units are metres, kilograms and game seconds; gravity is 9.81 downwards.
// There is no ground unless the scene has a solid collider for it.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A box or ball at its node, scaled and turned with it, while it is shown and enabled.
///
/// Rays see every collider. Two colliders that overlap are in contact when at least one of them `Senses`; the
/// components of both nodes then get `OnTriggerEnter`, and `OnTriggerExit` when they part or one is switched off.
class Collider : public Component {
public:
    /// A box.
    explicit Collider(Vec3 size, Vec3 centre = Vec3(0));
    /// A ball.
    explicit Collider(float radius, Vec3 centre = Vec3(0));
    ~Collider() override;

    Vec3 Size;  ///< Of a ball, x is its diameter.
    Vec3 Centre;
    bool IsBall() const { return isBall_; }

    /// Set it on the few things that move about and must notice others: the bike, a car, the rider on foot.
    bool Senses = false;
    /// Rigid bodies bounce off a solid collider and fall through any other.
    bool Solid = false;
    float Friction = 0.6f;

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    bool isBall_;
};

/// Lets gravity and collisions move its node. Its shape is the node's collider, which must be there first and is made
/// solid. While `IsKinematic`, which it is at first, the node moves as the game says and the body follows.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1);

    float Mass;  ///< Read when the body is let go.
    float Bounce = 0.1f;
    float Damping = 0.05f;
    float AngularDamping = 0.3f;
    LayerMask CollidesWith = kAllLayers;

    /// An ancestor node. While set, the body is simulated as if that node stood still and upright: the load on a bed.
    /// It then meets only colliders under that node. Clearing it hands the node's speed on to the body.
    Handle<Node> Carrier;

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    /// Hangs this body on `parent` by a ball joint at this node's origin, free to swing and twist so many degrees from
    /// the pose at which both are let go. Joined bodies do not collide with each other.
    void JoinTo(RigidBody& parent, float swingDegrees, float twistDegrees);

    /// Forces act for one step and are ignored by a kinematic body.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 point);
    /// Pushes away from `centre`, weakening to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 centre, float radius);

    Vec3 Velocity{0};
    Vec3 AngularVelocity{0};  ///< Radians a second.

private:
    friend class PhysicsWorld;
    void OnDisable() override;

    Collider& shape_;
    bool kinematic_ = true;
    Vec3 force_{0};
    Vec3 torque_{0};
    Handle<RigidBody> jointParent_;
    Vec2 jointLimits_{0};
    std::optional<Pose> jointRest_;  ///< This node as the joint's parent saw it when both were let go.
    std::optional<DVec3> carrierPlace_;
    Vec3 carrierVelocity_{0};
};

struct RayHit {
    Collider* Target;
    Vec3 Point;
    float Distance;
};

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// The nearest collider on `layers` that the ray enters; one that it starts inside is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float length = kEndless, LayerMask layers = kAllLayers);
/// All of them, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float length = kEndless, LayerMask layers = kAllLayers);

}  // namespace engine
