// What stands on the pavement or spans the street. Things of the pavement stand on the origin and face -z; see
// scenery.h. Things that span the street lie in a tile's own space, at z = 0.
#pragma once

#include "art/city/scenery.h"
#include "art/city/sign_sheet.h"

namespace game::art {

/// The seed picks its size, shape and green.
Scenery PlaneTree(int seed);
Scenery Cypress(float height);
/// A small round tree, in leaf or in flower.
Scenery GardenTree(Color crown, int seed);
/// A bush in flower, around the origin.
Shape Shrub(Vec3 radii, Color blooms, int seed);
/// Its arm reaches over the road, and a banner hangs on it.
Scenery StreetLamp(Color banner);

Scenery CharityBox();
Scenery BusStop();
Scenery Kiosk();
Scenery Bench();
Scenery FlowerBed(Color blooms);

Scenery Footbridge(Color paint, Board banner);
Scenery RouteGantry(Board left, Board right);
Scenery Bunting();

}  // namespace game::art
