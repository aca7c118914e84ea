/*
 * Assembles the driving display on one canvas and the pages on a second, then returns references
 * to the parts that a match drives. Order matters where a part takes an earlier one: the tutorial
 * needs the HUD and the swipe panel, and the system HUD needs the HUD's pause holder.
 */
#include "match/hud/displays.h"

#include "economy/garage/game_play_repair_page.h"
#include "foundation/ui/touch/swipe_system.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "match/hud/game_play_hud.h"
#include "match/hud/gauges.h"
#include "match/hud/hud_section_preview.h"
#include "match/hud/notices.h"
#include "match/hud/spots.h"
#include "match/pages/show_information_things.h"
#include "match/pages/system_hud.h"
#include "match/tutorial/tutorial_class.h"
#include "progression/quests/views/quest_toast.h"

namespace game {

Displays BuildDisplays(Node& root) {
    Node& driving = AddCanvas(root, "Display", theme::order::kScene);
    // Under a page it is all clear rather than hidden, so that the widgets keep their state.
    CoreManager::Instance().OnGameState.Subscribe(
        driving, [&driving](GameState state) { driving.Get<Rect>().Opacity = state == GameState::Play ? 1 : 0; });
    SwipeSystem& swipes = AddSwipePanel(driving);
    BuildBorder(driving);
    Node& siren = BuildSirenLights(driving);
    HUDSectionPreview& preview = BuildSectionPreview(driving);
    UI_HelmetIcon& helmet = BuildHelmetIcon(driving, spot::kHelmet);
    Mooii& mooii = BuildMooii(driving);
    BuildBumpNotice(driving);
    BuildWaitingAlert(driving);

    GamePlayHUD& hud = BuildGamePlayHUD(AddRect(driving, "GamePlayHUD"));
    // Asks for the bike at once, so `CarControler` must exist before the displays are built.
    hud.MyFanni.OnRepaired.Subscribe(CarControler::Instance(), &CarControler::AgainInit);
    NotficationGamePlay& toast = BuildToast(driving);
    // On the root rather than the driving canvas, so the opacity set above does not reach it.
    BuildQuestDoneNotifier(root);
    TutorialClass& tutorial = BuildTutorial(driving, hud, swipes);

    Node& pages = AddCanvas(root, "Pages", theme::order::kScenePage);
    SystemHUD& system = BuildSystemHUD(AddRect(pages, "SystemHUD"), hud.PauseButtonTutorial);
    ShowInformationThings& card = BuildInformationCard(pages);

    // Filled by position: the order must follow the members of `Displays`.
    return {hud, system, swipes, hud.MyMirror, preview, toast, mooii, helmet, card, tutorial, siren};
}

}  // namespace game
