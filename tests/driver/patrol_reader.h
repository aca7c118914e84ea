// What a script can read of the police version's ride.
#pragma once

#include "driver/state.h"

namespace driver {

class Driver;

/// Null outside a police ride; else the suspect's state, kind, lane, z and health, whether the aim is locked, the
/// score and the siren.
Json PatrolState(const Driver& driver);

}  // namespace driver
