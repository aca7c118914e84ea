/*
 * Builds the services, music, dialogs, scene loader and notices on which the other lasting objects
 * rely, so it must run before the other Add functions.
 */
#include "art/pictures.h"
#include "foundation/data/data_base.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/services/game_services.h"
#include "foundation/services/house_video.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/widgets/save_notice.h"
#include "foundation/ui/widgets/show_things.h"
#include "scenes/builders.h"

namespace game {

void AddFoundation(Node& lasting) {
    AddGameServices(lasting);
    BuildMenuMusic(lasting);
    BuildShowThings(lasting);
    BuildSubDialogSystem(lasting);
    InterestialAdManager::Instance().AddSystem(BuildHouseVideo(lasting, art::kLogo, art::BikePortrait(CarType::Vespa)));

    // One portrait for each driver, in the order of the database, so a portrait's index is the
    // driver's index.
    std::vector<std::string> riders;
    for (int i = 0; i < std::ssize(DataBase::Instance().Drivers); ++i) riders.push_back(art::RiderPortrait(i));
    BuildSceneLoader(lasting, std::move(riders));
    BuildSaveNotice(lasting);
}

}  // namespace game
