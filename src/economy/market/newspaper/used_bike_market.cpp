/*
 * Joins the newspaper and the inspection into one flow. A touched advert is passed outwards, and
 * Visit then hides the paper and opens the inspection. Closing that brings the paper back, while a
 * purchase puts it away.
 */
#include "economy/market/newspaper/used_bike_market.h"

#include "economy/market/newspaper/rozname.h"
#include "economy/market/newspaper/store_visit.h"
#include "foundation/data/data_base.h"
#include "foundation/ui/back_key.h"

namespace game {

UsedBikeMarket::UsedBikeMarket() : paper_(BuildRozname(GetNode())), visit_(BuildStoreVisit(GetNode())) {
    paper_.OnAgahiClick.Subscribe(
        *this, [this](int id) { OnOfferChosen.Raise(DataBase::Instance().SecondHandCars.at(id), id); });
    visit_.OnClosed.Subscribe(*this, [this] {
        SetPaperVisible(true);
        OnVisitClosed.Raise();
    });
    // OnClosed has come first and made the paper opaque again, so it is not left invisible for the
    // next Open.
    visit_.OnPurchased.Subscribe(*this, [this](int index) {
        paper_.Deactive();
        OnPurchased.Raise(index);
    });
}

void UsedBikeMarket::Open() { paper_.Open(); }

void UsedBikeMarket::Visit(const CarItem& offer, int id) {
    SetPaperVisible(false);
    visit_.Init(offer, id);
}

void UsedBikeMarket::Update() {
    if (!paper_.IsLive() || !TakeBackForPage()) return;
    if (visit_.IsOpen()) {
        visit_.Close();
    } else {
        paper_.Hide();
    }
}

void UsedBikeMarket::SetPaperVisible(bool visible) {
    // Made invisible rather than closed, so that the player comes back to the same words at the same place.
    paper_.GetNode().Get<Rect>().Opacity = visible ? 1 : 0;
}

}  // namespace game
