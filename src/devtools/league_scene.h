#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The league's pages and toast, to which nothing in the game leads, each behind a button.
void BuildLeagueScene(Node& root);

}  // namespace game
