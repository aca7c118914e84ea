/*
 * Holds the one pending store offer and works out its reduced price.
 */
#include "foundation/data/store_offer.h"

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace game {

StoreOffer& StoreOffer::Pending() { return engine::PerRun<StoreOffer>(); }

bool StoreOffer::AppliesTo(StoreTabs tab, int id) const {
    // A share of 0 only picks the item to show.
    return tab == DefultTab && id == TabItemId && PriceObjectOffer != 0;
}

// A share of 0.25 turns 200 into 150.
int StoreOffer::Reduced(int price) const {
    const auto full = static_cast<float>(price);
    return engine::RoundToInt(full - PriceObjectOffer * full);
}

}  // namespace game
