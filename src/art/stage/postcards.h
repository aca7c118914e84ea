// Photographs of the city for the menus: one of each district, and one of each version of the game.
#pragma once

namespace game::art {

inline constexpr const char* kTaxiPostcard = "versions/taxi";
inline constexpr const char* kPolicePostcard = "versions/police";
inline constexpr const char* kDeliveryPostcard = "versions/delivery";
inline constexpr const char* kClubPostcard = "versions/club";

/// Defines these, which are square, and the 3:2 "maps/downtown", "maps/bazaar", "maps/boulevard" and "maps/uptown".
void DefinePostcards();

}  // namespace game::art
