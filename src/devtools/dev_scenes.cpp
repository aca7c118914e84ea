/*
 * Gives the engine's scene manager a table of names, each with the function that fills that scene
 * from its root node.
 */
#include "devtools/dev_scenes.h"

#include "devtools/checks/check_scenes.h"
#include "devtools/editor/editor_scenes.h"
#include "devtools/gallery/gallery.h"
#include "devtools/league_scene.h"
#include "devtools/rewards_scene.h"
#include "devtools/sample_scene.h"
#include "devtools/street_scene.h"
#include "devtools/theme_scene.h"
#include "devtools/widgets_scene.h"
#include "devtools/workshop_scene.h"
#include "engine/scene/scene_manager.h"
#include "minigames/flat_tire/flat_tire.h"
#include "minigames/lane_swap/lane_swap.h"

namespace game {

void RegisterDevScenes() {
    engine::SceneManager& scenes = engine::SceneTree();
    // An empty builder leaves the root as it is, with no camera or canvas.
    scenes.Register("Empty", [](engine::Node&) {});
    // The builders are handed over uncalled. The name is what a scene is asked for by, so a new
    // name changes what `--scene` must be given.
    scenes.Register("TestServices", BuildTestServicesScene);
    scenes.Register("TestMotion", BuildTestMotionScene);
    scenes.Register("TestEditor", BuildTestEditorScene);
    scenes.Register("TestTeaser", BuildTestTeaserScene);
    scenes.Register("FlatTire", BuildFlatTire);
    scenes.Register("LaneSwap", BuildLaneSwap);
    scenes.Register("Sample", BuildSampleScene);
    scenes.Register("Widgets", BuildWidgetsScene);
    scenes.Register("Workshop", BuildWorkshopScene);
    scenes.Register("Theme", BuildThemeScene);
    scenes.Register("Gallery", BuildGallery);
    scenes.Register("Rewards", BuildRewardsScene);
    scenes.Register("League", BuildLeagueScene);
    scenes.Register("Street", BuildStreetScene);
}

}  // namespace game
