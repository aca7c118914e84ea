#pragma once

#include <vector>

#include "foundation/data/bike_kinds.h"
#include "foundation/data/menu_kinds.h"

namespace game {

struct StoreItem;

/// Chooses the item that is offered at a reduction after a ride, from one tab of the store after another.
class OfferMaker {
public:
    struct OfferClass {
        StoreTabs Tab = StoreTabs::MyCars;
        int IdClass = 0;       ///< The item's position in its list of the catalogue.
        float OfferValue = 0;  ///< The share taken off; 0 when the tab has nothing left to sell.

        /// Null for a tab that has no list of its own.
        const StoreItem* Item() const;
    };

    /// `tabs` must not be empty.
    explicit OfferMaker(std::vector<StoreTabs> tabs) : MyList(std::move(tabs)) {}

    /// Moves on to the next tab, and stores that.
    OfferClass MakeOffer() const;
    static bool IHaveThisCar(CarType model);

    std::vector<StoreTabs> MyList;
};

}  // namespace game
