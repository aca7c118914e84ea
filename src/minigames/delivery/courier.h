// The terms of the delivery version: what a box pays, and the bike that is lent for one ride.
#pragma once

#include "foundation/data/car_item.h"

namespace game {

inline constexpr int kCoinsPerBox = 20;
inline constexpr CarType kCourierBike = CarType::Honda;

/// A bike in full condition, under a name that no ride has had.
CarItem NewCourierBike();
/// Removes all that courier bikes have stored. Call it when a ride ends, and at the start for a ride that was killed.
void ForgetCourierBikes();

}  // namespace game
