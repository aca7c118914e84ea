/*
 * Lays out the repair page and the body panel over a cityscape, with a row of buttons that put the
 * coin and repair systems into states worth trying. The systems are reached through their
 * singletons, and RepairBodySystem and CoinSystem must exist before BuildWorkshopScene runs, since
 * it uses both while building. Bike is asked anew at each use, so the buttons and the body panel
 * follow the car that the current match holds at that moment.
 */
#include "devtools/workshop_scene.h"

#include "economy/coins/coin_system.h"
#include "economy/coins/eidy_offer_page.h"
#include "economy/coins/offline_workers.h"
#include "economy/garage/body_repair_panel.h"
#include "economy/garage/game_play_repair_page.h"
#include "economy/garage/repair_body_system.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/ui/cityscape.h"

namespace game {
namespace {

const CarItem& Bike() { return MainManager::Instance().CurrentMacth.Car; }

// Changes the stored values alone; the Wear button calls Enable on the repair page right
// afterwards.
void WearBike() {
    Bike().SetPartValue(Consumables::Oil, 18);
    Bike().SetPartValue(Consumables::Pile, 47);
    Bike().SetPartValue(Consumables::Tire, 82);
}

/// As if an electric bike had worked for two hours.
void ReturnToWorker() {
    PlayerInformation::Instance().AddCar(CarType::Tesla);
    // Set before MenuCheck, like the car above, so that the check finds both in place.
    OfflineWorkers::Instance().fakeMinutes = 120;
    OfflineWorkers::Instance().MenuCheck();
}

}  // namespace

void BuildWorkshopScene(Node& root) {
    Node& canvas = AddCanvas(root, "Workshop");
    AddCityscape(canvas, 0);
    auto& condition = BuildGamePlayRepairPage(canvas, Inside(anchor::kRight, {24, 0}, GamePlayRepairPage::kSize));
    auto& body = BuildBodyRepairPanel(canvas, Inside(anchor::kLeft, {24, 0}, BodyRepairPanel::kSize));
    // The Body button only starts the repair; the panel shows the bike again because it hears this
    // event.
    RepairBodySystem::Instance().OnRepairStart.Subscribe(body, [&body] { body.ShowFor(Bike()); });

    const struct {
        const char* Name;
        const char* Icon;
        std::function<void()> Act;
    } buttons[] = {
        {"Wear", "motorbike", [&condition] { WearBike(), condition.Enable(); }},
        {"Body", "spray", [] { RepairBodySystem::Instance().RepairThisCar(Bike()); }},
        {"Eidy", "gift", [] { EidyOfferPage::Instance().Active(); }},
        {"Offline", "sleep", ReturnToWorker},
        {"OlderPanel", "store", [] { CoinSystem::Instance().MyCoinStore.Panel().SetActive(true); }},
    };
    for (int i = 0; const auto& [name, icon, act] : buttons) {
        // The count comes from the table, so a new entry spaces the row anew by itself.
        const Place place = theme::InRow(i++, std::ssize(buttons), theme::kRoundSize, 16, {0, 60}, anchor::kBottom);
        theme::AddRoundButton(canvas, name, place, icon).OnClick.Subscribe(root, act);
    }

    // No menu is here to open these, so the scene opens them itself.
    condition.Show(true);
    body.ShowFor(Bike());
    CoinSystem::Instance().SetStateCoinBoard(true);
}

}  // namespace game
