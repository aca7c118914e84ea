/*
 * Handles the presses on the menu's first page and keeps its buttons in step with the game's
 * state. What may change while the page is open is polled in `Update`, which `OnEnable` also
 * calls, so the buttons are right as soon as the page appears. The greeting, the rating and the
 * offer are read in `Refresh` instead, which has to be called from outside when they may have
 * changed. The click handlers pass straight on to a singleton, a scene load or an event.
 */
#include "menus/first_page.h"

#include "economy/coins/coin_system.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/data/store_offer.h"
#include "foundation/data/user.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "menus/menu_scene.h"

namespace game {
namespace {

constexpr int kCheatCoins = 50'000;

}  // namespace

void MenuFirstPageScript::Refresh() {
    const PlayerInformation& player = PlayerInformation::Instance();
    parts_.Greeting.SetText(Text("menu.first.greeting", Display(User::Name())));
    parts_.RateButtonObj.SetActive(!player.IsRatedOnCurrentVersion());
    // The button and its animator follow separate checks: with `IsRated` true and
    // `IsRatedOnCurrentVersion` false, the button is shown but does not call for attention.
    parts_.RateButtonAnimator.SetEnabled(!player.IsRated());
    parts_.OfferButton.SetActive(!DataBase::Instance().Drivers.at(kOfferedRider).IsOwned());
}

void MenuFirstPageScript::Update() {
    parts_.FreeCoinButton.SetActive(CoinSystem::Instance().MyCoinStore.IsAvailbleFreeCoin());
    parts_.EidiButtons.SetActive(IsHoliday);
    parts_.GiftPhoneObj.SetActive(IsOnline);
    parts_.LeagueButton.SetActive(LeagueSystemInit);
}

void MenuFirstPageScript::OnStartClick() {
    if (LeagueSystemInit) {
        OnLeagueClick.Raise();
    } else {
        MenuScene::Instance().ChangePanel(UIPanel::SelectCar);
    }
}

void MenuFirstPageScript::OnStoreClick() { SceneLoader::Instance().Load(Scenes::Store); }

void MenuFirstPageScript::OnOfferClick() {
    // The offer has to be in place before the store scene is loaded.
    StoreOffer::SetStaticOffer(StoreTabs::Driver, kOfferedRider, kOffer);
    OnStoreClick();
}

void MenuFirstPageScript::OnFreeCoinClick() { CoinSystem::Instance().ShowStore(CoinStore::CoinStoreState::FreeCoin); }

void MenuFirstPageScript::OnRatClick() { MainManager::Instance().ShowRatePage(); }

void MenuFirstPageScript::OnChangeVersionClick() { SceneLoader::Instance().Load(Scenes::SelectVersion); }

void MenuFirstPageScript::OnCloseClick() { SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::Exit); }

// The number drawn must name one of the triggers "1" to "3" that `AddAntics` defines, so this
// relies on the upper bound 4 being left out.
void MenuFirstPageScript::Click() { parts_.ButtonAnimator.SetTrigger(std::to_string(Random().Int(1, 4))); }

void MenuFirstPageScript::OnCheat() { MainManager::Instance().AddCoin(kCheatCoins); }

}  // namespace game
