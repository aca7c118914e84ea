#pragma once

#include <string>

namespace game {

class Json;

/// The settings of the free coins, from `content/coins.json`.
struct CoinSettings {
    std::string TelegramURL;   ///< The maker's messaging channel.
    std::string InstagramURL;  ///< The maker's photo profile.
    int SecondToConfirm;       ///< A visit from the shop must last longer than this.
    int FreeCoinValue;         ///< The new year's present.

    static const CoinSettings& Shipped();
    static CoinSettings Read(const Json& json);
};

}  // namespace game
