#pragma once

#include "engine/scene/scene_manager.h"
#include "engine/ui/interface.h"
#include "foundation/data/enum_names.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/services/game_services.h"
#include "foundation/services/house_video.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "support/engine_test.h"

namespace game {

/// The foundation's lasting objects, among scenes that are empty and ready at once.
class ShellFixture : public test::EngineTest {
protected:
    ShellFixture() {
        for (const Scenes scene : AllOf<Scenes>()) {
            engine::SceneTree().Register(LoadingName(scene), [](Node& root) { root.Add<IAmLoaded>(); });
        }
    }

    static void AddLastingObjects() {
        engine::SceneTree().Lasting().Instantiate("Loader", [](Node& lasting) {
            AddGameServices(lasting);
            BuildMenuMusic(lasting);
            BuildSubDialogSystem(lasting);
            InterestialAdManager::Instance().AddSystem(BuildHouseVideo(lasting, "theme/coin", "theme/coin"));
            BuildSceneLoader(lasting, {"theme/coin"});
        });
    }

    /// Clicks a button that a finger can reach once its page has popped in.
    void Click(const std::string& name) {
        Wait(0.3f);
        for (const engine::Reachable& control : engine::Ui().ReachableControls()) {
            if (control.Name == name) return static_cast<Button*>(control.Target)->OnClick.Raise();
        }
        ADD_FAILURE() << name << " is out of reach";
    }
};

}  // namespace game
