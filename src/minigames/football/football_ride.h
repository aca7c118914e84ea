// The football event inside a drive scene.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

class EnvironmentAdmin;

/// Stocks the road with balls, which the road places while the event is on, and adds the board.
void BuildFootballRide(Node& root, EnvironmentAdmin& road);

}  // namespace game
