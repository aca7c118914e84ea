#pragma once

#include "minigames/flat_tire/hand_tool.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The flat tyre. It sags wherever it stands on the ground, and can be carried once it has come off the hub.
class FlatTireObejct : public HandTool {
public:
    enum class State { OnLent, OnHold, Droped, InBox };

    /// `tread` is the part that flattens.
    explicit FlatTireObejct(Node& tread);

    void Drop();

private:
    bool Pressed(Vec3) override { return state_ == State::Droped; }
    void Held(Vec3 touch) override;
    void Released() override { state_ = State::Droped; }
    void Update() override;

    Node& tread_;
    State state_ = State::OnLent;
    float fallStep_ = 0;
};

/// The spare, which the player carries onto the hub. Let go, it falls.
class NewTire : public HandTool {
public:
    explicit NewTire(engine::RigidBody& body);

    bool IsOnHub() const { return onHub_; }

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3 touch) override;
    void Released() override;

    engine::RigidBody& body_;
    bool onHub_ = false;
};

}  // namespace game
