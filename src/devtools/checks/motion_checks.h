// Small components that move things at the press of a key. The game holds none of them.
#pragma once

#include <array>
#include <vector>

#include "foundation/vocabulary.h"
#include "road/line_manager.h"

namespace engine {
class LineRenderer;
class RigidBody;
}  // namespace engine

namespace game {

class Pool;

enum class CarStatea { Off, Starting, Idle, Moving, Braking };

/// A vehicle driven by holding Space. Its speed lives in the body animator's float "Speed", and changes by a fixed
/// amount each step. Letting go of Alt ends a braking.
class ControlCarTest : public Component {
public:
    ControlCarTest(Animator& bodyAnimator, std::vector<Node*> wheels)
        : body_(bodyAnimator), wheels_(std::move(wheels)) {}

    float Speed() const;
    /// Nothing below it casts a shadow any more.
    void FixRenderers();

    CarStatea CurrentCarState = CarStatea::Off;
    float MinSpeed = 1;
    float MaxSpeed = 6;

private:
    void Update() override;
    void Crank(bool held);
    void Drive(bool held);
    void Brake();
    void ApproachSpeed(float target, float step);

    Animator& body_;
    std::vector<Node*> wheels_;
};

/// Space pushes the body along its own up.
class rigidbodytest : public Component {
public:
    rigidbodytest(engine::RigidBody& body, float force) : body_(body), force_(force) {}

private:
    void Update() override;

    engine::RigidBody& body_;
    float force_;
};

/// Turns its node about y by the same angle each step.
class rotationScript : public Component {
public:
    explicit rotationScript(float degrees) : degrees_(degrees) {}

private:
    void Update() override { GetNode().Rotate({0, degrees_, 0}); }

    float degrees_;
};

/// A places a free object of the pool on lane 0, at z = 0.
class TestScript : public Component {
public:
    explicit TestScript(Pool& pool) : pool_(pool) {}

private:
    void Update() override;

    Pool& pool_;
    LineManager lines_;
};

/// Draws the way from the second pose to the first in red, that way cut to length 5 from the third pose in green, and
/// in magenta the line from the third pose to the cut way taken as a point.
class TestScript231 : public Component {
public:
    explicit TestScript231(std::array<Node*, 3> poses);

private:
    void Update() override;

    std::array<Node*, 3> poses_;
    engine::LineRenderer& red_;
    engine::LineRenderer& green_;
    engine::LineRenderer& magenta_;
};

}  // namespace game
