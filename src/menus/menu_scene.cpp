/*
 * Switches between the panels of the main menu and handles what reaches it from outside: gifts,
 * dialled numbers and server answers. `ChangePanel` hides the animated pages, shows the wanted one
 * and moves the camera to its state. `currentPanel_` is the shared state; the back key and the
 * camera's arrival both go by it. A dialled number opens the waiting panel, and whether that panel
 * is still active decides if a server answer counts.
 */
#include "menus/menu_scene.h"

#include <algorithm>

#include "economy/coins/offline_workers.h"
#include "engine/core/log.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/statistics_data.h"
#include "foundation/data/user.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "menus/first_page.h"
#include "menus/garage/select_car_panel.h"
#include "menus/gift_grants.h"
#include "menus/menu_parts.h"
#include "menus/menu_settings.h"

namespace game {
namespace {

constexpr const char* kUpdateRewardKey = "E9218141dsghe";
// Stored under the key once the reward has been dealt with. Any other stored value counts as not
// yet done, so a new number here makes players due again.
constexpr int kUpdateRewarded = 5;

constexpr std::string_view kFriendPrefix = "0934";
constexpr std::size_t kFriendNumberLength = 11;
constexpr int kServerAnswerCount = 8;

// Activates the node too, because a sheet from `AddPanelSheet` switches its node off whenever it
// has gone.
void Show(Animator& panel) {
    panel.GetNode().SetActive(true);
    panel.SetBool("Show", true);
}

}  // namespace

MenuScene::MenuScene(const Parts& parts, MenuFirstPageScript& firstPage, SelectCarPanel& garage)
    : FirstPage(firstPage), SelectCarPanelScript(garage), parts_(parts) {}

void MenuScene::OnEnable() {
    if (User::Name().empty()) {
        ChangePanel(UIPanel::LoginPage);
    } else {
        // Coming from the loader the player sees the logo page, and on a return from another scene
        // goes straight to the first page.
        ChangePanel(SceneLoader::Instance().LastScene == Scenes::Loader ? UIPanel::LogoPage : UIPanel::FirstPage);
    }
}

void MenuScene::Start() {
    MainManager::Instance().MiniGameNoneBrake = false;
    GiveUpdateReward();
    OfflineWorkers::Instance().MenuCheck();
    OnStarted.Raise();
}

void MenuScene::GiveUpdateReward() {
    if (PlayerData::GetInt(kUpdateRewardKey) == kUpdateRewarded) return;
    // Marked before the play count is looked at, so a newcomer without a ride is settled as well
    // and does not get the reward after later rides.
    PlayerData::SetInt(kUpdateRewardKey, kUpdateRewarded);
    if (StatisticsData::Instance().GetValue(StatisticsData::SDType::PlayCount) <= 0) return;

    const int coins = MenuSettings::Instance().Eid97RewardUpdate;
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text("menu.update.title"),
                                              Text("menu.update.coins", coins),
                                              [coins](bool) { MainManager::Instance().AddCoin(coins); });
}

void MenuScene::LateUpdate() {
    // Asked before the panel is looked at, so on the login page and the map panel the press is
    // used up without effect.
    if (!TakeBackForMenu()) return;
    if (currentPanel_ == UIPanel::SelectCar) {
        SelectCarPanelScript.Back();
    } else if (currentPanel_ == UIPanel::LogoPage || currentPanel_ == UIPanel::FirstPage) {
        FirstPage.OnCloseClick();
    }
}

void MenuScene::ChangePanel(UIPanel panel) {
    // Must be set before the switch, since `MoveCamera` may pass it to `ActiveChunk` at once.
    currentPanel_ = panel;
    for (Animator* page :
         {&parts_.LoginPageAnimator, &parts_.LogoPageAnimator, &parts_.FirstPageAnimator, &parts_.SelectCarAnimator}) {
        page->SetBool("Show", false);
    }
    parts_.SelectMapPanel.SetActive(panel == UIPanel::SelectMap);

    switch (panel) {
        case UIPanel::LoginPage: Show(parts_.LoginPageAnimator); break;
        case UIPanel::LogoPage:
            MoveCamera(0);
            Show(parts_.LogoPageAnimator);
            break;
        case UIPanel::FirstPage: EnterFirstPage(); break;
        case UIPanel::SelectCar:
            SelectCarPanelScript.SelectLastCar();
            MoveCamera(2);
            parts_.SelectCarAnimator.SetBool("Show", true);
            break;
        case UIPanel::SelectMap: break;
    }
    RefreshCarSelect();
}

void MenuScene::MoveCamera(int state) {
    // A camera that is there already has no arrival to report.
    if (parts_.CamAnimator.GetInteger("State") == state) ActiveChunk(currentPanel_);
    parts_.CamAnimator.SetInteger("State", state);
}

void MenuScene::EnterFirstPage() {
    MoveCamera(1);
    parts_.FirstPageAnimator.SetBool("Show", true);
    FirstPage.Refresh();

    // A quick visit to the garage must not ask twice.
    if (MainManager::Instance().IsTimeToSuggestRate() && !IsCallPending("ShowRatePageInvoke")) {
        const auto suggest = [] {
            MainManager& main = MainManager::Instance();
            main.ShowRatePage();
            main.SetLastSuggestTime(main.LastSuggestTime() + 1);
        };
        After(1.75f, suggest, "ShowRatePageInvoke");
    }
    if (NecessaryInfo::Instance().ShowDailyRewardEid) After(2, [this] { OnCheckForNewDailyReward.Raise(); });
}

// Switches on the page that belongs to the camera's place. Other panels are ignored here, because
// `ChangePanel` activates their nodes itself.
void MenuScene::ActiveChunk(UIPanel panel) {
    if (panel == UIPanel::SelectCar) parts_.SelectCarAnimator.GetNode().SetActive(true);
    if (panel == UIPanel::FirstPage) parts_.FirstPageAnimator.GetNode().SetActive(true);
}

void MenuScene::RefreshCarSelect() { SelectCarPanelScript.RefreshDetailCar(); }

void MenuScene::OnAvialbleMissionClick() {
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::AvialbeMissionUpdatGame);
}

void MenuScene::FetchGifts_OnCollected(int categoryIndex, int item) { GrantGift(GiftMenu::Taxi, categoryIndex, item); }

void MenuScene::MyPhone_OnDial(const std::string& text) {
    const bool allDigits = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // Four digits of prefix leave seven for the number, at most 9999999, so `std::stoi` below can
    // neither fail nor overflow. Leading zeros disappear: "0000012" is sent as 12.
    if (!allDigits || text.size() != kFriendNumberLength || !text.starts_with(kFriendPrefix)) return;
    engine::LogInfo(text);
    parts_.PhonePleaseWait.SetActive(true);
    After(0.3f, [this, number = std::stoi(text.substr(kFriendPrefix.size()))] { OnFriendRequest.Raise(number); });
}

void MenuScene::Instance_OnServerResponse(int answer) {
    engine::LogInfo(std::to_string(answer));
    // The waiting panel stands for an open request, so an answer that comes after a cancel is
    // dropped.
    if (!parts_.PhonePleaseWait.IsActive()) return;
    parts_.PhonePleaseWait.SetActive(false);
    if (answer < 0 || answer >= kServerAnswerCount) return;
    // The answer is an offset from `ServerNumberNotFind`: 0 is that dialog itself and 7 the last
    // one allowed. The eight dialog types must therefore stay consecutive and in the order of the
    // answers.
    SubDialogSystem::Instance().ShowSubDialog(
        static_cast<SubDialogTypes>(static_cast<int>(SubDialogTypes::ServerNumberNotFind) + answer));
}

// Hiding the panel is the whole cancellation, as `Instance_OnServerResponse` checks it.
void MenuScene::OnPleaseWaitCancellClick() { parts_.PhonePleaseWait.SetActive(false); }

}  // namespace game
