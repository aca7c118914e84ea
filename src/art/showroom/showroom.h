// The store's showroom by night: a tiled arch between stained-glass windows, and a lit plinth before it.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

/// Fills `node` with the room and its camera. The top of the plinth is the node's origin. On every screen the camera
/// has it about 206 canvas units left of the centre, which leaves room for a panel on the right.
Camera& BuildShowroom(Node& node);

/// The disc that turns on the plinth, 1.9 in radius, with its face at y = 0.
void BuildTurntableDisc(Node& node);

}  // namespace game::art
