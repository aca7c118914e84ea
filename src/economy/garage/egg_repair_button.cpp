/*
 * Lets the player repair one part of a bike with a free kit. Check shows the egg while CanRepair
 * holds, and a click repairs the part, uses up a kit and raises OnRepair so that the page can
 * redraw. The kits and the bike's position are asked for anew each time, not stored.
 */
#include "economy/garage/egg_repair_button.h"

#include "economy/garage/part_gauge.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

Button& AddKitEgg(Node& slot, Consumables part) {
    // This outer node carries the button and holds both the cover and the egg, so switching it off
    // uncovers the part's picture. Only the egg inside it pulses.
    Node& node = AddRect(slot, "FreeRepair" + NameOf(part));
    // In the panel's colour, so that the part's own picture does not show round the egg.
    AddImage(node, "Cover", Fill(), {.Tint = theme::kNavy, .Radius = 10});
    Node& egg = AddPicture(node, "Egg", Fill(-2), "holiday/kit_egg").GetNode();
    AddPicture(egg, "Part", At({0, 5}, {38, 38}), PartPicture(part));
    theme::AddBadge(egg, "Free", At({0, -25}, {70, 28}), Text("holiday.kit.free"));
    engine::AddPulse(egg);
    return theme::MakeTappable(node);
}

}  // namespace

EasterEggConsumableRepairButton::EasterEggConsumableRepairButton(Consumables part, Button& button,
                                                                 CarNumber getCurrentCarNumber)
    : myType_(part), button_(button), getCurrentCarNumber_(std::move(getCurrentCarNumber)) {
    button.OnClick.Subscribe(*this, &EasterEggConsumableRepairButton::OnRepairClick);
}

bool EasterEggConsumableRepairButton::CanRepair() const {
    return PlayerInformation::Instance().GetEasterEggConsumbaleNumber(myType_) > 0 && getCurrentCarNumber_() >= 0;
}

// Switches the button's node and not the component's own, which is the slot, so Update goes on and
// can show the egg again.
void EasterEggConsumableRepairButton::Check() { button_.GetNode().SetActive(CanRepair()); }

void EasterEggConsumableRepairButton::OnRepairClick() {
    // Tested again, since the kits or the bike may have changed after the last Check.
    if (!CanRepair()) return;
    PlayerInformation& player = PlayerInformation::Instance();
    player.RepairConsumer(getCurrentCarNumber_(), myType_);
    player.UseEasterEggConsumbaleNumber(myType_);
    // Hides the egg at once if that was the last kit.
    Check();
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage,
                                              Text("holiday.kit.used", Text("holiday.kit." + NameOf(myType_))));
    OnRepair.Raise(myType_);
}

// Gauges and kWearParts are matched by index, so the caller must give the gauges in that order,
// and none may be null.
void AddEggRepairButtons(const std::array<PartGauge*, 4>& gauges,
                         const EasterEggConsumableRepairButton::CarNumber& getCurrentCarNumber,
                         const std::function<void()>& onRepair) {
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        Node& slot = gauges[i]->EggSlot;
        const Consumables part = kWearParts[i];
        auto& kit = slot.Add<EasterEggConsumableRepairButton>(part, AddKitEgg(slot, part), getCurrentCarNumber);
        // The function is copied into the subscription, because the reference passed in need not
        // outlive this call.
        kit.OnRepair.Subscribe(kit, [onRepair](Consumables) { onRepair(); });
    }
}

}  // namespace game
