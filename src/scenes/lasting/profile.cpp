#include "foundation/data/main_manager.h"
#include "menus/profile/user_manager.h"
#include "scenes/builders.h"

namespace game {

void AddProfile(Node&) {
    // Here, once for the run: a video watched for a second chance or in the store is told as well as one in the menu.
    MainManager& game = MainManager::Instance();
    game.OnAdVideoWatched.Subscribe(game, UserManager::SetAdVideoToServer);
}

}  // namespace game
