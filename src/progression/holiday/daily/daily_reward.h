#pragma once

#include <string>
#include <vector>

#include "foundation/data/bike_kinds.h"

namespace game {

class Json;

enum class DailyRewardCat {
    Coin,
    FreeConsumbale,  ///< A free-repair kit for one part.
    AllConsulables,  ///< A kit for each part.
    Car,
};

/// One day's gift.
struct DailyReward {
    DailyRewardCat Type = DailyRewardCat::Coin;
    int Value = 0;  ///< In coins.
    Consumables ConsumablesType = Consumables::Pile;
    game::CarType CarType = game::CarType::Honda;
    std::string MySprite;   ///< Coins have none: they are shown as banknotes.
    std::string FarsiName;  ///< In display form.

    /// Gives it to the player, and presents a bike or announces coins.
    void Grant() const;

    static DailyReward Read(const Json& json);
};

/// The gifts of a streak, by its day, from `content/daily_gifts.json`. Never empty.
const std::vector<DailyReward>& DailyRewards();

}  // namespace game
