/*
 * Joins the main menu to the pages of other subjects, which don't know the menu themselves. Each
 * PlugIn function builds its page and subscribes it to a button of the first page, and some also
 * send results back to the menu. The menu is built first, as every PlugIn function needs it, and
 * most guest pages share one canvas above it. Objects that outlive the scene are connected with
 * the scene's own objects as subscribers.
 */
#include "menus/menu_scene.h"

#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "menus/first_page.h"
#include "menus/online/fetch_gifts.h"
#include "menus/online/phone.h"
#include "menus/online/promote_system.h"
#include "menus/profile/gift_base.h"
#include "menus/profile/user_manager.h"
#include "minigames/chooser/select_minigame.h"
#include "progression/holiday/calendar_system.h"
#include "progression/holiday/daily/daily_reward_system.h"
#include "progression/league/league_manager.h"
#include "progression/milestones/epithet_manager.h"
#include "scenes/builders.h"

namespace game {
namespace {

// The pages of other subjects. Each function builds one into `pages`, over the hub, and connects it to its button.

void PlugInMinigames(MenuScene& menu, Node& pages) {
    menu.FirstPage.OnMiniGamesClick.Subscribe(BuildSelectMinigame(pages), &UI_Window_SelectMinigame::Active);
}

// Goes both ways: the button shows the league, and a game started from the league sends the menu
// to the choice of vehicle.
void PlugInLeague(MenuScene& menu, Node& pages) {
    LeagueManager& league = BuildLeagueManager(pages);
    menu.FirstPage.OnLeagueClick.Subscribe(league, [&league] { league.GetNode().SetActive(true); });
    league.OnStartGame.Subscribe(menu, [&menu] { menu.ChangePanel(UIPanel::SelectCar); });
}

void PlugInDailyGift(MenuScene& menu, Node& pages) {
    DailyRewardSystem& gift = BuildDailyRewardSystem(pages);
    // Shared by the button and the key, so both open the gift in the same way.
    const auto open = [&gift] { gift.Active(true); };
    menu.FirstPage.OnEidiClick.Subscribe(gift, open);
    MainManager::Instance().OnDailyGiftKey.Subscribe(gift, open);
    menu.OnCheckForNewDailyReward.Subscribe(gift, &DailyRewardSystem::CheckForFirstShow);

    const auto followCalendar = [&menu] { menu.FirstPage.IsHoliday = CalendarSystem::Instance().IsHoliday(); };
    CalendarSystem::Instance().OnRefreshed.Subscribe(menu, followCalendar);
    // Run once by hand, because the calendar may have been refreshed before this menu existed; the
    // subscription covers later refreshes.
    followCalendar();
}

/// The friends' numbers and gifts, and the gifts page with its tab of milestones.
void PlugInGifts(MenuScene& menu, Node& pages) {
    // Built before the gifts page, which takes it as an argument.
    UserManager& profile = BuildUserManager(pages);
    GiftBase& gifts = BuildGiftBase(pages, profile);
    menu.FirstPage.OnExtraGiftClick.Subscribe(gifts, [&gifts] { gifts.Active(false); });
    menu.FirstPage.ShowPhoneGifts.Subscribe(profile, &UserManager::ShowGiftViewPage);
    // A snapshot of the login state at the time of building; it doesn't follow a later login by
    // itself.
    menu.FirstPage.IsOnline = profile.CurrentLoginState() == LoginState::Online;
    menu.OnFriendRequest.Subscribe(profile, &UserManager::FriendRequest);
    profile.OnServerResponse.Subscribe(menu, &MenuScene::Instance_OnServerResponse);

    // The dialogs outlive the scene.
    SubDialogSystem& dialogs = SubDialogSystem::Instance();
    // Looks the manager up at each call instead of capturing `profile`, which would dangle once
    // this menu is gone. Without a manager the answer is 0.
    dialogs.NumberCanUse = [] { return UserManager::Find() ? UserManager::Find()->NumberCanUse() : 0; };
    dialogs.MaxPhoneNumber = [] { return UserManager::Find() ? UserManager::Find()->MaxPhoneNumber() : 0; };
    pages.Add<EpithetManager>();
}

// The phone button opens the phone, a dialled number goes to the menu, and so does the news of
// collected gifts. That last event belongs to the FetchGifts class, not to this one object.
void PlugInPhone(MenuScene& menu, Node& root) {
    using QuorrGames::FetchGifts;
    FetchGifts& gifts = QuorrGames::BuildPhone(root);
    menu.FirstPage.OnMobileClick.Subscribe(gifts.phone, &QuorrGames::Phone::Activate);
    gifts.phone.OnDial.Subscribe(menu, &MenuScene::MyPhone_OnDial);
    FetchGifts::OnCollected().Subscribe(menu, &MenuScene::FetchGifts_OnCollected);
}

// Waits for the menu's start, then shows the banner at once if the promotion is ready, or else
// when it becomes so.
void PlugInPromotion(MenuScene& menu) {
    menu.OnStarted.Subscribe(menu, [&menu] {
        auto& promotion = PelkoPT::PromoteSystem::Instance();
        if (promotion.IsReady()) return promotion.ShowBanner();
        promotion.OnReady.Subscribe(menu, [&menu, &promotion] {
            // Unsubscribes first so that the banner comes only once in this menu, even if OnReady
            // is raised again.
            promotion.OnReady.Unsubscribe(menu);
            promotion.ShowBanner();
        });
    });
}

}  // namespace

void BuildMenuScene(Node& root) {
    MenuScene& menu = BuildMenu(root);
    // The canvas for the league, minigame, gift and daily pages. The phone is built directly under
    // the root instead.
    Node& pages = AddCanvas(root, "Guest pages", theme::order::kScenePage);
    PlugInLeague(menu, pages);
    PlugInMinigames(menu, pages);
    PlugInGifts(menu, pages);
    PlugInDailyGift(menu, pages);
    PlugInPhone(menu, root);
    PlugInPromotion(menu);
    root.Add<IAmLoaded>();
}

}  // namespace game
