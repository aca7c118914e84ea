#pragma once

#include "foundation/vocabulary.h"

namespace game {

struct CarItem;
class Rozname;
class StoreVisit;

/// The newspaper together with the inspection that its adverts lead to. The back key closes whichever is in front.
class UsedBikeMarket : public Component {
public:
    UsedBikeMarket();

    void Open();

    /// An advert was touched: the offer and its number. The inspection has a view of its own, so the shop clears the
    /// screen, has `Visit` called, and comes back at `OnVisitClosed`.
    Event<const CarItem&, int> OnOfferChosen;
    void Visit(const CarItem& offer, int id);
    Event<> OnVisitClosed;
    /// All is closed by then. With the bike's index among the owned ones.
    Event<int> OnPurchased;

private:
    void Update() override;

    void SetPaperVisible(bool visible);

    Rozname& paper_;
    StoreVisit& visit_;
};

}  // namespace game
