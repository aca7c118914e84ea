// The game's scenes, by their loading names.
#pragma once

#include <string>

namespace game {

/// Makes every scene of the game known to the engine. Builds none of them.
void RegisterScenes();

/// Begins a run: at the splash when `sceneName` is empty, and otherwise with the lasting objects and then that scene.
void StartGame(const std::string& sceneName);

}  // namespace game
