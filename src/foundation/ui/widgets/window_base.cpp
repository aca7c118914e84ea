/*
 * Switches the window's node between two hooks; by default the later one raises the event.
 */
#include "foundation/ui/widgets/window_base.h"

namespace game {

void WindowBase::Activate() {
    Activating();
    window_.SetActive(true);
    Activated();
}

void WindowBase::Deactivate() {
    Deactivating();
    window_.SetActive(false);
    Deactivated();
}

}  // namespace game
