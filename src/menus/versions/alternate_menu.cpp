/*
 * Runs the second menu: one page at a time, a camera state to match, and the two ways into a ride.
 * Page changes asked for by touches and buttons pass through GoPage, which refuses them during the
 * club zoom, and SetCurrentPage then sets camera, pages and parade together. Both rides end in
 * StartRide, after the bike and rider have been settled.
 */
#include "menus/versions/alternate_menu.h"

#include "art/stage/street_stage.h"
#include "economy/coins/offline_workers.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "menus/gift_grants.h"
#include "menus/menu_parts.h"
#include "menus/menu_settings.h"
#include "menus/versions/bike_parade.h"
#include "menus/versions/bike_picker.h"

namespace game {
namespace {

constexpr const char* kZoom = "Zoom";

void StartRide(bool club) {
    MainManager& main = MainManager::Instance();
    // MainManager carries these flags into the map, so each ride sets all four and none is left
    // over from an earlier one.
    main.MiniGameNoneBrake = main.IsPoliceGame = main.IsNissanGame = false;
    main.IsVIPGame = club;
    SceneLoader::Instance().Load(Scenes::Map);
}

}  // namespace

void Menu_FirstPage::OnPlayClick() {
    // The ride starts from the picker's callback, so closing the picker without a choice starts
    // nothing.
    selectPage_.Active([] {
        MainManager::Instance().UseSelectedBikeAndRider();
        StartRide(false);
    });
}

void Menu_FirstPage::OnStoreClick() { SceneLoader::Instance().Load(Scenes::Store); }

void Menu_FirstPage::FetchGifts_OnCollected(int categoryIndex, int item) {
    GrantGift(GiftMenu::Alternate, categoryIndex, item);
}

void Menu_Club::OnPlayClick() {
    MainManager::MatchDetails& match = MainManager::Instance().CurrentMacth;
    match.Car = *DataBase::Instance().GetCar(CarType::Harley);
    match.RagdollDriver = MenuSettings::Instance().ClubDriverId;
    StartRide(true);
}

Brenzo_Menu::Brenzo_Menu(Animator& camAnimator, const std::array<Animator*, 3>& pages, Menu_Car& car,
                         Menu_FirstPage& firstPage)
    : FirstPage(firstPage), camAnimator_(camAnimator), pages_(pages), car_(car) {}

void Brenzo_Menu::OnEnable() {
    SetCurrentPage(Pages::Intro);
    OfflineWorkers::Instance().MenuCheck();
}

void Brenzo_Menu::SetCurrentPage(Pages page) {
    currentPage_ = page;
    const int number = static_cast<int>(page);
    camAnimator_.SetInteger("State", number);
    // The page's number is also its index: Club is 2, so pages_[2] gets true and the other two
    // false.
    for (int i = 0; i < std::ssize(pages_); ++i) pages_[i]->SetBool("Show", i == number);
    switch (page) {
        case Pages::Intro: car_.Active(); break;
        case Pages::First: car_.Hide(); break;
        case Pages::Club:
            // The call does nothing; that it is still pending is what IsClubZoomMode reads.
            // Without it, GoPage would accept clicks during the camera's glide.
            After(
                art::kGlideSeconds, [] {}, kZoom);
            break;
    }
}

bool Brenzo_Menu::IsClubZoomMode() const { return IsCallPending(kZoom); }

void Brenzo_Menu::GoPage(Pages page) {
    if (!IsClubZoomMode()) SetCurrentPage(page);
}

void Brenzo_Menu::OnTouchClick() {
    if (currentPage_ == Pages::Intro) GoPage(Pages::First);
}

void Brenzo_Menu::Back() {
    // This goes through GoPage, so leaving the club is refused while the camera is still closing
    // in.
    if (currentPage_ == Pages::Club) return GoPage(Pages::First);
    car_.Deactive();
    // Hidden before the event is raised, so listeners find the menu already gone.
    GetNode().SetActive(false);
    OnLeft.Raise();
}

void Brenzo_Menu::LateUpdate() {
    if (TakeBackForMenu()) Back();
}

}  // namespace game
