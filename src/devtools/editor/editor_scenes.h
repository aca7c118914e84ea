#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The vehicle assembler, the pose copier, the collider fitter and the scenery switches, each with something to work
/// on.
void BuildTestEditorScene(Node& root);
/// The set for filming a trailer.
void BuildTestTeaserScene(Node& root);

}  // namespace game
