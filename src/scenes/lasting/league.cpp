/*
 * Creates the league rewards, has them cleared of current values at each ready scene, and lets the
 * dialogs read the first reward.
 */
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "progression/league/league_rewards.h"
#include "scenes/builders.h"

namespace game {

void AddLeague(Node& lasting) {
    auto& league = lasting.AddChild("LeagueRewards").Add<LeagueRewards>();
    SceneLoader::Instance().OnSceneReady.Subscribe(league, &LeagueRewards::ClearCurrentValues);
    // Read at each call; Rewards must hold at least one entry by then.
    SubDialogSystem::Instance().FirstLeagueReward = [&league] { return league.Rewards.front(); };
}

}  // namespace game
