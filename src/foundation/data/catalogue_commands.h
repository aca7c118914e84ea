// A designer's commands on a loaded catalogue. The game itself calls none of them.
#pragma once

#include <string>

namespace game {

struct Catalogue;

/// Takes 30 off the stored health of every owned bike.
void menu_reduceCarHealth();
/// The last bike becomes a copy of the first.
void menu_DuplicatePride(Catalogue& catalogue);
/// Sets each bike's four shop bars to a little above its power class.
void CalcuteCarDetail(Catalogue& catalogue);
/// Gives every bike the stalling curve of the first.
void SetTurnOffRandomToCars(Catalogue& catalogue);
/// Resets the offer titles of tracks and horns. Logs the longest name or title, and returns that line.
std::string FindLonggestTitle(Catalogue& catalogue);
/// Logs the number of items and the sum of their prices, and returns that line.
std::string CoinAndNumberOfStoreItems(const Catalogue& catalogue);

}  // namespace game
