/*
 * Gives the engine a build function for each scene name and chooses how a run begins.
 * RegisterScenes has to come before StartGame, which may load the splash by its registered name.
 */
#include "scenes/scenes.h"

#include "art/pictures.h"
#include "engine/scene/scene_manager.h"
#include "foundation/content/content.h"
#include "foundation/scenes/scene_loader.h"
#include "scenes/builders.h"

namespace game {
namespace {

constexpr const char* kSplash = "Splash";

}  // namespace

void RegisterScenes() {
    engine::SceneManager& scenes = engine::SceneTree();
    scenes.Register(kSplash, BuildSplashScene);
    scenes.Register("Map", BuildMapScene);
    scenes.Register("Menu_NissanVersion", BuildDeliveryMenuScene);
    scenes.Register("Menu_PoliceVersion", BuildPoliceMenuScene);
    scenes.Register("MiniGamePark", BuildParkingScene);
    scenes.Register("TopDown", BuildTopDownScene);
    scenes.Register("Loader", BuildLoaderScene);
    scenes.Register("Menu", BuildMenuScene);
    RegisterStoreScenes();
    scenes.Register("SelectVersion", BuildSelectVersionScene);
}

void StartGame(const std::string& sceneName) {
    art::DefinePictures();
    CheckContent();
    // The loader is no place to be: it is reached by way of the splash.
    if (sceneName.empty() || sceneName == kSplash || sceneName == LoadingName(Scenes::Loader)) {
        engine::SceneTree().Load(kSplash);
    } else {
        // Starting at "Map", say, skips the splash, so the lasting objects are made here. The
        // scene loader is one of them, so StartAt can't come earlier. The node passed is not used
        // by the builder.
        BuildLoaderScene(engine::SceneTree().World());
        SceneLoader::Instance().StartAt(sceneName);
    }
}

}  // namespace game
