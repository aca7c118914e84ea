/*
 * Adds the radio system and has it save its pending clips whenever a scene is ready.
 */
#include "foundation/scenes/scene_loader.h"
#include "match/sound/radio_system.h"
#include "scenes/builders.h"

namespace game {

void AddRadio(Node& lasting) {
    auto& radio = lasting.AddChild("RadioSystem").Add<RadioSystem>();
    SceneLoader::Instance().OnSceneReady.Subscribe(radio, &RadioSystem::SavePendingClips);
}

}  // namespace game
