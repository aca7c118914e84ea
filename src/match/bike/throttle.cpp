/*
 * Turns presses of gas, brake and wheelie into changes of the bike's state, and once a step turns
 * that state into a speed. `Drive` sets the speed for the state and `Brake` then takes its share
 * off while the brake is on. The two meet in `braking_`: gas against the brake at a standstill
 * charges a take-off speed, which is spent when the brake is released.
 */
#include "match/bike/throttle.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"

namespace game {
namespace {

constexpr float kTakeOffShare = 0.2f;  ///< Of the top speed.
constexpr float kBurnoutSpeed = 10;

}  // namespace

void Throttle::GasOn() {
    if (bike_.CurrentCarState() == CarState::Idle) {
        bike_.SetCurrentCarState(CarState::SpeedUp);
    } else if (bike_.CurrentCarState() == CarState::Off) {
        bike_.SetCurrentCarState(CarState::Starting);
    }
}

void Throttle::GasOff() {
    bike_.Rig.AirTrail.Deactive();
    if (bike_.CurrentCarState() == CarState::SpeedUp) {
        bike_.SetCurrentCarState(CarState::Idle);
    } else if (bike_.CurrentCarState() == CarState::Starting) {
        bike_.SetCurrentCarState(CarState::Off);
    }
}

void Throttle::BrakeOn() {
    // A repeated press must not get through, since it would set the braking distance back to 0 and
    // lose wear that `BrakeOff` has yet to charge.
    if (!bike_.IsDriving() || braking_) return;
    braking_ = true;
    brakingDistance_ = 0;
    AirTire.Drop();
    bike_.GetCarModel().BodyAnimator.SetBool("Gas", false);
    ShowBrake();
}

void Throttle::BrakeOff() {
    // The exchange charges the pads once per braking, however often the release is reported.
    // `ShowBrake` reads `braking_`, so it has to come after the change.
    if (!std::exchange(braking_, false)) return;
    ShowBrake();
    bike_.MyConsumer.UseBreakePad(brakingDistance_);
}

void Throttle::ShowBrake() {
    const BikeRig& rig = bike_.Rig;
    rig.Model.BodyAnimator.SetBool("Brake", braking_);
    rig.Audio.Brake = braking_;
    braking_ ? rig.BackLights.TurnOn() : rig.BackLights.TurnOff();
}

void Throttle::WheelieOn(bool free) {
    if (bike_.CurrentCarState() != CarState::Idle) return;
    AirTire.Lift(free);
    bike_.SetCurrentCarState(CarState::SpeedUp);
}

void Throttle::WheelieOff() {
    if (bike_.CurrentCarState() == CarState::SpeedUp) bike_.SetCurrentCarState(CarState::Idle);
}

void Throttle::BeginRunUp(float jumpSpeed, float startZ, float distance) {
    runUp_ = {bike_.Speed(), jumpSpeed, startZ, distance};
}

void Throttle::Drive(bool held) {
    switch (bike_.CurrentCarState()) {
        case CarState::Idle: return held ? bike_.SetSpeed(0) : Coast();
        case CarState::SpeedUp: return SpeedUp(held);
        case CarState::BeforeJump:
            // From speed 10 to 20 over a length of 40, a bike that is 10 past the start gets 12.5.
            // The length is a divisor and must not be 0.
            return bike_.SetSpeed(
                engine::Lerp(runUp_.FromSpeed, runUp_.ToSpeed, (bike_.Z() - runUp_.StartZ) / runUp_.Length));
        case CarState::Crash:
        case CarState::PassengerExiting:
        case CarState::PassengerEntering:
        case CarState::Wasted: return bike_.SetSpeed(0);
        default: return;
    }
}

void Throttle::Coast() {
    const DrivingLimits& limits = bike_.Limits;
    // `MinSpeed` is approached from both sides, so a bike without gas keeps rolling at it: a
    // faster one slows down and a slower one picks up, at different rates.
    const float rate = bike_.Speed() > limits.MinSpeed ? limits.IdleReduceSpeed : limits.OffToIdleAddSpeed;
    bike_.SetSpeed(engine::MoveTowards(bike_.Speed(), limits.MinSpeed, rate * Time().Delta()));
}

void Throttle::SpeedUp(bool held) {
    const DrivingLimits& limits = bike_.Limits;
    const BikeRig& rig = bike_.Rig;
    rig.AirTrail.Active = bike_.Speed() > 2 * limits.MinSpeed;

    // Comparing with exactly 0 works because `Brake` clamps the speed to 0.
    const bool straining = braking_ && bike_.Speed() == 0;
    rig.Model.BodyAnimator.SetBool("Shake", straining);
    if (straining) {
        // With a top speed of 30 the charge stops at 6. The exchange below adds it in a single
        // step and empties it.
        takeOffSpeed_ = std::min(takeOffSpeed_ + limits.GasAddSpeed, limits.MaxSpeed * kTakeOffShare);
        rig.Model.SpinRearWheel(kBurnoutSpeed * Time().Delta());
    } else if (!braking_ && !held) {
        const float gain = std::exchange(takeOffSpeed_, 0) + limits.GasAddSpeed * Time().Delta();
        bike_.SetSpeed(std::min(bike_.Speed() + gain, limits.MaxSpeed));
    }
}

bool Throttle::Brake() {
    if (!braking_ || bike_.IsDown()) return false;
    brakingDistance_ += bike_.Speed() * Time().Delta();
    const float left = bike_.Speed() - bike_.Limits.BrakeReduceSpeed * Time().Delta();
    bike_.SetSpeed(std::max(left, 0.f));
    if (left > 0 && bike_.CurrentCarState() != CarState::Jump) CoreManager::Instance().MakeTireTrail();
    // At speed 0.1, a step that takes off 0.2 leaves -0.1: the speed becomes 0 and the bike counts
    // as held. A bike at rest stays below 0 here in the same way as long as time advances.
    return left < 0;
}

}  // namespace game
