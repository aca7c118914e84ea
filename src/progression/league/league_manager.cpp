/*
 * Runs the league page: it fills the texts from `LeagueRewards`, switches between the tab bodies
 * and the reward room, and answers the buttons. Enabling the component refreshes the texts and
 * opens the awards tab. `ShowTab` closes the room before it shows a body, and `OnRewardRoomClick`
 * hides the bodies before it opens the room, so the two don't overlap.
 */
#include "progression/league/league_manager.h"

#include "engine/ports.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "progression/league/league_reward_room.h"

namespace game {

using MathHelper::GetStringWithComma;

void LeagueManager::OnEnable() {
    RefreshLayout();
    ShowTab(TabState::Awards);
}

void LeagueManager::SetTabs(TabState tab) {
    // The reward room hides the bodies but leaves `currentTab_` as it was, so while the room is
    // open a tap on that same tab must still pass to bring its body back.
    if (tab != currentTab_ || view_.RewardRoom.GetNode().IsActive()) ShowTab(tab);
}

void LeagueManager::ShowTab(TabState tab) {
    currentTab_ = tab;
    // `UpdateAvailbe` has no body and borrows that of `Awards`. The other values, 0 to 2, serve
    // directly as positions in the tab bar and in `TabBodies`.
    const int shown = ToInt(tab == TabState::UpdateAvailbe ? TabState::Awards : tab);
    view_.RewardRoom.Close();
    view_.Tabs.Select(shown);
    for (int i = 0; i < std::ssize(view_.TabBodies); ++i) view_.TabBodies[i]->SetActive(i == shown);
}

void LeagueManager::RefreshLayout() {
    const LeagueRewards& league = LeagueRewards::Instance();
    view_.FirstPrizeText.SetText(Text("league.firstPrize", GetStringWithComma(league.Rewards.front())));
    view_.PrizeText.SetText(Text("league.coins", GetStringWithComma(league.Rewards.front())));
    view_.EntryText.SetText(Text("league.coins", GetStringWithComma(league.EntryCoin)));

    // `LeagueRewards` raises this flag when a running contest lies beyond its list. The update
    // message then replaces the registration parts, and the two ranking tabs stop reacting.
    const bool isKnown = !league.DontCanUseThisLeagueNotAvailbeInVersion;
    view_.RegisterParts.SetActive(isKnown);
    view_.NotAvailableParts.SetActive(!isKnown);
    view_.NotAvailableText.SetText(league.NotAvailbleLeagueAndUpdatemessage);
    for (const TabState tab : {TabState::CurrentLeague, TabState::PastLeague}) {
        view_.Tabs.At(ToInt(tab)).Interactable = isKnown;
    }
}

void LeagueManager::ActiveRegisterPage() {
    const LeagueRewards& league = LeagueRewards::Instance();
    view_.RegisterEntryText.SetText(Text("league.register.entry", GetStringWithComma(league.EntryCoin)));
    view_.RegisterAwardText.SetText(Text("league.register.award", GetStringWithComma(league.Rewards.front())));
    view_.RegisterMatchText.SetText("...");
    view_.RegisterPage.SetActive(true);
}

void LeagueManager::RegisterToLeague() {
    view_.RegisterPage.SetActive(false);
    if (MainManager::Instance().Coin() < LeagueRewards::Instance().EntryCoin) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
    }
}

void LeagueManager::OnStartGameClick() {
    // The page is hidden before the event goes out, so listeners find it already closed.
    GetNode().SetActive(false);
    OnStartGame.Raise();
}

void LeagueManager::OnRewardRoomClick() {
    for (Node* body : view_.TabBodies) body->SetActive(false);
    view_.RewardRoom.Active();
}

void LeagueManager::OnUpdateClick() {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    // Any other target store gets `MyketGameLink`.
    const bool isBazaar = info.TargetStore == NecessaryInfo::AppStore::CafeBazaar;
    engine::Host().Phone.OpenLink(isBazaar ? info.CafeBazaarGameLink : info.MyketGameLink);
}

std::string LeagueManager::GetTimeWithFormat(int seconds) {
    // Negative times count as zero. Hours are not wrapped into days: 90061 seconds give
    // "25:01:01".
    const int left = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace game
