// The police's dress for a bike: its paint, its cases and its light bar. The dress hangs on the bike's body, so it
// leans and falls with it.
#pragma once

#include "foundation/vocabulary.h"

namespace game {
enum class CarType;
}

namespace game::art {

struct Bike;

/// How a patrol bike is turned out, from the beat of a district to the chase on the highway.
enum class PatrolStyle {
    Beat,         ///< White, with a green band and a top case.
    Highway,      ///< Navy, with white cases on both sides.
    Interceptor,  ///< Black and white, with a low bar and no cases.
};

struct PatrolDress {
    /// Hidden at first; while shown, its red and blue lamps flash in turn.
    Node& Beacons;
};

/// Repaints `bike` and hangs the dress on it.
PatrolDress DressAsPatrol(const Bike& bike, PatrolStyle style);

/// Fills `node` with a bike in patrol dress with its lamps lit, as for a portrait.
Bike BuildPatrolBike(Node& node, CarType type, PatrolStyle style);

}  // namespace game::art
