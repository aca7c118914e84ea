/*
 * Shows a page with one gift of coins and keeps in the player's data whether it was taken. Both
 * the mark and the button's state are derived from that stored flag in Refresh, which runs at each
 * opening and after each click.
 */
#include "economy/coins/eidy_offer_page.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundation/data/main_manager.h"
#include "foundation/storage/player_data.h"
#include "foundation/ui/back_key.h"

namespace game {
namespace {

constexpr const char* kUsedKey = "FreeCoinUsed";

}  // namespace

EidyOfferPage::EidyOfferPage(Node& page, Button& freeCoinButton, Node& takenMark, int freeCoinValue)
    : page_(page), freeCoinButton_(freeCoinButton), takenMark_(takenMark), freeCoinValue_(freeCoinValue) {
    freeCoinButton.OnClick.Subscribe(*this, &EidyOfferPage::OnFreeCoinClick);
    Deactive();
}

bool EidyOfferPage::FreeCoinUsed() const { return PlayerData::GetBool(kUsedKey); }

void EidyOfferPage::Active() {
    Refresh();
    page_.SetActive(true);
    engine::PlaySound("effects/reward");
}

void EidyOfferPage::OnFreeCoinClick() {
    if (!FreeCoinUsed()) {
        // Set before the coins are added; the test above reads the same flag, so a later click
        // pays nothing.
        PlayerData::SetBool(kUsedKey, true);
        MainManager::Instance().AddCoin(freeCoinValue_);
        engine::PlaySound("effects/coin_pour");
    }
    Refresh();
}

void EidyOfferPage::Refresh() {
    takenMark_.SetActive(FreeCoinUsed());
    freeCoinButton_.Interactable = !FreeCoinUsed();
}

void EidyOfferPage::Update() {
    // The order matters: a hidden page must not ask for the back key.
    if (page_.IsActive() && TakeBackForPage()) Deactive();
}

}  // namespace game
