// The shapes of the cars. car.cpp joints and animates them.
#pragma once

#include "art/kit/kit.h"
#include "foundation/data/road_kinds.h"

namespace game::art {

/// The bones of a car's mesh. The four wheels, each around its own hub, follow `kFirstWheel`; all else lies in the
/// car's own space.
enum CarBone { kBodyBone, kExtraBone, kLeftBlinker, kRightBlinker, kLeftBeacon, kRightBeacon, kFirstWheel };

struct CarBody {
    Vec3 Size;
    float WheelRadius;
    float RearAxle;
    float FrontAxle;
    /// Everything but the wheels; `fine` is false for the far form.
    std::function<Shape(bool fine)> Build;
};

CarBody TrafficBody(ObstacleCarType type);
CarBody PoliceBody();
CarBody AmbulanceBody();

/// A wheel of the right side, around its hub.
Shape CarWheel(float radius, bool fine);

}  // namespace game::art
