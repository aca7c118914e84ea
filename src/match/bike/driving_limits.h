#pragma once

#include "foundation/data/car_item.h"

namespace game {

/// How a bike rides with its wear counted. Speeds are in units a second, and rates in those for each second.
struct DrivingLimits {
    /// Also draws the start time, by the battery's state.
    static DrivingLimits Of(const DrivingParameters& model, const CarItem& wear);

    float MinSpeed = 0;
    float MaxSpeed = 0;
    float RangeLevelSpeed = 0;  ///< Above it a lane change is quicker.
    float StartChance = 0;
    float StartingCarTime = 0;  ///< Seconds of cranking until the engine catches: 0.5 to 10.5.

    float GasAddSpeed = 0;
    float BrakeReduceSpeed = 0;
    float IdleReduceSpeed = 0;
    float OffToIdleAddSpeed = 0;
};

}  // namespace game
