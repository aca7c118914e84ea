/*
 * Adds up cranking time until it reaches the bike's `StartingCarTime`, then schedules a delayed
 * call that sets the bike to idle, so catching and running are two moments. Separately it adds up
 * the distance ridden and rolls for a stall once that reaches `TurningOffDistance`. Both paths act
 * through the bike's state, which may change between steps, so they look at it again before
 * acting.
 */
#include "match/bike/starter.h"

#include "foundation/data/necessary_info.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "road/environment_admin.h"

namespace game {
namespace {

constexpr float kSecondsToRun = 0.9f;
constexpr float kLongStart = 3;  ///< The rider grumbles about a start that takes longer.

}  // namespace

void Starter::Crank() {
    currentStartingTime_ += Time().Delta();
    // The slack lets a sum of rounded steps that ends a hair below the limit count as having
    // reached it.
    if (currentStartingTime_ + engine::kTimeSlack >= bike_.Limits.StartingCarTime) {
        currentStartingTime_ = 0;
        caught_ = true;
        bike_.MyConsumer.UsePile();
        bike_.Rig.Exhaust.ChangeExhaustState(ExhaustCarStat::Starting);
        bike_.Rig.Audio.StartEngine = true;
        CoreManager::Instance().OnEngineCaught.Raise();
        After(kSecondsToRun, [this] { GoFirstIdle(); });
    }
    if (Time().Now() - lastDialogManyStatTime_ >= NecessaryInfo::Instance().DriverManyStartDialog) {
        lastDialogManyStatTime_ = Time().Now();
        if (bike_.Limits.StartingCarTime > kLongStart)
            DriverVoices::Instance().Play(DriverDiloges::StartingWithManyTry);
    }
}

float Starter::Progress() const {
    const float needed = bike_.Limits.StartingCarTime;
    return caught_ || needed <= 0 ? 1 : engine::Clamp01(currentStartingTime_ / needed);
}

void Starter::Reset() {
    currentStartingTime_ = 0;
    caught_ = false;
    // Without this a `GoFirstIdle` that is already scheduled would still start the engine after
    // the reset.
    CancelCalls();
}

void Starter::GoFirstIdle() {
    // A quick engine catches twice, and the second call must not undo what the rider has begun since the first.
    caught_ = false;
    // `Off` is let through because releasing the gas turns `Starting` back into `Off`, and an
    // engine that has caught must run all the same.
    const CarState state = bike_.CurrentCarState();
    if (state != CarState::Off && state != CarState::Starting && state != CarState::Idle) return;
    bike_.SetCurrentCarState(CarState::Idle);
    if (state != CarState::Idle && bike_.Limits.StartingCarTime <= kLongStart) {
        DriverVoices::Instance().Play(DriverDiloges::StartingWithOneTry);
    }
}

void Starter::RollForStall() {
    lastTurnOffDistance_ += bike_.Speed() * Time().Delta();
    if (!bike_.IsDriving() || lastTurnOffDistance_ < NecessaryInfo::Instance().TurningOffDistance) return;
    // Cleared before the check, so a roll that `MayStall` refuses is spent and the next needs the
    // full distance again.
    lastTurnOffDistance_ = 0;
    if (!MayStall()) return;
    const CarItem& car = bike_.MyCar;
    // Where the curve gives 0.1, about one roll in ten stalls the engine.
    if (engine::Evaluate(car.TurningOffCurve, car.PileValue() / 100) > Random().Value()) TurnOff();
}

bool Starter::MayStall() const {
    const EnvironmentAdmin& road = CoreManager::Instance().MyEnvironmentAdmin;
    const bool hunted = road.PoliceActivated() && (road.PoliceIsAlert() || road.AmblanceActive);
    return !bike_.TutorialMode && bike_.Speed() > 0 && !hunted;
}

void Starter::TurnOff() {
    bike_.SetCurrentCarState(CarState::Off);
    bike_.Rig.Audio.TurnOffMachine();
    bike_.SetSpeed(0);
    CoreManager::Instance().ShowTurnOffMessage();
}

}  // namespace game
