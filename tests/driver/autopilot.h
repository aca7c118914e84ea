// All that the driver knows of a match.
#pragma once

#include <functional>

#include "driver/state.h"

namespace driver {

/// The most that the autopilot pays for a second chance, unless told otherwise.
inline constexpr int kDearestChance = 400;

/// Plays for so many steps by touches alone, through `driver.Fingers`: the heart of `ride` and `bench`.
void Ride(Driver& driver, int steps, int dearestChance = kDearestChance);

enum class Manner {
    Careful,   ///< As `Ride`.
    Reckless,  ///< Holds the gas and never steers; it still answers pages.
};
/// Rides for at most so many steps, until `done` holds.
void RideUntil(Driver& driver, int steps, Manner manner, const std::function<bool()>& done);

/// The state's `ride`: null outside a match.
Json RideState(const Driver& driver);

}  // namespace driver
