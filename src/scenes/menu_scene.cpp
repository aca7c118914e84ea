#include "menus/menu_scene.h"

#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/theme.h"
#include "menus/first_page.h"
#include "progression/league/league_manager.h"
#include "scenes/builders.h"

namespace game {
namespace {

// The pages of other subjects. Each function builds one into `pages`, over the hub, and connects it to its button.

void PlugInLeague(MenuScene& menu, Node& pages) {
    LeagueManager& league = BuildLeagueManager(pages);
    menu.FirstPage.OnLeagueClick.Subscribe(league, [&league] { league.GetNode().SetActive(true); });
    league.OnStartGame.Subscribe(menu, [&menu] { menu.ChangePanel(UIPanel::SelectCar); });
}

}  // namespace

void BuildMenuScene(Node& root) {
    MenuScene& menu = BuildMenu(root);
    Node& pages = AddCanvas(root, "Guest pages", theme::order::kScenePage);
    PlugInLeague(menu, pages);
    root.Add<IAmLoaded>();
}

}  // namespace game
