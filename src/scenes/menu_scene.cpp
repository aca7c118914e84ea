#include "menus/menu_scene.h"

#include "foundation/scenes/scene_loader.h"
#include "scenes/builders.h"

namespace game {

void BuildMenuScene(Node& root) {
    BuildMenu(root);
    root.Add<IAmLoaded>();
}

}  // namespace game
