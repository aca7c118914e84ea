/*
 * Decides what a touch does to the bike and carries a crash through to its end. A contact goes
 * from the trigger to `HitObstacle` or straight to `Crash`, where a worn helmet is lost in place
 * of the fall. Otherwise the rider is thrown, the bike enters the `Crash` state and a routine ends
 * the crash for the match. `ClearWreck` then undoes the wreck and leaves a mark, which the next
 * `EngineRuns` turns into a ghost phase. Flying and being a ghost together settle which collider
 * is on.
 */
#include "match/bike/collisions.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/data/statistics_data.h"
#include "match/bike/bike_rig.h"
#include "match/bike/car_controler.h"
#include "match/bike/ghost_blink.h"
#include "match/bike/ragdoll.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"
#include "road/objects/environment_object.h"

namespace game {
namespace {

constexpr float kCrashDamage = 1.5f;
// The order must follow the enum, and a new crash type needs an entry here, or the lookup runs
// past the end.
constexpr std::array kFalls{"CrashF", "CrashB", "CrashR", "CrashL"};  ///< By `CrashType`.

/// A bike that stands does not crash into what brushes it.
bool CanRunIntoThings(CarState state) {
    return state == CarState::Starting || state == CarState::Idle || state == CarState::SpeedUp ||
           state == CarState::Braking || state == CarState::BeforeJump || state == CarState::Jump;
}

}  // namespace

Collisions::Collisions(CarControler& bike) : bike_(bike), ghost_(GetNode().Add<GhostBlink>(bike.Rig)) {
    // The ghost reports its start and its end, so the body collider goes off and comes back
    // without being polled.
    ghost_.OnChanged.Subscribe(*this, &Collisions::SwitchColliders);
}

void Collisions::OnTriggerEnter(Collider& other) {
    const Node& node = other.GetNode();
    auto* object = node.FindInParents<EnvironmentObject>();
    if (node.Tag == tag::kObstacle && object) {
        HitObstacle(*object);
    } else if (node.Tag == tag::kJumpRoadBaricade || node.Tag == tag::kPolice) {
        Crash(CrashType::Forward, object);
    }
}

void Collisions::HitObstacle(EnvironmentObject& obstacle) {
    obstacle.Interact();
    if (obstacle.Field == ObstacleField::Stopple && CanRunIntoThings(bike_.CurrentCarState())) {
        Crash(CrashType::Forward, &obstacle);
    }
    // Reached after a crash too, and after one that the helmet took, so quests and the jolt do not
    // depend on how the hit ended.
    switch (obstacle.Type) {
        case ObstacleType::Cone:
        case ObstacleType::Barricade:
        case ObstacleType::Trash:
        case ObstacleType::Beton:
            return QuestManager::Instance().CrashedIntoObstacle(obstacle.Type,
                                                                engine::RoundToInt(bike_.TotalDistance()));
        case ObstacleType::Pit:
        case ObstacleType::JumpRoad: return CoreManager::Instance().OnLoadJolted.Raise();
        default: return;
    }
}

void Collisions::Crash(CrashType type, EnvironmentObject* object) {
    CoreManager& match = CoreManager::Instance();
    // A bike that is down takes no second hit, so one fall is damaged and counted once.
    if (bike_.IsDown()) return;
    if (bike_.IsHelmetOn()) {
        ShakeCamera();
        return DeactiveHelmet();
    }
    if (match.DontCrash_Minigame_NoneBrake) return;

    // Raised while the bike still has its riding state; listeners that need the state before the
    // crash rely on this place.
    OnCrashing.Raise(object);
    match.CarCrashed();
    bike_.Rig.Audio.Crash = true;
    bike_.Rig.Model.Ragdoll.Jump(object ? &object->GetNode() : nullptr);
    myObjectCrashed_ = object;
    bike_.SetCurrentCarState(CarState::Crash);
    if (type == CrashType::Forward || type == CrashType::Backward) {
        match.ActiveAccidentParticle(GetNode().Position(), type == CrashType::Forward ? 1 : -1.5f);
    }
    StartRoutine(PlayOutCrash(type));
    bike_.MyConsumer.DamageHealth(kCrashDamage);
    ShakeCamera();
    DriverVoices::Instance().Play(DriverDiloges::Accident);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::AccidentCount);
}

Routine Collisions::PlayOutCrash(CrashType type) {
    Animator& body = bike_.Rig.Model.BodyAnimator;
    const char* fall = kFalls[static_cast<int>(type)];
    body.SetBool(fall, true);
    co_await Seconds(0.1f);
    body.SetBool(fall, false);
    co_await Seconds(1);
    CoreManager::Instance().EndCrash();
}

void Collisions::ClearWreck() {
    // Stopped first, so that a fall still playing cannot call `EndCrash` once the rider is back.
    StopRoutines();
    bike_.Rig.Model.Ragdoll.ResetRagdoll();
    if (myObjectCrashed_) std::exchange(myObjectCrashed_, nullptr)->Deactive();
    repacheRefresh_ = true;
}

void Collisions::EngineRuns() {
    // The mark is used up here, so an ordinary start without a wreck before it brings no ghost.
    if (std::exchange(repacheRefresh_, false)) ghost_.Begin();
}

bool Collisions::IsGhost() const { return ghost_.IsOn(); }

void Collisions::SetFlying(bool flying) {
    flying_ = flying;
    SwitchColliders();
}

void Collisions::SwitchColliders() const {
    // On the ground the body collider is on, unless the bike is a ghost; then both are off. In the
    // air only the jump collider is on, ghost or not.
    bike_.Rig.MyCollider.SetEnabled(!flying_ && !IsGhost());
    bike_.Rig.JumpCollider.SetEnabled(flying_);
}

void Collisions::ShakeCamera() const {
    if (bike_.MyCameraSystem) bike_.MyCameraSystem->MyCameraShake.Shake();
}

void Collisions::ActiveHelmet() {
    // A new helmet sets the time back to full and does not add to what was left.
    helmetTime_ = NecessaryInfo::Instance().HelmetTime;
    bike_.Rig.Model.Ragdoll.Helmet.Active();
    bike_.OnHelmet.Raise(true);
}

void Collisions::DeactiveHelmet() {
    // The time is zeroed before anything else, so a call without a helmet ends here and the loss
    // is announced once.
    if (std::exchange(helmetTime_, 0) == 0) return;
    bike_.Rig.Model.Ragdoll.Helmet.Jump();
    engine::PlaySound("effects/helmet_lost");
    bike_.OnHelmet.Raise(false);
}

void Collisions::WearHelmetOut() {
    // With 0.05 seconds left and steps of 0.02, two steps leave 0.01 and the third drops the
    // helmet.
    if (helmetTime_ > Time().Delta()) {
        helmetTime_ -= Time().Delta();
    } else {
        DeactiveHelmet();
    }
}

}  // namespace game
