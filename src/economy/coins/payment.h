// Paying for something in coins. Each way of paying takes the price and rings its own sound, or tells the player that
// the coins are too few; each says whether it was paid.
#pragma once

namespace game {

/// To the ring of a till: what the store and the market sell.
[[nodiscard]] bool PayForItem(double price);
/// To the sound of a spanner: what a repairman does.
[[nodiscard]] bool PayForRepair(double price);

}  // namespace game
