#include "devtools/dev_scenes.h"

#include "engine/scene/scene_manager.h"

namespace game {

void RegisterDevScenes() {
    engine::SceneManager& scenes = engine::SceneTree();
    scenes.Register("Empty", [](engine::Node&) {});
}

}  // namespace game
