#include "scenes/scenes.h"

#include "engine/scene/scene_manager.h"

namespace game {

void RegisterScenes() {}

void StartGame(const std::string& sceneName) {
    if (!sceneName.empty()) engine::SceneTree().Load(sceneName);
}

}  // namespace game
