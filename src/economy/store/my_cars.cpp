/*
 * Runs the tab of owned bikes around one piece of state, `shown_`, the position of the shown bike
 * in the player's list. `MakeNewCar` changes it and puts the bike on the turntable;
 * `CheckRepairButtons` then redraws condition, prices and advert from the player's data. Repairs,
 * dialog answers and ended waits all lead back to `CheckRepairButtons`, so no handler updates
 * single widgets by itself.
 */
#include "economy/store/my_cars.h"

#include "economy/garage/body_repair_panel.h"
#include "economy/garage/egg_repair_button.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_body_system.h"
#include "economy/garage/repair_page.h"
#include "economy/store/bike_strip.h"
#include "economy/store/turntable.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

constexpr int kPlaceAdvert = 0;  ///< As the dialog numbers its question; the other is the withdrawal.

PlayerInformation& Player() { return PlayerInformation::Instance(); }

/// In the place of any other advert.
void Advertise(const CarItem& bike) {
    // The old advert is cleared first, so at most one bike is left advertised. Bikes under repair
    // or on order keep their state: with A advertised and B usable, advertising B makes A usable
    // again.
    for (const CarItem& owned : Player().PlayerCar()) {
        if (owned.CurrentAvailblity() == CarAvailblity::IsAdvertised) owned.SetCurrentAvailblity(CarAvailblity::Usable);
    }
    bike.SetCurrentAvailblity(CarAvailblity::IsAdvertised);
    Player().SetAdveritised(true);
    // The name goes in before the refresh. `ShownIsAdvertised` compares this name, not the bike's
    // availability.
    Player().CurrentAds.SetCarName(bike.Name);
    Player().CurrentAds.RefreshCurrentAds();
}

}  // namespace

StoreTabMyCars::StoreTabMyCars(const Parts& parts) : StoreTab(StoreTabs::MyCars), parts_(parts) {}

// Looked up anew on each call, so no reference to a list entry is kept. `at` throws for a position
// outside the list, so `shown_` must name an owned bike.
const CarItem& StoreTabMyCars::Shown() const { return Player().PlayerCar().at(shown_); }

bool StoreTabMyCars::ShownIsAdvertised() const {
    // The flag has to be asked too, because withdrawing an advert in `OnAdvertAnswer` clears only
    // the flag and leaves the name.
    return Player().Adveritised() && Player().CurrentAds.CarName() == Shown().Name;
}

void StoreTabMyCars::Open() {
    RepairBodySystem::Instance().OnRepairStart.Subscribe(*this, &StoreTabMyCars::CheckRepairButtons);
    SubDialogSystem::Instance().OnSubDialogClick.Subscribe(*this, &StoreTabMyCars::OnAdvertAnswer);
    parts_.RepairPage.OnRefresh.Subscribe(*this, &StoreTabMyCars::CheckRepairButtons);
    // Undoes the lock on the turntable that `OnRepairClick` sets.
    parts_.RepairPage.OnClosed.Subscribe(*this, [this] { parts_.Table.SetTouchable(true); });
    // The position is passed as a function, so the egg buttons act on the bike shown when they
    // ask, not the one shown now.
    AddEggRepairButtons(
        parts_.Gauges, [this] { return shown_; }, [this] { CheckRepairButtons(); });

    // Taking the request also clears it. Position 0 is a real bike, hence the test for >= 0.
    const int special = StoreScene::Instance().TakeSpecialCar();
    MakeNewCar(special >= 0 ? special : Player().LastCarSelected(), true);
}

void StoreTabMyCars::MakeNewCar(int number, bool green) {
    const auto owned = std::ssize(Player().PlayerCar());
    // This also stops the arrows at both ends: with three bikes, right from position 2 asks for 3
    // and nothing changes.
    if (number < 0 || number >= owned) return;
    shown_ = number;
    parts_.Table.ShowBike(Shown());
    parts_.Name.SetText(Shown().FarsiName);
    parts_.Class.SetText(Text("store.class", Shown().ClassNumber));
    parts_.Counter.SetText(fmt::format("{}/{}", number + 1, owned));
    CheckRepairButtons();
    if (green) parts_.Strip.Mark(number);
}

void StoreTabMyCars::CheckRepairButtons() {
    // Both checks run before the state is read, so whatever they change is shown in the same pass.
    RepairBodySystem::Instance().Check();
    Player().CheckForSabteNamCars();

    const CarItem& bike = Shown();
    const CarAvailblity state = bike.CurrentAvailblity();
    // A bike under repair matches none of these three; `BodyRepair` decides from the bike itself
    // whether to show.
    parts_.Usable.SetActive(state == CarAvailblity::Usable);
    parts_.Advertised.SetActive(state == CarAvailblity::IsAdvertised);
    parts_.OnOrder.SetActive(state == CarAvailblity::SabteNamI);
    parts_.BodyRepair.ShowFor(bike);
    for (std::size_t i = 0; i < kWearParts.size(); ++i) parts_.Gauges[i]->Show(bike.PartValue(kWearParts[i]));
    ShowBody();
    ShowAdvertButton();
}

void StoreTabMyCars::ShowBody() {
    const HealthState health = Shown().CarHealthState();
    // The key is put together from the state's name, so each `HealthState` needs a text under this
    // prefix.
    parts_.BodyState.SetText(Text("store.mine.body." + NameOf(health)));
    parts_.BodyButton.GetNode().SetActive(health != HealthState::Normal);
    parts_.BodyButton.SetText(MathHelper::GetStringWithComma(Shown().RepairBodyPrice()));
}

void StoreTabMyCars::ShowAdvertButton() {
    theme::PushButton& button = parts_.AdvertButton;
    // A player's only bike cannot be advertised, nor one with a cash price or a price of 0.
    button.GetNode().SetActive(!Shown().CashPrice && Shown().Price > 0 && Player().PlayerCar().size() > 1);
    const CarAvailblity state = Shown().CurrentAvailblity();
    // During a repair or an order the button stays visible but cannot be pressed.
    button.Interactable = state != CarAvailblity::Repairing && state != CarAvailblity::SabteNamI;
    const bool advertised = ShownIsAdvertised();
    button.SetText(Text(advertised ? "store.mine.advertised" : "store.mine.advertise"));
    button.SetIcon(advertised ? "check" : "tag");
    button.SetRole(advertised ? theme::Role::Success : theme::Role::Main);
}

void StoreTabMyCars::Update() {
    // The active panel serves as memory of the state last drawn. A usable bike whose `Usable`
    // panel is off has changed since, and the redraw turns the panel on, so it runs once per
    // change.
    if (parts_.OnOrder.IsActive()) {
        Player().CheckForSabteNamCars();
        parts_.DeliveryClock.ShowTime(Player().TimeToSabtenamCar(shown_, false));
    }
    // A delivery or a body repair has ended.
    if (Shown().CurrentAvailblity() == CarAvailblity::Usable && !parts_.Usable.IsActive()) CheckRepairButtons();
}

void StoreTabMyCars::OnRepairClick(int part) {
    parts_.Table.SetTouchable(false);
    parts_.RepairPage.Active(kWearParts.at(part), shown_);
}

void StoreTabMyCars::OnRepairBodyClick() {
    RepairBodySystem::Instance().RepairThisCar(Shown());
    CheckRepairButtons();
}

void StoreTabMyCars::OnAdvertiseClick() {
    // Three cases: this bike is advertised, another one is, or none is. The second asks with a
    // warning of its own, since `Advertise` will take down the other advert.
    SubDialogSystem::Instance().ShowSubDialog(ShownIsAdvertised()      ? SubDialogTypes::RemoveAdvetise
                                              : Player().Adveritised() ? SubDialogTypes::GoToAdvertiseWithDeleteAnother
                                                                       : SubDialogTypes::GoToAdvertise);
}

// A "no" changes no data and only redraws.
void StoreTabMyCars::OnAdvertAnswer(int which, bool yes) {
    if (yes && which == kPlaceAdvert) {
        Advertise(Shown());
    } else if (yes) {
        Shown().SetCurrentAvailblity(CarAvailblity::Usable);
        Player().SetAdveritised(false);
    }
    CheckRepairButtons();
    parts_.Strip.Mark(shown_);
}

}  // namespace game
