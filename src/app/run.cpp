/*
 * Builds the engine, registers the scenes and starts the game at the scene asked for. Registering
 * comes before the check of the name, since both the check and the list in its message ask the
 * scene tree what it knows.
 */
#include "app/run.h"

#include <fmt/format.h>

#include "app/folders.h"
#include "devtools/dev_scenes.h"
#include "engine/scene/scene_manager.h"
#include "scenes/scenes.h"

namespace game {

std::unique_ptr<engine::Engine> StartRun(const engine::Ports& ports, const LaunchOptions& options, std::uint64_t seed) {
    auto run = std::make_unique<engine::Engine>(ports, engine::RunOptions{.ContentFolder = AssetsFolder() + "/content",
                                                                          .DataFolder = options.DataFolder,
                                                                          .ScreenSize = options.ScreenSize,
                                                                          .Seed = seed,
                                                                          .Debug = options.Debug,
                                                                          .Urls = options.Urls});
    RegisterScenes();
    RegisterDevScenes();
    // An empty name is no mistake and goes on to `StartGame` as it is. When this throws, `run`
    // takes the new engine down with it.
    if (!options.Scene.empty() && !engine::SceneTree().Knows(options.Scene)) {
        throw UsageError(fmt::format("unknown scene \"{}\"; the scenes are {}", options.Scene,
                                     fmt::join(engine::SceneTree().KnownNames(), ", ")));
    }
    StartGame(options.Scene);
    return run;
}

}  // namespace game
