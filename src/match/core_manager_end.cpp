// The chain of pages that ends a match. Each page reports back when it closes, and the next that applies opens.
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "progression/quests/quest_manager.h"
#include "road/environment_admin.h"
#include "road/tiles/chunk.h"

namespace game {
namespace {

bool IsRiding(GameState state) { return state == GameState::Play || state == GameState::Pause; }

}  // namespace

// A crash and an arrest can overlap, and only the first to end counts.

void CoreManager::EndCrash() {
    if (IsRiding(state_)) SetCurrentGameState(IsArcade() ? GameState::GameOver : GameState::Repechage);
}

void CoreManager::PlayerWasted() {
    if (IsRiding(state_)) SetCurrentGameState(GameState::Repechage);
}

// The state returns to `Play` first, then the bike is refreshed and the road ahead of it is
// cleared.
void CoreManager::TryAgain() {
    SetCurrentGameState(GameState::Play);
    MyCarController.RefreshCar();
    MyEnvironmentAdmin.DeleteForwardEO(kClearedAhead);
    QuestManager::Instance().UsedSecondChance();
    // There may be no current section, and a section may have no chunk, so both are tested before
    // its cars are switched off.
    if (section_ && section_->MyChunk) section_->MyChunk->DeactiveCars();
}

void CoreManager::CheckEasterEggGiftAvailbe() {
    if (IsArcade()) return SetCurrentGameState(GameState::GameOver);
    // With no eggs the test stops before `OpenPage` runs, so the chain moves on with the state
    // untouched.
    if (EasterEggNumber.empty() || !OpenPage(GameState::EasterEgg, OnOpenEggPage)) GoGameOverStaff();
}

void CoreManager::GoGameOverStaff() {
    if (!QuestManager::Instance().HasCompletedQuest() || !OpenPage(GameState::Quest, OnOpenQuestsPanel)) {
        EndQuestDonePanel();
    }
}

void CoreManager::EndQuestDonePanel() {
    PlayerInformation& player = PlayerInformation::Instance();
    if (player.Adveritised()) player.CurrentAds.RestartWaitFromFuture();
    if (!TelegramAvailbe() || !OpenPage(GameState::Telegram, OnOpenTelegram)) GoGameOverStaff2();
}

void CoreManager::GoGameOverStaff2() {
    // Must come before the state change. `DisplayLink` answers by setting the results page to
    // `Hide`, and its next `LateUpdate` sets it to `Show` because the state is then `GameOver`, so
    // a page already on show passes through `Hide` once.
    OnResetResults.Raise();
    SetCurrentGameState(GameState::GameOver);
}

// Without a subscriber nobody would report the page closed and the match would hang in `state`, so
// this returns false before touching anything. The state is set ahead of the event, so subscribers
// already read the new one.
bool CoreManager::OpenPage(GameState state, const Event<>& open) {
    if (!open.HasSubscribers()) return false;
    SetCurrentGameState(state);
    open.Raise();
    return true;
}

bool CoreManager::TelegramAvailbe() {
    const PlayerInformation& player = PlayerInformation::Instance();
    if (!player.Adveritised()) return false;
    const AdsedDetail& sale = player.CurrentAds;
    // The end of the wait counts as due: set at second 1000 with a length of 600, the message is
    // available from 1600 on.
    return DeviceSeconds() >= sale.SetedTime() + sale.EndTimeLength();
}

}  // namespace game
