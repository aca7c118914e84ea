// What breaks the row of houses now and then. Each fills a plot `width` wide and `kHouseDepth` deep, with its front at
// z = 0; see scenery.h. `towardsRider` is the sign of x at the end that the rider comes from.
#pragma once

#include "art/city/scenery.h"

namespace game::art {

Scenery Mosque(float width, float towardsRider);
Scenery Park(float width, float towardsRider);
/// An old house behind a brick wall, with trees in flower.
Scenery WalledGarden(float width, float towardsRider);
Scenery BuildingSite(float width, float towardsRider);
Scenery Cinema(float width, float towardsRider);
/// A low brick arcade under small domes, with a wind tower.
Scenery Bazaar(float width, float towardsRider);

}  // namespace game::art
