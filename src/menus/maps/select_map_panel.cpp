/*
 * Offers the current map once more on a single postcard. A tap on it stores the rider and loads
 * the map scene, and the back button returns to the garage.
 */
#include "menus/maps/select_map_panel.h"

#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"
#include "menus/menu_scene.h"

namespace game {

void SelectMapPanel::OnSelectMapClick() {
    // Taken at the tap, so a rider chosen after the panel was built still counts.
    MainManager::Instance().CurrentMacth.RagdollDriver = DataBase::Instance().CurrentDriverId();
    SceneLoader::Instance().Load(Scenes::Map);
}

void SelectMapPanel::OnBackClick() { MenuScene::Instance().ChangePanel(UIPanel::SelectCar); }

SelectMapPanel& BuildSelectMapPanel(Node& parent) {
    Node& root = AddRect(parent, "SelectMapPanel");
    root.SetActive(false);
    auto& panel = root.Add<SelectMapPanel>();
    theme::AddBackdrop(root);
    AddTitle(root, Text("menu.maps.title"), "map-marker");
    // The card gets its picture and title from the map that is current while the panel is being
    // built.
    const MapManager::Map& map = MainManager::Instance().CurrentMacth.CurrentMap;
    theme::MakeTappable(AddPostcard(root, "LastMap", At({0, -20}, {500, 390}), map.Picture, map.FarsiTitle))
        .OnClick.Subscribe(panel, &SelectMapPanel::OnSelectMapClick);
    AddBackButton(root, "CloseLastMap").OnClick.Subscribe(panel, &SelectMapPanel::OnBackClick);
    return panel;
}

}  // namespace game
