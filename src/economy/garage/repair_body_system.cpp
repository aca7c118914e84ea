/*
 * Runs a body repair as a state kept with the bike: usable, then repairing from a stored start
 * time, then usable again at health 100. `RepairThisCar` remembers the bike and opens the
 * question, and `Accept` takes the payment and starts the wait. The repair ends through `Check`,
 * `FinishNow` or `EndRepaired`. The only thing held here is the bike being asked about.
 */
#include "economy/garage/repair_body_system.h"

#include "economy/coins/payment.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

bool IsRepairing(const CarItem& car) { return car.CurrentAvailblity() == CarAvailblity::Repairing; }

void HandBack(const CarItem& car) {
    car.SetCurrentAvailblity(CarAvailblity::Usable);
    car.SetHealth(100);
}

}  // namespace

void RepairBodySystem::RepairThisCar(const CarItem& car) {
    if (car.CurrentAvailblity() != CarAvailblity::Usable) return;
    currentCar_ = car;
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::WantToReapirBody);
}

void RepairBodySystem::Accept() {
    // The bike is taken out before paying, so a second `Accept` finds nothing and cannot charge
    // again. A refused payment ends the question too.
    const std::optional<CarItem> car = std::exchange(currentCar_, std::nullopt);
    if (!car || !PayForRepair(car->RepairBodyPrice())) return;
    car->SetCurrentAvailblity(CarAvailblity::Repairing);
    car->SetRepairingBodySetTime(DeviceSeconds());
    OnRepairStart.Raise();
}

void RepairBodySystem::Check() {
    const PlayerInformation& player = PlayerInformation::Instance();
    for (int i = 0; i < std::ssize(player.PlayerCar()); ++i) {
        const CarItem& car = player.PlayerCar()[i];
        if (!IsRepairing(car)) continue;
        // A start in the future means that the clock was set back: the wait begins anew rather than stand still.
        if (car.RepairingBodySetTime() > DeviceSeconds()) car.SetRepairingBodySetTime(DeviceSeconds());
        // A wait that was begun anew above is measured from its new start here.
        if (player.TimeToBodyRepair(i) == 0) HandBack(car);
    }
}

void RepairBodySystem::FinishNow(const CarItem& car) {
    const PlayerInformation& player = PlayerInformation::Instance();
    const int index = player.NumberOfThisCar(car.Name);
    // The remaining time is looked up by the bike's place among the player's, so a bike that isn't
    // owned stops here.
    if (index < 0 || !IsRepairing(car)) return;
    // The order matters: with no time left, the payment is never tried.
    if (player.TimeToBodyRepair(index) == 0 || PayForRepair(NecessaryInfo::Instance().EndRepairTimePrice)) {
        EndRepaired(car);
    }
}

void RepairBodySystem::EndRepaired(const CarItem& car) {
    if (PlayerInformation::Instance().NumberOfThisCar(car.Name) < 0 || !IsRepairing(car)) return;
    HandBack(car);
    OnRepairStart.Raise();
}

}  // namespace game
