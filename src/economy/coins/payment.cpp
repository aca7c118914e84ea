#include "economy/garage/payment.h"

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {

bool PayForRepair(double price) {
    if (!MainManager::Instance().TrySpend(price)) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
        return false;
    }
    engine::PlaySound("effects/repair");
    return true;
}

}  // namespace game
