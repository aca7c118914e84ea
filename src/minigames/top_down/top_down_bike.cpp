/*
 * Turns touches and buttons into steering and rides the bike forward until it crashes. The
 * controller raises one event with an x; the lesson takes it as a sign to close, and the bike sets
 * itself a sideways goal that Update eases towards. A contact is passed on through OnContact, and
 * Crash stops the ride.
 */
#include "minigames/top_down/top_down_bike.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "foundation/ui/touch/ui_object.h"
#include "minigames/common/minigame_tuning.h"
#include "minigames/common/player_bike.h"
#include "minigames/top_down/top_down_traffic.h"

namespace game {
namespace {

constexpr float kSteeringStep = 2;
constexpr float kWidestX = 5.2f;
constexpr float kLeastLessonSeconds = 1;

}  // namespace

TopDownCarController::TopDownCarController(UiObject& ground, const Button& left, const Button& right)
    : left_(left), right_(right) {
    const auto steer = [this](Vec3 point, int) { OnChangePositionEvent.Raise(point.x); };
    ground.OnTouchOrMouseDownEvent.Subscribe(*this, steer);
    ground.OnTouchingOrHoldEvent.Subscribe(*this, steer);
}

void TopDownCarController::Update() {
    // Raised in every step while one button is held; with both held they cancel out.
    if (left_.IsPressed() != right_.IsPressed()) OnChangePositionEvent.Raise(right_.IsPressed() ? kWidestX : -kWidestX);
}

TopDownTutorial::TopDownTutorial(TopDownCarController& input) {
    input.OnChangePositionEvent.Subscribe(*this, [this](float) {
        if (Time().Now() - activateTime_ > kLeastLessonSeconds) Deactivate();
    });
}

void TopDownTutorial::Activate() {
    activateTime_ = Time().Now();
    GetNode().SetActive(true);
}

TopDownCarMove::TopDownCarMove(TopDownCarController& controller, const TopDownTutorial& tutorial, PlayerBikeModel& bike,
                               Node& camera)
    : tutorial_(tutorial), bike_(bike), camera_(camera), targetPos_(GetNode().Position().x) {
    controller.OnChangePositionEvent.Subscribe(*this, [this](float touchX) {
        const float step = touchX > 0 ? kSteeringStep : -kSteeringStep;
        // Only the side of the touch counts. The goal is measured from where the bike is now, so
        // holding keeps it moving, and at x 4 a step right is cut from 6 to 5.2.
        targetPos_ = std::clamp(GetNode().Position().x + step, -kWidestX, kWidestX);
    });
}

void TopDownCarMove::Crash() {
    CurrentLive = TopDownCarStateLive::Dead;
    bike_.Crash();
}

void TopDownCarMove::Update() {
    if (CurrentLive == TopDownCarStateLive::Dead) return;
    const MinigameTuning::TopDown& tuning = MinigameTuning::Instance().LayiBazi;
    const float delta = Time().Delta();
    // The clock waits for the lesson to end, so the speed curve stays at its start until then.
    if (!tutorial_.IsActive()) gameTime_ += delta;
    const float speed = tuning.Speed + engine::Evaluate(tuning.speedCurve, gameTime_);

    const float x = engine::Lerp(GetNode().Position().x, targetPos_, tuning.MoveRatio * delta);
    GetNode().SetX(x);
    GetNode().Translate({0, 0, speed * delta});
    camera_.Translate({0, 0, speed * delta});
    bike_.SetSpeed(speed);
    // Gives 1, 0 or -1: with the goal at 2 it is 1 from x 0, and 0 again once x reaches 1.
    bike_.Lean((targetPos_ - x > 1) - (x - targetPos_ > 1));
}

void TopDownCarMove::OnTriggerEnter(Collider& other) {
    if (auto* car = other.GetNode().FindInParents<Minigame_LayiBazi_Car>()) car->Stop();
    OnContact.Raise();
}

}  // namespace game
