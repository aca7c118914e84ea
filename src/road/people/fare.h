// What a trip pays.
#pragma once

namespace game {

/// How far the bike has gone since the passenger asked to get off.
enum class ExitingMode { Green, Yellow, Red, OutOfLentgh };

ExitingMode ZoneAfter(float distanceSinceAsking);
/// In coins, for the bike, the decorations and the map of this match.
int FareOf(float tripLength, ExitingMode zone);

}  // namespace game
