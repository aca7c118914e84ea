// What the police version adds to the road: the patrol's guns, for the gun page's pictures, and the marks over a
// suspect car.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

enum class GunModel { Pistol, Shotgun, Rifle };

/// Fills `node` with the gun and says how long it is. It lies along +z, muzzle forwards, with its grip hanging below
/// the node's origin, and is as long as in life: a pistol a quarter of a unit, a shotgun a whole one.
float BuildGun(Node& node, GunModel model);

/// An arrow that points down at the node's origin from above and bobs there: yellow with a question for a car that
/// waits to be checked, red for one that flees.
void BuildSuspectMark(Node& node, bool fleeing);

}  // namespace game::art
