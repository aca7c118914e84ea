// Puts figures on bikes. The limbs are solved, so any figure fits any bike.
#pragma once

#include "art/bikes/bike.h"
#include "art/people/figure.h"

namespace game::art {

/// Hangs the figure's root on `bike.Seat` at no offset, stops its animator and poses it with hands on the grips and
/// feet on the pegs. While the root hangs anywhere under `bike.Body` the pose follows the ride: he steers, tucks in at
/// speed, leans, and puts a foot down at a stop. Taken off the bike, the joints are left alone, for physics to move.
void SeatRider(const Figure& figure, const Bike& bike);

/// As `SeatRider`, on `bike.Pillion`, holding on to the rider. Once the root is hung elsewhere its clips take over.
void SeatPillion(const Figure& figure, const Bike& bike);

}  // namespace game::art
