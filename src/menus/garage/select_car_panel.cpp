/*
 * Drives the garage page: browsing the owned bikes, showing their condition, repairing them and
 * leaving for a ride. `selectedCarNumber_` is the bike whose details are shown, standing or
 * rolling in, and `selectedCatch_` is where the presses so far lead; `OnEndChange` rolls on until
 * the two agree. A ride goes from the play button to the map page, then to `OnEndChooseMap`, which
 * hides the page and sends the bike off, and at last to `StartMatch`, once the stage reports that
 * the bike is gone.
 */
#include "menus/garage/select_car_panel.h"

#include "economy/garage/body_repair_panel.h"
#include "economy/garage/egg_repair_button.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_body_system.h"
#include "economy/garage/repair_page.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "menus/garage/change_car_system.h"
#include "menus/maps/map_select_page.h"
#include "menus/menu_scene.h"

namespace game {
namespace {

// Follows the wear parts, which take 0 to 3 in `Repair`; the layout binds its body button to the
// same number.
constexpr int kBodyRepair = 4;

int OwnedCount() { return static_cast<int>(PlayerInformation::Instance().PlayerCar().size()); }

}  // namespace

SelectCarPanel::SelectCarPanel(const Parts& parts) : parts_(parts) {
    parts_.MyChangeCarSystem.OnEndAnimationEvent.Subscribe(*this, &SelectCarPanel::OnEndChange);
    parts_.MyChangeCarSystem.OnEndOut.Subscribe(*this, &SelectCarPanel::StartMatch);
    parts_.RepairPage.OnRefresh.Subscribe(*this, &SelectCarPanel::RefreshDetailCar);
    RepairBodySystem::Instance().OnRepairStart.Subscribe(*this, &SelectCarPanel::OnBodyRepairChanged);
    // The repair buttons get a function instead of a number, so they ask for the bike that is
    // selected at that moment.
    AddEggRepairButtons(
        parts_.Gauges, [this] { return selectedCarNumber_; }, [this] { RefreshDetailCar(); });
}

// The index must lie within the list of owned bikes; `Browse` keeps it there by testing each step.
const CarItem& SelectCarPanel::Bike() const { return PlayerInformation::Instance().PlayerCar().at(selectedCarNumber_); }

void SelectCarPanel::SelectLastCar() {
    selectedCarNumber_ = selectedCatch_ = PlayerInformation::Instance().LastCarSelected();
}

void SelectCarPanel::OnEnable() {
    SelectLastCar();
    ChangeCarEnable();
}

void SelectCarPanel::OnHidden() {
    // On the way to a ride the panel stays active though hidden, since the bike's departure and
    // the scene load still run through it.
    if (!leaving_) GetNode().SetActive(false);
}

void SelectCarPanel::ChangeCarEnable() {
    // Presses are ignored until the first bike has arrived; `OnEndChange` lifts this.
    canTouch_ = false;
    RollIn();
}

// Starts the change to the selected bike. The model must be in slot O before the trigger is set,
// and the details already show the new bike while it rolls in.
void SelectCarPanel::RollIn() {
    canChange_ = false;
    parts_.MyChangeCarSystem.SetTransformO(Bike().MyType);
    parts_.MyChangeCarSystem.MyAnimator().SetTrigger("Change");
    RefreshDetailCar();
}

// With three bikes and the first one shown, one press makes both numbers 1 and starts the roll. A
// second press during it moves only `selectedCatch_` to 2 and speeds up the stage; a third finds
// no bike 3 and leaves it at 2. When the roll ends, the stage goes on to 2.
void SelectCarPanel::Browse(int step) {
    const auto owned = [](int index) { return index >= 0 && index < OwnedCount(); };
    if (!canTouch_ || !owned(selectedCarNumber_ + step)) return;
    if (owned(selectedCatch_ + step)) selectedCatch_ += step;
    if (canChange_) {
        selectedCarNumber_ = selectedCatch_;
        RollIn();
    } else {
        parts_.MyChangeCarSystem.MyAnimator().Speed = kMaxSpeedAnimation;
    }
}

void SelectCarPanel::OnEndChange() {
    canTouch_ = true;
    // The arrived model has to move to R before another `RollIn`, which clears slot O and would
    // destroy it.
    parts_.MyChangeCarSystem.ChangeCarModels();
    if (selectedCarNumber_ == selectedCatch_) {
        canChange_ = true;
        // Normal speed returns only when the presses are caught up with, so a chain of changes
        // stays fast. Such a chain goes straight to the target: from 1 to 3 without showing 2.
        parts_.MyChangeCarSystem.MyAnimator().Speed = 1;
    } else {
        selectedCarNumber_ = selectedCatch_;
        RollIn();
    }
}

void SelectCarPanel::RefreshDetailCar() {
    // Both checks come before the bike is read, so that the page shows whatever they change.
    PlayerInformation::Instance().CheckForSabteNamCars();
    RepairBodySystem::Instance().Check();

    const DataBase& catalogue = DataBase::Instance();
    const CarItem& bike = Bike();
    parts_.NameText.SetText(bike.FarsiName);
    parts_.CarClassNumberText.SetText(Text("menu.garage.class", bike.ClassNumber));
    parts_.CountText.SetText(Text("menu.garage.count", selectedCarNumber_ + 1, OwnedCount()));
    parts_.RapairmanAvatarImg.SetPicture(catalogue.MyRepairMans.at(catalogue.CurrentRepairMan()).Avatar);
    for (std::size_t i = 0; i < kWearParts.size(); ++i) parts_.Gauges[i]->Show(bike.PartValue(kWearParts[i]));
    parts_.HealthBodyText.SetText(TextList("menu.garage.health").at(static_cast<int>(bike.CarHealthState())));
    parts_.RepairBodyButton.Interactable = bike.CarHealthState() != HealthState::Normal;
    parts_.LeftArrowButton.Interactable = selectedCarNumber_ > 0;
    parts_.RightArrowButton.Interactable = selectedCarNumber_ < OwnedCount() - 1;
    // A page that is going keeps its notices, and one that is coming is refreshed on arrival.
    if (MenuScene::Instance().CurrentPanel() == UIPanel::SelectCar) ShowAvailability(bike);
}

// Narrows what `RefreshDetailCar` has just set: for a bike that is not usable it switches the
// repair buttons off, and it does not switch them on again. It must therefore run after the gauges
// and the body button are set.
void SelectCarPanel::ShowAvailability(const CarItem& bike) {
    const CarAvailblity state = bike.CurrentAvailblity();
    const bool advertised = state == CarAvailblity::IsAdvertised, ordered = state == CarAvailblity::SabteNamI;
    parts_.PlayButtonStart.Interactable = state == CarAvailblity::Usable;
    parts_.DontCanUseThisCarAlert.SetActive(advertised || ordered);
    // In states other than ordered this picks the advertised text, which does no harm for the rest
    // because the alert is hidden then.
    parts_.DontCantUseText.SetText(Text(ordered ? "menu.garage.ordered" : "menu.garage.advertised"));
    parts_.CancellAdvertisedButton.SetActive(advertised);
    parts_.MyTimer.GetNode().SetActive(ordered);
    parts_.DontUseThisCarRepairing.ShowFor(bike);
    if (state == CarAvailblity::Usable) return;
    for (PartGauge* gauge : parts_.Gauges) gauge->Repair.Interactable = false;
    parts_.RepairBodyButton.Interactable = false;
}

void SelectCarPanel::Update() {
    if (!parts_.MyTimer.GetNode().IsShown()) return;
    const int seconds = PlayerInformation::Instance().TimeToSabtenamCar(selectedCarNumber_, false);
    parts_.MyTimer.ShowTime(seconds);
    // When the time is up, a refresh reads the bike's state anew, and the clock goes once the bike
    // no longer counts as ordered.
    if (seconds <= 0) RefreshDetailCar();
}

// Numbers outside 0 to 4 do nothing.
void SelectCarPanel::Repair(int number) {
    if (number >= 0 && number < std::ssize(kWearParts))
        parts_.RepairPage.Active(kWearParts[number], selectedCarNumber_);
    if (number == kBodyRepair) RepairBodySystem::Instance().RepairThisCar(Bike());
}

void SelectCarPanel::OnBodyRepairChanged() {
    // The event comes from a shared system and may arrive while this panel is not live.
    if (!IsLive()) return;
    // During a change R still holds the outgoing bike, while `Bike()` is already the incoming one,
    // so R may be rebuilt only when the stage is at rest.
    if (canChange_) parts_.MyChangeCarSystem.NewToR(Bike().MyType);
    RefreshDetailCar();
}

void SelectCarPanel::OnCancellAdvertisedClick() {
    // A press that arrives after the state has changed must not reset it. The bike's state and the
    // player's flag are then cleared together.
    if (Bike().CurrentAvailblity() != CarAvailblity::IsAdvertised) return;
    Bike().SetCurrentAvailblity(CarAvailblity::Usable);
    PlayerInformation::Instance().SetAdveritised(false);
    RefreshDetailCar();
}

void SelectCarPanel::OnSelectCarClick() {
    // The map is chosen for this bike, so presses that still wait their turn must not lead on to another.
    selectedCatch_ = selectedCarNumber_;
    parts_.MapPage.Active(Bike().ClassNumber, [this](bool selected, int map) { OnEndChooseMap(selected, map); });
}

void SelectCarPanel::OnEndChooseMap(bool selected, int numberOfMap) {
    if (!selected) return;
    // Set before the page is hidden, because `OnHidden` reads it to decide whether to switch the
    // node off, and `Back` to refuse.
    leaving_ = true;
    PlayerInformation::Instance().SetLastCarSelected(selectedCarNumber_);
    parts_.PageAnimator.SetBool("Show", false);
    parts_.CamAnimator.SetTrigger("Out");

    MainManager& main = MainManager::Instance();
    main.CurrentMacth.CurrentMap = MapManager::Instance().Maps.at(numberOfMap);
    // This is an ordinary ride, so flags left from another kind of game are cleared.
    main.IsPoliceGame = main.IsNissanGame = main.IsVIPGame = false;
    // The page and the camera get a head start of 0.5 s. From an idle stage the bike then takes
    // 0.6 s to leave, so `StartMatch` runs about 1.1 s after the map is chosen.
    After(0.5f, [this] { parts_.MyChangeCarSystem.MyAnimator().SetTrigger("Out"); });
}

// Called by the stage's `OnEndOut`, when the last-selected bike and the map have already been
// stored.
void SelectCarPanel::StartMatch() {
    MainManager::Instance().UseSelectedBikeAndRider();
    SceneLoader::Instance().Load(Scenes::Map);
}

void SelectCarPanel::Back() {
    if (leaving_) return;
    // Drops presses that still wait, or the stage would roll on to them after the page is left.
    selectedCatch_ = selectedCarNumber_;
    MenuScene::Instance().ChangePanel(UIPanel::FirstPage);
    // The bikes stay on the stage for half a second while the panels change.
    After(0.5f, [this] { parts_.MyChangeCarSystem.Destroy2(); });
}

}  // namespace game
