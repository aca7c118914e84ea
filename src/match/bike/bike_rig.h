#pragma once

#include <functional>

#include "match/bike/car_model.h"
#include "match/effects/bike_fittings.h"
#include "match/effects/exhaust_script.h"
#include "match/sound/car_audio_system.h"

namespace game {

/// All that is seen and heard of the player's bike, and its two colliders.
struct BikeRig : Component {
    /// Builds it under its node, which is the one that moves down the road.
    BikeRig(const CarItem& bike, int rider, const LineManager& lines, std::function<void()> onLanded);

    Node& BodyParent;  ///< Flies through the arc of a jump, and is otherwise still.
    Animator& JumpAnimator;
    CarModel& Model;
    CarAudioSystem& Audio;
    ExhaustScript& Exhaust;
    BackLight& BackLights;
    Motor_Box& CurrentBox;
    AirTrailSystem& AirTrail;
    ArrowSystem& Arrows;
    Collider& MyCollider;    ///< On the ground,
    Collider& JumpCollider;  ///< and in the air.
};

}  // namespace game
