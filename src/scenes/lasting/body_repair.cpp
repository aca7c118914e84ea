/*
 * Creates the repair system and ties it to the shared dialogs, which ask it for the price and hand
 * it the player's yes or no.
 */
#include "economy/garage/repair_body_system.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "scenes/builders.h"

namespace game {

void AddBodyRepair(Node& lasting) {
    auto& repairs = lasting.AddChild("RepairBodySystem").Add<RepairBodySystem>();
    SubDialogSystem& dialogs = SubDialogSystem::Instance();
    dialogs.RepairBodyPrice = [repairs = Handle(repairs)] { return repairs->AskedPrice(); };
    dialogs.OnRepairBodyAnswer.Subscribe(repairs, [&repairs](bool yes) { yes ? repairs.Accept() : repairs.Close(); });
}

}  // namespace game
