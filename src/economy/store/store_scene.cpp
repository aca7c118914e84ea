/*
 * Runs the store's shell: it swaps tab scenes, mutes the menu music where a tab has its own sound,
 * and handles leaving. `SetCurrentStoreTab` unloads the old scene and asks for the new one; when
 * that starts, its `StoreTab` reports to `TapLoaded` and opens only if it is still wanted.
 * `current_` is what a late scene is measured against, so it changes before any loading. The
 * pending offer picks the first tab and is dropped when the shell is disabled.
 */
#include "economy/store/store_scene.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

constexpr float kRandomMoveTime = 9;  ///< Idle seconds before the tabs wiggle.

/// Hidden at once, so that no second finger reaches it in this step.
void RemoveTab(StoreTabs tab) {
    Node* root = engine::SceneTree().FindRoot(TabSceneName(tab));
    // There is no root on the first switch of a visit, or when the tab was asked for in this same
    // step and has not been built. `TapLoaded` removes such a latecomer once it starts.
    if (!root) return;
    root->SetActive(false);
    engine::SceneTree().Unload(TabSceneName(tab));
}

}  // namespace

std::string TabSceneName(StoreTabs tab) { return "Store_" + NameOf(tab); }

bool StoreTab::OpensVisit() const {
    const StoreScene& store = StoreScene::Instance();
    // The count tells the first showing from a return: coming back to the offer's tab later makes
    // it 3 or so, and the tab then chooses its item itself.
    return store.CurrentTabIsOffer() && store.LoadTabCount() == 1;
}

int StoreTab::PriceOf(int id, int listPrice) const {
    const StoreOffer& offer = StoreOffer::Pending();
    return offer.AppliesTo(MyType, id) ? offer.Reduced(listPrice) : listPrice;
}

void StoreTab::Start() {
    // Reporting comes first because the shell may remove this tab on the spot; it is then no
    // longer live and must not open.
    StoreScene::Instance().TapLoaded(*this);
    if (IsLive()) Open();
}

StoreTab_Button::StoreTab_Button(theme::PushButton& button, Image& icon, Label& caption, Animator& wiggle)
    : button_(button), icon_(icon), caption_(caption), wiggle_(wiggle) {}

void StoreTab_Button::SetOn(bool on) {
    const theme::Role role = on ? theme::Role::Second : theme::Role::Quiet;
    button_.SetRole(role);
    icon_.Style.Tint = on ? theme::InkOn(role) : theme::kYellow;
    caption_.Style.Ink = theme::InkOn(role);
}

void StoreTab_Button::Wiggle() {
    if (wiggle_.CurrentState() != "SwitchMove") wiggle_.SetTrigger("Narm");
}

StoreScene::StoreScene(Node& canvas, std::vector<StoreTabClass> tabs) : canvas_(canvas), tabs_(std::move(tabs)) {}

void StoreScene::Start() {
    const StoreTabs wanted = StoreOffer::Pending().DefultTab;
    // An offer can name a tab that has no button here; the visit then begins with the player's
    // bikes.
    SetCurrentStoreTab(std::ranges::count(tabs_, wanted, &StoreTabClass::Type) ? wanted : StoreTabs::MyCars);
}

void StoreScene::SetCurrentStoreTab(StoreTabs tab) {
    // `current_` already holds the new tab when the old one is removed.
    RemoveTab(std::exchange(current_, tab));
    ++loadTabCount_;
    engine::SceneTree().Load(TabSceneName(tab), engine::LoadMode::Additive);
    for (const StoreTabClass& entry : tabs_) entry.Button->SetOn(entry.Type == tab);
}

void StoreScene::TapLoaded(const StoreTab& tab) {
    // Two fingers can choose two tabs in one step, before either stands.
    if (tab.MyType != current_) return RemoveTab(tab.MyType);
    // Assigned on each arrival, so moving on to another tab brings the menu music back.
    MenuMusic::Instance().Mute = current_ == StoreTabs::Musics || current_ == StoreTabs::Horns;
}

void StoreScene::OnTabsClick(int position) {
    const StoreTabs tab = tabs_.at(position).Type;
    if (tab == current_) return;
    SetCurrentStoreTab(tab);
    idleTime_ = 0;
    engine::PlaySound("effects/tap");
}

void StoreScene::ShowTabMyCarItemCar(int carId) {
    // Set before the switch, as the tab takes it in `Open`.
    specialCar_ = carId;
    SetCurrentStoreTab(StoreTabs::MyCars);
}

int StoreScene::TakeSpecialCar() { return std::exchange(specialCar_, -1); }

void StoreScene::OnCloseClick() {
    MenuMusic::Instance().Mute = false;
    engine::PlaySound("effects/click");
    const PlayerInformation& player = PlayerInformation::Instance();
    SceneLoader& loader = SceneLoader::Instance();
    // Without a bike to ride, the match keeps its car and the way leads to the menu.
    if (!player.AvailbleLastCar()) return loader.Load(Scenes::Menu);
    MainManager::Instance().CurrentMacth.Car = player.SelectedCar();
    loader.Load(loader.LastScene);
}

void StoreScene::Update() {
    idleTime_ += Time().Delta();
    // Idle time runs on during the wiggle, so without the flag a new routine would start at every
    // step.
    if (idleTime_ > kRandomMoveTime && !wiggling_) StartRoutine(WiggleTabs());
}

// Late, so that a page over the shell has had its turn at the back key.
void StoreScene::LateUpdate() {
    // While a scene is loading, the test stops at its first half and the back key is not taken.
    if (!SceneLoader::Instance().IsLoading() && TakeBackForPage()) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::ExitStore);
    }
}

void StoreScene::OnDisable() {
    StoreOffer::Clear();
    // This also covers ways out other than the close button. The music is looked up with a null
    // check, since it may be gone by then.
    if (MenuMusic* music = MenuMusic::Find()) music->Mute = false;
}

Routine StoreScene::WiggleTabs() {
    wiggling_ = true;
    const int count = static_cast<int>(tabs_.size());
    int index = Random().Index(tabs_);
    tabs_[index].Button->Wiggle();
    for (int more = 0; more < 2; ++more) {
        co_await Seconds(Random().Range(0.3f, 0.6f));
        // Steps on by at least 1 and wraps round: with 5 tabs, position 3 and a step of 4 give 7 %
        // 5 = 2.
        index = (index + Random().Int(1, count)) % count;
        tabs_[index].Button->Wiggle();
    }
    wiggling_ = false;
    // Reset at the end, so the next wiggle waits its full 9 seconds from here.
    idleTime_ = 0;
}

}  // namespace game
