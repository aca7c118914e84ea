/*
 * Builds the delivery menu under the root and adds IAmLoaded after it.
 */
#include "foundation/scenes/scene_loader.h"
#include "minigames/delivery/delivery_menu.h"
#include "scenes/builders.h"

namespace game {

void BuildDeliveryMenuScene(Node& root) {
    BuildDeliveryMenu(root);
    root.Add<IAmLoaded>();
}

}  // namespace game
