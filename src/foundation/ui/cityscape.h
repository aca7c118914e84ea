#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// How high the cityscape's road reaches above the bottom of its parent.
inline constexpr float kCityscapeRoadHeight = 120;

/// A flat picture of the city that fills `parent`: sky, mountains, a street and its road. At a `speed` above 0, in
/// canvas units a second, it rolls by to the left whatever the time scale.
Node& AddCityscape(Node& parent, float speed);

}  // namespace game
