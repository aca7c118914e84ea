#include "economy/market/newspaper/used_bike_market.h"

#include "economy/market/newspaper/rozname.h"
#include "economy/market/newspaper/store_visit.h"
#include "foundation/data/data_base.h"
#include "foundation/ui/back_key.h"

namespace game {

UsedBikeMarket::UsedBikeMarket() : paper_(BuildRozname(GetNode())), visit_(BuildStoreVisit(GetNode())) {
    paper_.OnAgahiClick.Subscribe(*this, [this](int id) {
        visit_.Init(DataBase::Instance().SecondHandCars.at(id), id);
        SetVisiting(true);
    });
    visit_.OnClosed.Subscribe(*this, [this] { SetVisiting(false); });
    visit_.OnPurchased.Subscribe(*this, [this](int index) {
        paper_.Deactive();
        OnPurchased.Raise(index);
    });
}

void UsedBikeMarket::Open() { paper_.Open(); }

void UsedBikeMarket::Update() {
    if (!paper_.IsLive() || !TakeBackForPage()) return;
    if (visit_.IsOpen()) {
        visit_.Close();
    } else {
        paper_.Hide();
    }
}

void UsedBikeMarket::SetVisiting(bool visiting) {
    // Made invisible rather than closed, so that the player comes back to the same words at the same place.
    paper_.GetNode().Get<Rect>().Opacity = visiting ? 0 : 1;
    OnVisiting.Raise(visiting);
}

}  // namespace game
