#pragma once

#include <string>

#include "foundation/data/catalogue.h"

namespace game {

/// What a painted egg holds.
struct EasterGift {
    enum class GiftBase { Coin, RepairConsmer, Decoration, Nothing };

    GiftBase Type = GiftBase::Nothing;
    int Value = 0;                                  ///< In coins.
    Catalogue::DecorationsType DecorationGifted{};  ///< The gift is this kind's next level.
    Consumables RepairConsumables{};                ///< The gift is a free-repair kit for this part.

    bool IsPrize() const { return Type != GiftBase::Nothing; }

    // Until it is granted.
    std::string Picture() const;
    std::string Title() const;

    /// A decoration is fitted at once. Kits do not pile up: the player has one for a part, or none.
    void Grant() const;
};

/// Coins half of the time, nothing or a kit a fifth each, a decoration a tenth. Once every kind of decoration is at its
/// last level, the others share that tenth.
EasterGift GetEasterGift();

}  // namespace game
