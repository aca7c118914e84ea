#pragma once

#include "foundation/vocabulary.h"

namespace game {

struct Quest;

/// Fits `icon` into the disc that is its parent: the portrait of the passenger whom the quest names, so that the player
/// knows whom to look for, or else its kind's icon.
void ShowQuestIcon(Image& icon, const Quest& quest);

}  // namespace game
