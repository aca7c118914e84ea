#include "menus/versions/select_version_scene.h"

#include "foundation/scenes/scene_loader.h"
#include "scenes/builders.h"

namespace game {

void BuildSelectVersionScene(Node& root) {
    BuildSelectVersion(root);
    root.Add<IAmLoaded>();
}

}  // namespace game
