/*
 * Carries the jack to its place and turns the finger's circles into lift. FlatTyreJackModel
 * follows the finger until it is near the placed jack, then ends its touch and tells FlatTire.
 * Once Active has shown the pad, JackTouchPad raises angle steps, Turn makes a signed speed of
 * them, and Update moves lift_ by it and tells FlatTire when the end that state_ aims for is
 * reached.
 */
#include "minigames/flat_tire/jack.h"

#include "engine/physics/physics.h"
#include "minigames/flat_tire/flat_tire.h"

namespace game {
namespace {

constexpr float kSnapDistance = 60;
constexpr float kLiftPerSecond = 0.3f;

}  // namespace

FlatTyreJackModel::FlatTyreJackModel(engine::RigidBody& body)
    : HandTool(0.6f, 0.05f), body_(body), xPos_(GetNode().Position().x) {}

bool FlatTyreJackModel::Pressed(Vec3) {
    body_.SetKinematic(true);
    GetNode().SetRotation(engine::kNoRotation);
    return true;
}

void FlatTyreJackModel::Held(Vec3 touch) {
    FollowFinger(touch, xPos_);
    FlatTire& game = FlatTire::Instance();
    if (!game.AreNear(GetNode(), game.Parts.MyJack.GetNode(), kSnapDistance)) return;
    // EndTouch skips Released, so the body stays kinematic and does not fall as it snaps.
    EndTouch();
    game.JackFakeInPos();
}

void FlatTyreJackModel::Released() { body_.SetKinematic(false); }

bool JackTouchPad::Pressed(Vec3 touch) {
    degrees_ = AngleOf(touch, GetNode());
    OnStart.Raise(degrees_);
    return true;
}

void JackTouchPad::Held(Vec3 touch) {
    const float step = TurnStep(degrees_, AngleOf(touch, GetNode()));
    OnChangeDegree.Raise(step, degrees_);
}

FlatTyreMiniGame::FlatTyreMiniGame(JackTouchPad& pad, Node& model, Node& crank, Node& placeMarker)
    : pad_(pad), model_(model), crank_(crank), placeMarker_(placeMarker) {
    for (Node* part : {&pad.GetNode(), &model, &placeMarker}) part->SetActive(false);
    pad.OnStart.Subscribe(*this, [this](float angle) { crank_.SetLocalEuler({angle + 90, 0, 0}); });
    pad.OnChangeDegree.Subscribe(*this, [this](float step, float) { Turn(step); });
}

void FlatTyreMiniGame::ActivePosBox() {
    placeMarker_.SetActive(true);
    SwitchOff();
}

void FlatTyreMiniGame::Active(State state) {
    state_ = state;
    placeMarker_.SetActive(false);
    model_.SetActive(true);
    pad_.GetNode().SetActive(true);
}

void FlatTyreMiniGame::SwitchOff() {
    // Disabling the pad ends its touch without Released, so no step of 0 comes to stop the lift.
    // The speed is cleared here instead.
    speed_ = 0;
    pad_.GetNode().SetActive(false);
}

void FlatTyreMiniGame::Turn(float step) {
    const bool turns = (step > 0 && state_ != State::JackDown) || (step < 0 && state_ != State::JackUp);
    // Only the step's sign counts for the lift: at 0.3 a second a full raise takes about 3.3
    // seconds of turning, however fast the finger goes.
    speed_ = turns ? std::copysign(kLiftPerSecond, step) : 0;
    if (turns) crank_.Rotate({step, 0, 0});
}

void FlatTyreMiniGame::Update() {
    if (speed_ == 0) return;
    lift_ = engine::Clamp01(lift_ + speed_ * Time().Delta());
    OnLift.Raise(lift_);
    // The clamp stops at exactly 0 and 1, so comparing with == works.
    if (lift_ == 1 && state_ == State::JackUp) FlatTire::Instance().JackUpAndCarUp();
    if (lift_ == 0 && state_ == State::JackDown) FlatTire::Instance().CarDowned();
}

}  // namespace game
