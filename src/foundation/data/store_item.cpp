/*
 * Builds a catalogue item from its JSON entry and keeps its ownership flag in `PlayerData` under
 * the item's name.
 */
#include "foundation/data/store_item.h"

#include "foundation/content/content.h"
#include "foundation/storage/player_data.h"

namespace game {

// An item with `CashPrice` counts as owned whatever is stored, so `SetPurchased(false)` cannot
// take it away.
bool StoreItem::Purchased() const { return CashPrice || PlayerData::GetBool(Name + "-Purchase"); }

void StoreItem::SetPurchased(bool purchased) const { PlayerData::SetBool(Name + "-Purchase", purchased); }

StoreItem StoreItem::Read(const Json& json) {
    // Fields read with `Or` may be missing from the entry and then take the value given there.
    StoreItem item{.Name = json["Name"],
                   .FarsiName = json["FarsiName"].Text(),
                   .DefultSprite = json["DefultSprite"],
                   .CashPrice = json["CashPrice"].Or(false),
                   .AvailableInStore = json["AvailableInStore"].Or(true),
                   .NotAvailbleToPurchase = json["NotAvailbleToPurchase"].Or(false),
                   .OfferSprite = json["OfferSprite"].Or(std::string())};
    // The list of owned bikes is stored with these two signs between its names.
    json["Name"].Require(!item.Name.empty() && item.Name.find_first_of(",:") == std::string::npos,
                         "expected a name without commas or colons");
    // With `CashPrice` the entry's price is not read, and `Price` stays 0.
    if (!item.CashPrice) item.Price = json["Price"].AtLeast(0);
    if (json["Description"].Exists()) item.Description = json["Description"].Text();
    if (json["OfferTitle"].Exists()) item.OfferTitle = json["OfferTitle"].Texts();
    return item;
}

}  // namespace game
