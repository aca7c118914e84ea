/*
 * Lays out a grid of buttons that open the league's pages and its toast. The pages are built once,
 * while the grid is filled, and each button's function keeps a reference to its page, so a press
 * only changes state and shows what already exists.
 */
#include "devtools/league_scene.h"

#include "devtools/opener_grid.h"
#include "progression/league/league_alert.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_pages.h"
#include "progression/league/league_reward_room.h"

namespace game {

void BuildLeagueScene(Node& root) {
    Node& canvas = AddCanvas(root, "League");
    OpenerGrid openers(canvas);

    openers.Add("Alert", [&alert = BuildLeagueAlert(canvas)] {
        LeagueRewards& league = LeagueRewards::Instance();
        // The reference is to the list's own entry, so the values passed to the toast are read
        // after the point is added: 4 becomes 5, and the toast gets 4 and 5. The list must not be
        // empty.
        const LeagueRewards::LeagueMatch& contest = league.LeagueMatchs.front();
        league.AddValue(contest.Type, 1);
        alert.Show({contest, contest.CurrentValue - 1, contest.CurrentValue});
    });

    LeagueManager& page = BuildLeagueManager(canvas);
    page.MyRewardRoom().Trophy = 3;
    for (const bool isOutdated : {false, true}) {
        // Both buttons open the same page, so each sets the flag anew before showing it.
        openers.Add(isOutdated ? "Outdated" : "Page", [&page, isOutdated] {
            LeagueRewards::Instance().DontCanUseThisLeagueNotAvailbeInVersion = isOutdated;
            page.GetNode().SetActive(true);
        });
    }

    openers.Add("Reward", [&reward = BuildLeagueRewardPage(canvas)] { reward.Active({}); });
    openers.Add("Ended", [&ended = BuildGameOverEndOfLeague(canvas)] { ended.Active({}); });
    openers.Add("Table", [&table = BuildGameOverLeagueTable(canvas)] { table.Active({}); });
    openers.Add("Rank", [&rank = BuildLeagueEndPage(canvas)] { rank.Active(4, {}); });
}

}  // namespace game
