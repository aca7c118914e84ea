/*
 * Turns play and back into state on the main manager, set before the next scene is loaded. Play
 * marks the delivery game, picks the first map and lends a bike; back drops the mark and returns
 * to the selected bike and rider.
 */
#include "minigames/delivery/delivery_menu.h"

#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/back_key.h"
#include "minigames/delivery/courier.h"

namespace game {

void Menu_NissanVersion::OnPlay() {
    MainManager& main = MainManager::Instance();
    main.IsPoliceGame = main.MiniGameNoneBrake = false;
    main.IsNissanGame = true;
    main.CurrentMacth.CurrentMap = MapManager::Instance().Maps.front();
    // Sweeps before the new bike exists, so nothing stored for it can be caught.
    ForgetCourierBikes();
    main.CurrentMacth.Car = NewCourierBike();
    SceneLoader::Instance().Load(Scenes::Map);
}

void Menu_NissanVersion::OnBack() {
    MainManager& main = MainManager::Instance();
    main.IsNissanGame = false;
    main.UseSelectedBikeAndRider();
    SceneLoader::Instance().Load(Scenes::SelectVersion);
}

void Menu_NissanVersion::LateUpdate() {
    if (!SceneLoader::Instance().IsLoading() && TakeBackForPage()) OnBack();
}

}  // namespace game
