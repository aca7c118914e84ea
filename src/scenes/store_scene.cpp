/*
 * Builds the store's frame and the scenes of its tabs, and registers them all under the names that
 * the loader and the tabs use. The tabs for drivers, decorations, horns and music need no wiring
 * here, so their builders are registered directly.
 */
#include "economy/store/store_scene.h"

#include "economy/market/newspaper/used_bike_market.h"
#include "economy/store/car_shop.h"
#include "economy/store/decorations.h"
#include "economy/store/item_tabs.h"
#include "economy/store/my_cars.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "scenes/builders.h"

namespace game {
namespace {

void BuildStoreScene(Node& root) {
    StoreScene& store = BuildStore(root);
    SubDialogSystem::Instance().OnExitStore.Subscribe(store, &StoreScene::OnCloseClick);
    root.Add<IAmLoaded>();
}

void BuildMyCarsTab(Node& root) { BuildMyCars(root); }

// Links the shop and the used-bike market in a loop. The shop opens the newspaper, a chosen offer
// goes back to the shop to be shown, a visit goes to the market, and closing it hides the shop's
// view again.
void BuildShopCarTab(Node& root) {
    StoreCarShop& shop = BuildCarShop(root);
    auto& market = root.AddChild("UsedBikes").Add<UsedBikeMarket>();
    shop.OnOpenNewspaper.Subscribe(market, &UsedBikeMarket::Open);
    market.OnOfferChosen.Subscribe(shop, &StoreCarShop::ShowVisitSystemCar);
    shop.OnVisit.Subscribe(market, &UsedBikeMarket::Visit);
    market.OnVisitClosed.Subscribe(shop, &StoreCarShop::HideVisitSystem);
    // A purchase leaves the loop for the store's own tab of vehicles. The store scene must
    // therefore stand before this tab is built.
    market.OnPurchased.Subscribe(StoreScene::Instance(), &StoreScene::ShowTabMyCarItemCar);
}

}  // namespace

void RegisterStoreScenes() {
    engine::SceneManager& scenes = engine::SceneTree();
    scenes.Register(LoadingName(Scenes::Store), BuildStoreScene);
    scenes.Register(TabSceneName(StoreTabs::MyCars), BuildMyCarsTab);
    scenes.Register(TabSceneName(StoreTabs::ShopCar), BuildShopCarTab);
    scenes.Register(TabSceneName(StoreTabs::Driver), BuildDriverTab);
    scenes.Register(TabSceneName(StoreTabs::Decorations), BuildDecorationsTab);
    scenes.Register(TabSceneName(StoreTabs::Horns), BuildHornTab);
    scenes.Register(TabSceneName(StoreTabs::Musics), BuildMusicTab);
}

}  // namespace game
