// The rider as a set of loose bodies, and the helmet on his head.
#pragma once

#include <array>
#include <vector>

#include "art/people/figure.h"
#include "engine/physics/physics.h"

namespace game {

namespace art {
struct Bike;
}

/// A worn helmet, hidden at first. It must be added to a node that hangs on the head.
class Character_Helmet : public Component {
public:
    Character_Helmet();

    /// Puts it back on the head, from wherever it has rolled.
    void Active();
    void Deactive() { GetNode().SetActive(false); }
    /// It is kicked up off the head, spinning, and left where it flies.
    void Jump();

private:
    Node& head_;
    const engine::Pose worn_;
    Collider& shape_;
    engine::RigidBody& body_;
};

/// The rider. He keeps his seat until a crash throws him; only then do his limbs have bodies that touch anything.
class Brenzo_Ragdoll : public Component {
public:
    /// Seats the figure, whose root is this node.
    Brenzo_Ragdoll(const art::Figure& figure, const art::Bike& bike);

    void Hide(bool hide) { GetNode().SetActive(!hide); }
    /// Throws him the way he was going, or from a standstill at `obstacle`. That may be null; else he tumbles over it.
    void Jump(Node* obstacle);
    /// Back in the saddle, as he sat.
    void ResetRagdoll();
    bool IsThrown() const { return GetNode().Parent() != seat_; }

    const art::Figure Figure;
    Character_Helmet& Helmet;
    float Speed = 250;  ///< The force of the throw, for each kilogram.

private:
    struct Limb {
        Collider& Shape;
        engine::RigidBody& Body;
        engine::Pose Seated;
    };

    void Update() override;

    Node* seat_;
    engine::Pose seated_;
    std::vector<Limb> limbs_;
    Handle<Collider> struck_;
    std::array<Vec3, 5> lastPlaces_{};  ///< The newest first.
};

}  // namespace game
