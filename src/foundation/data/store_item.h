#pragma once

#include <string>
#include <vector>

namespace game {

class Json;

/// Something in the catalogue that the player can own. Texts are in display form; pictures and clips are names.
///
/// What changes in play is not held here but in the saved state, under the item's `Name`. So every copy of an item
/// shows the same state, and setting it leaves the record itself constant.
struct StoreItem {
    std::string Name;
    std::string FarsiName;
    std::string Description;
    std::string DefultSprite;
    bool CashPrice = false;  ///< Has no price in coins, and is always owned.
    int Price = 0;
    bool AvailableInStore = true;
    bool NotAvailbleToPurchase = false;  ///< Shown, but not for sale.

    /// For the offer after a ride. Where they are empty, `FarsiName` and `DefultSprite` serve.
    std::vector<std::string> OfferTitle;
    std::string OfferSprite;

    bool Purchased() const;
    void SetPurchased(bool purchased) const;

    static StoreItem Read(const Json& json);
};

}  // namespace game
