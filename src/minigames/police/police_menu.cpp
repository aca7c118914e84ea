/*
 * Leads the player from the main page through the two item pages to the ride. Both item pages are
 * one class, each fed by a small list that reads the police catalogue, so browsing, buying and
 * choosing are written once. A page hides itself and raises an event, and the scene's
 * subscriptions decide what shows next. Choosing a vehicle also writes the ride's flags, map and
 * bike into the shared MainManager, so that is done before the guns are shown. The catalogue has
 * to exist before a page opens.
 */
#include "minigames/police/police_menu.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "minigames/police/police_data_base.h"

namespace game {
namespace {

const PoliceDataBase& Patrols() { return PoliceDataBase::Instance(); }

/// The fastest of the patrol's guns fires this often in a second, for the page's bar.
constexpr float kQuickestShots = 4;

}  // namespace

// The map list must not be empty, as its first map is taken. If the catalogue has no bike of the
// chosen type, this returns with the flags and the map already set and leaves the match's car as
// it was.
void PreparePoliceRide() {
    MainManager& main = MainManager::Instance();
    main.MiniGameNoneBrake = main.IsNissanGame = main.IsVIPGame = false;
    main.IsPoliceGame = true;
    main.CurrentMacth.CurrentMap = MapManager::Instance().Maps.front();
    const CarItem* entry = Patrols().ChosenCar().GetCarItem();
    if (!entry) return;
    // The catalogue's own entry carries the wear of police rides, and every one starts it afresh.
    entry->RepairAllParts();
    entry->SetHealth(100);
    // Comes after the repair, so that whatever the match takes from the entry is already in full
    // condition.
    main.CurrentMacth.Car = *entry;
}

// Each OnChosen leads one step forward and each OnBack one step back. The pages hide themselves
// before raising either, so these handlers only have to show what comes next.
Menu_PoliceVersion_Scene::Menu_PoliceVersion_Scene(Node& mainPage, Menu_PoliceVersion_SelectCarPage& carPage,
                                                   Menu_PoliceVersion_SelectGunPage& gunPage)
    : MainPage(mainPage), SelectCarPage(carPage), SelectGunPage(gunPage) {
    carPage.OnChosen.Subscribe(*this, &Menu_PoliceVersion_Scene::ShowSelectGun);
    carPage.OnBack.Subscribe(*this, &Menu_PoliceVersion_Scene::ShowMainMenu);
    gunPage.OnChosen.Subscribe(*this, &Menu_PoliceVersion_Scene::PlayGame);
    gunPage.OnBack.Subscribe(*this, &Menu_PoliceVersion_Scene::ShowSelectCar);
}

void Menu_PoliceVersion_Scene::OnPlayGameClick() {
    MainPage.SetActive(false);
    SelectCarPage.Active();
}

void Menu_PoliceVersion_Scene::ShowSelectCar() { SelectCarPage.Active(); }
void Menu_PoliceVersion_Scene::ShowSelectGun() { SelectGunPage.Active(); }
void Menu_PoliceVersion_Scene::ShowMainMenu() { MainPage.SetActive(true); }
void Menu_PoliceVersion_Scene::PlayGame() { SceneLoader::Instance().Load(Scenes::Map); }
void Menu_PoliceVersion_Scene::OnChangeVersionClick() { SceneLoader::Instance().Load(Scenes::SelectVersion); }
void Menu_PoliceVersion_Scene::OnCloseClick() { SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::Exit); }

// Loading is tested before the key is taken, so a press during a load is left alone. The item
// pages ask for the key in Update, ahead of this.
void Menu_PoliceVersion_Scene::LateUpdate() {
    if (MainPage.IsActive() && !SceneLoader::Instance().IsLoading() && TakeBackForPage()) OnCloseClick();
}

// Opens at the stored choice and not where the player last browsed, so a locked item that was only
// looked at is forgotten.
void PoliceItemPage::Active() {
    GetNode().SetActive(true);
    currentCarIndex_ = list_->Stored();
    Refresh();
}

void PoliceItemPage::Deactive() {
    End = nullptr;
    GetNode().SetActive(false);
}

void PoliceItemPage::OnRightArrowClick() {
    if (currentCarIndex_ < list_->Count() - 1) ++currentCarIndex_;
    Refresh();
}

void PoliceItemPage::OnLefttArrowClick() {
    if (currentCarIndex_ > 0) --currentCarIndex_;
    Refresh();
}

void PoliceItemPage::Refresh() {
    const Item item = list_->Describe(currentCarIndex_);
    parts_.CarImage.SetPicture(item.Picture);
    parts_.CarNameText.SetText(item.Name);
    parts_.LockObj.SetActive(!item.Unlocked);
    // One button does both jobs: it offers the choice of an unlocked item and shows the price of a
    // locked one. OnClickChoose makes the same distinction.
    parts_.BuyButton.SetText(item.Unlocked ? Text("police.pages.choose")
                                           : Text("police.pages.price", MathHelper::GetStringWithComma(item.Price)));
    parts_.BuyButton.SetIcon(item.Unlocked ? "check" : theme::kCoinPicture);
    parts_.BuyButton.SetRole(item.Unlocked ? theme::Role::Main : theme::Role::Second);
    parts_.FirstBar.SetValue(item.First);
    parts_.SecondBar.SetValue(item.Second);
    parts_.Note.SetText(item.Note);
    parts_.LeftArrowButton.Interactable = currentCarIndex_ > 0;
    parts_.RightArrowButton.Interactable = currentCarIndex_ == 0 || currentCarIndex_ < list_->Count() - 1;
}

void PoliceItemPage::OnClickChoose() {
    const Item item = list_->Describe(currentCarIndex_);
    if (item.Unlocked) {
        list_->Choose(currentCarIndex_);
        // End has to be called before Deactive, which clears it. OnChosen comes last, so its
        // handlers find this page hidden and the choice stored.
        if (End) End(true);
        Deactive();
        return OnChosen.Raise();
    }
    MainManager& main = MainManager::Instance();
    // The balance may fall to exactly zero: 500 coins against a price of 500 leave 0, which is not
    // below 0, so the purchase goes ahead. The price is widened first, so the subtraction is done
    // in 64 bits.
    if (main.Coin() - static_cast<std::int64_t>(item.Price) < 0) {
        return SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
    }
    main.SetCoin(main.Coin() - static_cast<std::int64_t>(item.Price));
    list_->Unlock(currentCarIndex_);
    engine::PlaySound("effects/unlock");
    // Buying does not choose. The page stays open with the item shown as unlocked, and a second
    // press chooses it.
    Refresh();
}

void PoliceItemPage::OnBackClick() {
    if (End) End(false);
    Deactive();
    OnBack.Raise();
}

void PoliceItemPage::Update() {
    if (!SceneLoader::Instance().IsLoading() && TakeBackForPage()) OnBackClick();
}

std::unique_ptr<PoliceItemPage::List> PoliceItemPage::Vehicles() {
    struct Vehicles : List {
        int Count() const override { return static_cast<int>(Patrols().Cars.size()); }
        int Stored() const override { return Patrols().CurrentCar(); }
        void Unlock(int index) const override { Patrols().Cars[index].SetIsUnlocked(); }
        void Choose(int index) const override {
            // Must come first, as PreparePoliceRide reads the choice back through ChosenCar.
            Patrols().SetCurrentCar(index);
            PreparePoliceRide();
        }
        Item Describe(int index) const override {
            const PoliceDataBase::Car& car = Patrols().Cars[index];
            // May be null, and then the item has an empty name and two empty bars.
            const CarItem* entry = car.GetCarItem();
            return {.Picture = car.Sprite(),
                    .Name = entry ? entry->FarsiName : std::string(),
                    .Price = car.Price,
                    .Unlocked = car.IsUnlocked(),
                    .First = entry ? entry->MaxSpeed : 0,
                    .Second = entry ? entry->AccelerationTime : 0,
                    .Note = Text("police.pages.styles." + NameOf(car.Style))};
        }
    };
    return std::make_unique<Vehicles>();
}

std::unique_ptr<PoliceItemPage::List> PoliceItemPage::Guns() {
    struct Guns : List {
        int Count() const override { return static_cast<int>(Patrols().Guns.size()); }
        int Stored() const override { return Patrols().CurrentGun(); }
        void Unlock(int index) const override { Patrols().Guns[index].SetIsUnlocked(); }
        void Choose(int index) const override { Patrols().SetCurrentGun(index); }
        Item Describe(int index) const override {
            const PoliceDataBase::Gun& gun = Patrols().Guns[index];
            // The second bar is the rate of fire as a share of the quickest: a ReloadTime of 0.5 s
            // gives 1 / (0.5 * 4) = 0.5, and 0.25 s fills the bar. ReloadTime must be above 0.
            return {.Picture = gun.Sprite(),
                    .Name = gun.FarsiName,
                    .Price = gun.Price,
                    .Unlocked = gun.IsUnlocked(),
                    .First = gun.Damage,
                    .Second = 1 / (gun.ReloadTime * kQuickestShots),
                    .Note = Text("police.pages.bullets", engine::RoundToInt(gun.BulletsCount))};
        }
    };
    return std::make_unique<Guns>();
}

}  // namespace game
