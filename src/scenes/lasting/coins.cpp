/*
 * Sets up the coin system, the offer page and the offline workers for the whole run, and lets
 * events of the scene loader, the main manager and the dialogs drive the first two.
 */
#include "economy/coins/coin_system.h"
#include "economy/coins/eidy_offer_page.h"
#include "economy/coins/offline_workers.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "scenes/builders.h"

namespace game {

void AddCoins(Node& lasting) {
    CoinSystem& coins = BuildCoinSystem(lasting);
    SceneLoader::Instance().OnCoinBoard.Subscribe(coins, &CoinSystem::SetStateCoinBoard);
    MainManager::Instance().OnShowGamePlayCoin.Subscribe(coins, &CoinSystem::ShowGamePlayCoin);
    // The event doesn't say which page to open, so the lambda names the coin page.
    SubDialogSystem::Instance().OnOpenCoinStore.Subscribe(
        coins, [&coins] { coins.ShowStore(CoinStore::CoinStoreState::ShopCoin); });

    EidyOfferPage& present = BuildEidyOfferPage(lasting);
    SceneLoader::Instance().OnSceneReady.Subscribe(present, &EidyOfferPage::Deactive);
    lasting.AddChild("OfflineWorkers").Add<OfflineWorkers>();
}

}  // namespace game
