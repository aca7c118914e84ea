#pragma once

#include "foundation/data/menu_kinds.h"

namespace game {

/// Where the next visit to the store begins, and the reduction that waits there. Set it, then load the scene "Store";
/// the store calls `Clear` as it closes, so an offer lasts one visit.
struct StoreOffer {
    /// The run's one record.
    static StoreOffer& Pending();

    /// `id` is the item's position in its list of the catalogue (`DataBase::Car`, `Drivers`, ...), never its place in
    /// a tab's own list. `offer` is the share taken off its price.
    static void SetStaticOffer(StoreTabs tab, int id, float offer) { Pending() = {tab, id, offer}; }
    static void SetStaticShowItem(StoreTabs tab, int id) { SetStaticOffer(tab, id, 0); }
    static void Clear() { Pending() = {}; }

    /// Whether that entry of the catalogue is reduced.
    bool AppliesTo(StoreTabs tab, int id) const;
    /// `price` less the reduction, rounded half to even.
    int Reduced(int price) const;

    StoreTabs DefultTab = StoreTabs::MyCars;
    int TabItemId = -1;  ///< -1 leaves the choice to the tab.
    float PriceObjectOffer = 0;
};

}  // namespace game
