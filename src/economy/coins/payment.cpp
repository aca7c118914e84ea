/*
 * Both ways of paying go through Pay and differ only in their sound. TrySpend decides: if it
 * refuses, the dialog opens, no sound is played and the caller gets false.
 */
#include "economy/coins/payment.h"

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

bool Pay(double price, const char* sound) {
    if (!MainManager::Instance().TrySpend(price)) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
        return false;
    }
    engine::PlaySound(sound);
    return true;
}

}  // namespace

bool PayForItem(double price) { return Pay(price, "effects/spend"); }

bool PayForRepair(double price) { return Pay(price, "effects/repair"); }

}  // namespace game
