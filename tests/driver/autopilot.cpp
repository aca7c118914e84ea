#include "driver/autopilot.h"

#include <nlohmann/json.hpp>

#include "driver/driver.h"

namespace driver {

// TODO: steer, and report the ride, once there is a match. Until then the time only passes.
void Ride(Driver& driver, int steps) { driver.Game.Step(steps); }

Json RideState(const Driver&) { return nullptr; }

}  // namespace driver
