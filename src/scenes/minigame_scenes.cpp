/*
 * Builds the parking and top-down minigames, each as a scene of its own that ends with IAmLoaded.
 */
#include "foundation/scenes/scene_loader.h"
#include "minigames/parking/parking.h"
#include "minigames/top_down/top_down.h"
#include "scenes/builders.h"

namespace game {

void BuildParkingScene(Node& root) {
    BuildParking(root);
    root.Add<IAmLoaded>();
}

void BuildTopDownScene(Node& root) {
    BuildTopDown(root);
    root.Add<IAmLoaded>();
}

}  // namespace game
