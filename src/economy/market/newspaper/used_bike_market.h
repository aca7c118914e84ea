#pragma once

#include "foundation/vocabulary.h"

namespace game {

class Rozname;
class StoreVisit;

/// The newspaper together with the inspection that its adverts lead to. The back key closes whichever is in front.
class UsedBikeMarket : public Component {
public:
    UsedBikeMarket();

    void Open();

    /// The inspection began or ended. It has a view of its own, so the scene must hide its canvases meanwhile.
    Event<bool> OnVisiting;
    /// All is closed by then. With the bike's index among the owned ones.
    Event<int> OnPurchased;

private:
    void Update() override;

    void SetVisiting(bool visiting);

    Rozname& paper_;
    StoreVisit& visit_;
};

}  // namespace game
