/*
 * Offers the back key to pages; `TakeBack` is asked last, so a covered page leaves the press
 * untaken.
 */
#include "foundation/ui/back_key.h"

#include "engine/io/input.h"
#include "foundation/services/ad_service.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {

bool TakeBackForPage() {
    return !SubDialogSystem::Instance().IsOpen() && !InterestialAdManager::Instance().IsAdOnRunning() &&
           engine::Input().TakeBack();
}

}  // namespace game
