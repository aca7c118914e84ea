/*
 * Builds the police menu under the root, then adds IAmLoaded.
 */
#include "foundation/scenes/scene_loader.h"
#include "minigames/police/police_menu.h"
#include "scenes/builders.h"

namespace game {

void BuildPoliceMenuScene(Node& root) {
    BuildPoliceMenu(root);
    root.Add<IAmLoaded>();
}

}  // namespace game
