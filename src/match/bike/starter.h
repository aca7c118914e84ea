#pragma once

#include "foundation/vocabulary.h"

namespace game {

class CarControler;

/// Cranks the bike's engine until it catches, and now and then stalls one with a weak battery.
class Starter : public Component {
public:
    explicit Starter(CarControler& bike) : bike_(bike) {}

    /// One step of cranking. The time adds up over presses; once the engine has caught, it runs 0.9 seconds later
    /// whether or not the gas is still held.
    void Crank();
    /// Forgets the cranking so far, and an engine that is about to run.
    void Reset();
    /// How far the cranking has come, from 0 to 1, and 1 from the catch until the engine runs.
    float Progress() const;
    /// Once a step.
    void RollForStall();

private:
    void GoFirstIdle();
    bool MayStall() const;
    void TurnOff();

    CarControler& bike_;
    float currentStartingTime_ = 0;
    bool caught_ = false;
    double lastDialogManyStatTime_ = -2;
    float lastTurnOffDistance_ = 0;
};

}  // namespace game
