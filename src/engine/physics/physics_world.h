// Inside the engine only.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// Finds contacts, casts rays and moves the loose bodies.
///
/// The components hold all the state. The solver is handed what is loose at each step and keeps nothing, so colliders
/// and bodies can come, go and be moved by the game at any time.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(const Collider& collider) { std::erase(colliders_, &collider); }
    void LetGo(RigidBody& body);

    std::vector<RayHit> Cast(const Ray& ray, float length, LayerMask layers) const;
    void Step(float seconds);

private:
    struct Contact {
        Handle<Collider> First;
        Handle<Collider> Second;
        bool operator==(const Contact&) const = default;
    };
    struct Solver;
    class Simulation;

    void MoveBodies(float seconds);
    std::vector<Contact> FindContacts();
    static void Notify(const Contact& contact, void (Component::*hook)(Collider&));

    std::unique_ptr<Solver> solver_;
    std::vector<Collider*> colliders_;  ///< Those that are live, the longest so first.
    std::vector<Handle<RigidBody>> loose_;
    std::vector<Contact> contacts_;
};

}  // namespace engine
