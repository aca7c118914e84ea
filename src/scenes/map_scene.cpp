/*
 * Assembles the scene of a ride: sounds, camera, road, match, displays and the pages that can open
 * over them. The match is the centre, and most other parts are joined to it by events, so that the
 * end-of-game pages open on its signal and hand control back to it when they are done. The build
 * order follows what each part takes from earlier ones.
 */
#include "economy/market/sale/phone_telegram_panel.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/theme.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "match/display_link.h"
#include "match/hud/avatar.h"
#include "match/on_foot/driver_controller.h"
#include "match/sound/radio_player.h"
#include "menus/back_key.h"
#include "menus/login_page.h"
#include "minigames/delivery/delivery_ride.h"
#include "minigames/football/football_ride.h"
#include "minigames/police/police_mode_system.h"
#include "progression/holiday/calendar_system.h"
#include "progression/holiday/eggs/egg_page.h"
#include "progression/holiday/features_system.h"
#include "road/metro/other_side.h"
#include "scenes/builders.h"

namespace game {
namespace {

void AddStreetNoise(Node& root) {
    auto& noise = root.AddChild("StreetNoise").Add<AudioSource>("effects/street");
    noise.Loop = true;
    noise.PlayOnEnable = true;
    noise.Volume = 0.5f;
}

// The page and the avatar call each other: the avatar's request to change the name opens the page,
// and a finished sign-in refreshes the avatar.
void AddNamePage(Node& root) {
    LoginPageMenu& page = BuildLoginPage(AddCanvas(root, "Name page", theme::order::kScenePage));
    page.GetNode().Add<BackKey>([&page] { page.GetNode().SetActive(false); });
    Avatar::Instance().OnChangeUserName.Subscribe(page, &LoginPageMenu::Open);
    page.OnSignedIn.Subscribe(Avatar::Instance(), &Avatar::Refresh);
}

void AddNewYear(Node& root, CoreManager& match) {
    EasterEggRewardUIBase& eggs = BuildEggPage(root);
    // The number of eggs is read when the page opens, not now, since the match has yet to be
    // played.
    match.OnOpenEggPage.Subscribe(eggs, [&eggs, &match] { eggs.Active(match.EasterEggNumber); });
    eggs.OnDone.Subscribe(match, &CoreManager::GoGameOverStaff);
    // Asked afresh at each call, so a calendar that changes later still counts. The calendar is
    // consulted only while the feature is on.
    match.MyRadioPlayer.IsHoliday = [] {
        return FeaturesSystem::Instance().GetCurrentFeatures().EidRadioDaySensitive &&
               CalendarSystem::Instance().IsHoliday();
    };
}

// A detour within the game's end: the match opens the chat, and leaving the chat lets the match go
// on with GoGameOverStaff2.
void AddSaleChat(Node& root, CoreManager& match) {
    PhoneTelegramPanel& chat = BuildPhoneTelegramPanel(root);
    match.OnOpenTelegram.Subscribe(chat, &PhoneTelegramPanel::Open);
    chat.OnExit.Subscribe(match, &CoreManager::GoGameOverStaff2);
}

}  // namespace

void BuildMapScene(Node& root) {
    // The rider chosen for the current match decides the voice. It must be a valid index into
    // Drivers, as `at` throws on any other.
    const int rider = MainManager::Instance().CurrentMacth.RagdollDriver;
    AddVoices(root, DataBase::Instance().Drivers.at(rider).Voice);
    AddStreetNoise(root);

    auto& camera = root.AddChild("CameraSystem").Add<CameraSystem>();
    const Road road = BuildRoad(root, camera.GameMainCamera);
    // The match takes the road and the camera, so both must stand first; the displays, in turn,
    // are linked to it below.
    auto& match = root.AddChild("Match").Add<CoreManager>(road, camera);
    match.OnMetroKey.Subscribe(OtherSide::Instance(), &OtherSide::Toggle);
    const Displays displays = BuildDisplays(root);
    root.Add<DisplayLink>(match, displays);
    BuildPoliceMode(root, match, displays.MyGamePlayHUD);
    BuildDriverController(root);
    AddNamePage(root);
    AddNewYear(root, match);
    AddSaleChat(root, match);
    // The delivery ride is built only for a match of that kind, whereas the football ride is built
    // for each one.
    if (MainManager::Instance().IsNissanGame) BuildDeliveryRide(root, road.Admin, match);
    BuildFootballRide(root, road.Admin);

    root.Add<IAmLoaded>();
}

}  // namespace game
