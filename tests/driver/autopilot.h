// All that the driver knows of a match.
#pragma once

#include "driver/state.h"

namespace driver {

/// Plays for so many steps by touches alone, through `driver.Fingers`: the heart of `ride` and `bench`.
void Ride(Driver& driver, int steps);

/// The state's `ride`: null outside a match.
Json RideState(const Driver& driver);

}  // namespace driver
