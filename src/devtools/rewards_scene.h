#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The pages that follow a ride, each behind a button, and every kind of quest with numbers in its texts.
void BuildRewardsScene(Node& root);

}  // namespace game
