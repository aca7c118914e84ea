/*
 * Reads the free-coin settings by their JSON names, asking for at least zero in both numbers, and
 * gives access to the set in the game's content.
 */
#include "economy/coins/coin_settings.h"

#include "foundation/content/content.h"

namespace game {

const CoinSettings& CoinSettings::Shipped() { return Content<CoinSettings, "coins.json">(); }

CoinSettings CoinSettings::Read(const Json& json) {
    return {.TelegramURL = json["TelegramURL"],
            .InstagramURL = json["InstagramURL"],
            .SecondToConfirm = json["SecondToConfirm"].AtLeast(0),
            .FreeCoinValue = json["FreeCoinValue"].AtLeast(0)};
}

}  // namespace game
