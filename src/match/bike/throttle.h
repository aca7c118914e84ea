#pragma once

#include "foundation/vocabulary.h"
#include "match/bike/wheelie.h"

namespace game {

class CarControler;

/// Gas, brake and wheelie, and the speed that follows from them and from the bike's state.
class Throttle : public Component {
public:
    explicit Throttle(CarControler& bike) : bike_(bike) {}

    void GasOn();
    void GasOff();
    void BrakeOn();
    /// Wears the pads by the distance of the braking that it ends.
    void BrakeOff();
    bool Braking() const { return braking_; }
    void WheelieOn(bool free);
    void WheelieOff();
    Wheelie AirTire;

    /// In the state `BeforeJump` the speed then goes evenly to `jumpSpeed` over `distance` from `startZ`.
    void BeginRunUp(float jumpSpeed, float startZ, float distance);

    /// One step. While `held`, a passenger is getting off and the bike must stand.
    void Drive(bool held);
    /// One step of braking, if the brake is on. Says whether it holds the bike at a standstill.
    [[nodiscard]] bool Brake();

private:
    struct RunUp {
        float FromSpeed = 0;
        float ToSpeed = 0;
        float StartZ = 0;
        float Length = 1;
    };

    void Coast();
    void SpeedUp(bool held);
    void ShowBrake();

    CarControler& bike_;
    bool braking_ = false;
    float brakingDistance_ = 0;
    float takeOffSpeed_ = 0;  ///< Charged by gas against the brake.
    RunUp runUp_;
};

}  // namespace game
