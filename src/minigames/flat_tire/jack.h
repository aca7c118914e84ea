#pragma once

#include "minigames/flat_tire/hand_tool.h"

namespace engine {
class RigidBody;
}

namespace game {

/// The jack that the player carries to its place. Let go, it falls.
class FlatTyreJackModel : public HandTool {
public:
    explicit FlatTyreJackModel(engine::RigidBody& body);

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3 touch) override;
    void Released() override;

    engine::RigidBody& body_;
    float xPos_;
};

/// The ring around the crank, in which a finger goes round.
class JackTouchPad : public HandTool {
public:
    JackTouchPad() : HandTool(1.2f, 0.2f) {}

    /// With the finger's angle.
    Event<float> OnStart;
    /// With the step, which is 0 when the finger rests or lifts, and the angle.
    Event<float, float> OnChangeDegree;

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3 touch) override;
    void Released() override { OnChangeDegree.Raise(0, degrees_); }

    float degrees_ = 0;
};

/// The jack in its place under the car.
class FlatTyreMiniGame : public Component {
public:
    /// Which ways the crank turns: clockwise raises.
    enum class State { JackUp, JackDown, Both };

    FlatTyreMiniGame(JackTouchPad& pad, Node& model, Node& crank, Node& placeMarker);

    /// Shows only the marker of its place.
    void ActivePosBox();
    void Active(State state);
    void SwitchOff();

    /// How far it is raised, from 0 to 1, in each step that it moves.
    Event<float> OnLift;

private:
    void Update() override;
    void Turn(float step);

    JackTouchPad& pad_;
    Node& model_;
    Node& crank_;
    Node& placeMarker_;
    State state_ = State::JackUp;
    float speed_ = 0;
    float lift_ = 0;
};

}  // namespace game
