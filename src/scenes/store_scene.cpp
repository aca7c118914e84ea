#include "economy/store/store_scene.h"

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

void BuildShopCarTab(Node& root) { BuildCarShop(root); }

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
