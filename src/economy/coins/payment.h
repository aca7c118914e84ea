#pragma once

namespace game {

/// Takes the price to the sound of a spanner, or tells the player that the coins are too few. Says whether it was paid.
[[nodiscard]] bool PayForRepair(double price);

}  // namespace game
