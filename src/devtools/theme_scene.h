#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// One page with every part of the theme, for whoever changes it or lays out a page.
void BuildThemeScene(Node& root);

}  // namespace game
