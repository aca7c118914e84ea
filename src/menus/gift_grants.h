#pragma once

namespace game {

/// The two menus know the same gifts under different category numbers.
enum class GiftMenu { Taxi, Alternate };

/// Gives the player what a collected gift code stands for. `item` is the amount of a gift of coins. A category that
/// this menu does not know grants nothing.
void GrantGift(GiftMenu menu, int category, int item);

}  // namespace game
