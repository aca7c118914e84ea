#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Makes the scene's pool of coin bursts.
void AddCoinPacks(Node& root);
/// A burst of coins over `position`, from tier 1, the smallest, to 3; any other shows no coins. Nothing shows when all
/// the pool's bursts are in use.
void ShowCoinPack(Vec3 position, int tier);

}  // namespace game
