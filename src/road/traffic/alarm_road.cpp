/*
 * Keeps a warning strip level with the bike in the ambulance's lane, and speeds up its arrows as
 * the gap closes, until the ambulance draws level or is no longer active.
 */
#include "road/traffic/alarm_road.h"

#include "engine/animation/animator.h"
#include "road/road_vehicle.h"
#include "road/street_tuning.h"

namespace game {
namespace {

/// The distance over which the arrows gather speed.
constexpr float kMaxRatio = 80;
constexpr float kSlowest = 0.1f;

}  // namespace

AlarmRoad::AlarmRoad() : model_(art::BuildLaneAlarm(GetNode())) { Deactive(); }

void AlarmRoad::Activate(const EnvironmentObject& ambulance) {
    ambulance_ = &ambulance;
    blinked_ = false;
    model_.ArrowAnimator.Speed = kSlowest;
    GetNode().SetActive(true);
}

void AlarmRoad::LateUpdate() {
    const Node& bike = PlayerBike().CarTransform();
    const float gap = bike.Position().z - ambulance_->Z();
    if (gap <= 0 || !ambulance_->Active()) {
        Deactive();
        return;
    }
    GetNode().SetExactPosition({ambulance_->GetNode().Position().x, 0, bike.WorldPose().Position.z});
    if (blinked_) return;

    // With a DistanceDetect of 20, a gap of 100 or more gives 0 and a speed of 0.1, a gap of 60
    // gives 0.5 and 0.55, and 20 gives 1 and the blink.
    const float nearness = 1 - std::clamp((gap - StreetTuning::Get().Ambulance.DistanceDetect) / kMaxRatio, 0.f, 1.f);
    model_.ArrowAnimator.Speed = std::lerp(kSlowest, 1.f, nearness);
    blinked_ = nearness >= 1;
    if (blinked_) model_.ArrowAnimator.SetTrigger("Blink");
}

}  // namespace game
