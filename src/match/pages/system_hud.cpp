/*
 * Stands between the pages and `CoreManager`. Button clicks become requests for a new game state
 * or scene, while the setters only show or hide pages. The answer to a second chance comes back
 * here and is passed on as another try or as the end of the match.
 */
#include "match/pages/system_hud.h"

#include "engine/ui/controls.h"
#include "foundation/data/settings_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "match/bike/car_controler.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "match/pages/repechage.h"
#include "match/sound/radio_player.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/views/quests_done_panel.h"
#include "progression/results/game_over.h"

namespace game {
namespace {

bool IsSideView() { return SettingsInformation::Instance().CameraMode() == CameraMode::SideView; }

/// The dialog's yes loads the same scene.
void Leave(Scenes scene, SubDialogTypes question) {
    // A bike that has not moved has nothing to lose, so the scene is loaded without a question.
    // The time scale is set back to 1 first, or a paused ride would leave the next scene frozen.
    if (CarControler::Instance().TotalDistance() > 0) return SubDialogSystem::Instance().ShowSubDialog(question);
    Time().SetScale(1);
    SceneLoader::Instance().Load(scene);
}

}  // namespace

SystemHUD::SystemHUD(const SystemPages& pages) : SystemPages(pages) {
    MyRepechage.OnEndRepechage.Subscribe(*this, &SystemHUD::MyRepechage_OnEndRepechage);
    MyQuestsDonePanel.OnClose.Subscribe(*this, [] { CoreManager::Instance().EndQuestDonePanel(); });
    // Hides both the pause page and the pause button until a state is set.
    SetCurrentPauseHUDState(PauseHUDState::Hide);
}

void SystemHUD::Start() {
    const MainManager& main = MainManager::Instance();
    StoreButtonObj.SetActive(!main.IsPoliceGame && !main.IsNissanGame);
}

// Late, so that a page which lies open over the ride gets the back key first.
void SystemHUD::LateUpdate() {
    const GameState state = CoreManager::Instance().CurrentGameState();
    const bool riding = state == GameState::Play || state == GameState::Pause;
    // `TakeBackForPage` is tested last, so the back key is not taken outside a ride or while a
    // scene loads.
    if (!riding || SceneLoader::Instance().IsLoading() || !TakeBackForPage()) return;
    // From play, the back key pauses first and then goes on to the menu request; from a pause it
    // goes straight there.
    if (state == GameState::Play) OnPauseClick();
    OnMainMenuClick();
}

void SystemHUD::SetCurrentPauseHUDState(PauseHUDState state) {
    // At most one of the two shows, and `Hide` leaves neither. The camera badge is refreshed on
    // each pause, as the view may have changed since.
    PausePage.SetActive(state == PauseHUDState::Pause);
    ResumePage.SetActive(state == PauseHUDState::Resume);
    if (state == PauseHUDState::Pause) ShowCameraView();
}

void SystemHUD::SetCurrentRepechageHUDState(RepechageHUDState state) {
    MyRepechage.GetNode().SetActive(state == RepechageHUDState::Show);
}

void SystemHUD::SetCurrentGemeOverHUDState(GameOverHUDState state) {
    MyGameOverClass.GetNode().SetActive(state == GameOverHUDState::Show);
}

void SystemHUD::SetQuestDonePanelActive(bool active) {
    if (!active) return MyQuestsDonePanel.Deactivate();
    const QuestManager& quests = QuestManager::Instance();
    MyQuestsDonePanel.Activate(quests.Item(0).Finished(), quests.Item(1).Finished(), quests.Item(2).Finished());
}

bool SystemHUD::QuestDonePanelActive() const { return MyQuestsDonePanel.GetNode().IsShown(); }

void SystemHUD::MyRepechage_OnEndRepechage(bool rideOn) {
    // Hidden first, because only a page that is shown anew makes the next offer. The statistics
    // are saved for either answer, so also when the ride goes on.
    SetCurrentRepechageHUDState(RepechageHUDState::Hide);
    MyGameOverClass.SaveStatistics();
    if (rideOn) {
        CoreManager::Instance().TryAgain();
    } else {
        CoreManager::Instance().CheckEasterEggGiftAvailbe();
    }
}

void SystemHUD::OnPauseClick() {
    // A finger may lift from the button in the very step in which the ride ends.
    CoreManager& core = CoreManager::Instance();
    if (core.CurrentGameState() == GameState::Play) core.SetCurrentGameState(GameState::Pause);
}

void SystemHUD::OnResumeClick() { CoreManager::Instance().SetCurrentGameState(GameState::Play); }

void SystemHUD::OnMainMenuClick() { Leave(Scenes::Menu, SubDialogTypes::WantToExitGamePlayToMenu); }

void SystemHUD::OnRestartClick() { Leave(Scenes::Map, SubDialogTypes::WantResetGame); }

void SystemHUD::OnStoreClick() { Leave(Scenes::Store, SubDialogTypes::WantToExitGamePlayToStore); }

void SystemHUD::OnChangeCameraClick() {
    // `IsSideView` reads the settings, so the badge is refreshed only after `ChangeView` has run.
    CoreManager::Instance().MyCameraSystem.ChangeView(IsSideView() ? CameraMode::BackView : CameraMode::SideView);
    ShowCameraView();
}

void SystemHUD::ShowCameraView() { CamText.SetText(IsSideView() ? "2" : "1"); }

void SystemHUD::ChangeMusic() { CoreManager::Instance().MyRadioPlayer.NextMusic(); }

}  // namespace game
