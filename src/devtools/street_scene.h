// The scene "Street": an endless ride past every tile, seen from the riding camera, with nothing to steer or hit.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

void BuildStreetScene(Node& scene);

}  // namespace game
