#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Every page of coins and repairs, for the selected bike, with no menu or ride around them.
void BuildWorkshopScene(Node& root);

}  // namespace game
