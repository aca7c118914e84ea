#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Videos, voices, the time service, typing and the frame rate.
void BuildTestServicesScene(Node& root);
/// A bike on the keyboard, a loose box, a pool and some rays.
void BuildTestMotionScene(Node& root);

}  // namespace game
