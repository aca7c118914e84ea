#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The scene "Widgets": every shared widget on one page, to be looked at and tried.
void BuildWidgetsScene(Node& root);

}  // namespace game
