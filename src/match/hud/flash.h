#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Hides an interface node. Each time it is shown it pops up, drifts upwards, fades and hides itself, all within so
/// many game seconds.
void MakeFlash(Node& node, float seconds);

}  // namespace game
