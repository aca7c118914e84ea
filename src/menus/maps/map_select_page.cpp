/*
 * Runs the choice of a district from the cards to the caller's callback. `MapSelectPage::Active`
 * sets up the cards for a bike class; a tapped card goes through `ShowNotif` to the notice, and
 * entering or closing ends in `Answer`. The notice shows one map at a time and keeps at most one
 * more waiting while it fades out.
 */
#include "menus/maps/map_select_page.h"

#include <utility>

#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {

MapPlaceButtonPrefab::MapPlaceButtonPrefab(Image& pin, Label& number, Node& lock, Animator& animator, Vec2 notifPos)
    : NotifPos(notifPos), pin_(pin), number_(number), lock_(lock), animator_(animator) {}

void MapPlaceButtonPrefab::Active(int carClass, int number) {
    NumberOfMap = number;
    Availble = MapManager::Instance().Maps.at(number).CarIsAvailble(carClass);
    // Maps count from 0 but the card shows them from 1, so map 0 reads "1".
    number_.SetText(std::to_string(number + 1));
    pin_.Style.Tint = Availble ? theme::kGreen : theme::kRed;
    lock_.SetActive(!Availble);

    animator_.Rewind();
    animator_.SetBool("Open", Availble);
    // Drops a start still pending from an earlier opening, which would otherwise fire on the
    // rewound animator.
    CancelCalls();
    After(Random().Range(0.05f, 0.3f), [this] { animator_.SetTrigger("Start"); });
}

void NotifPage::Reset() {
    isActive_ = false;
    showedMap_ = nullptr;
    waiting_.reset();
    parts_.Notice.GetNode().SetActive(false);
    parts_.BackObj.SetActive(false);
}

// With map 0 shown, a tap on map 2 stores it in `waiting_` and starts the fade, and
// `OnEndFadeAnimation` then opens it. A second tap on map 0 stores nothing, so the notice just
// closes. Closing clears `isActive_` at once, so a tap during the fade opens its notice directly,
// and `Open` drops the waiting one.
void NotifPage::Active(const MapManager::Map& map, Vec2 position, int carClass) {
    const Request request{&map, position, carClass};
    if (!isActive_) return Open(request);
    if (&map != showedMap_) waiting_ = request;
    OnCloseClick();
}

void NotifPage::Open(Request request) {
    const MapManager::Map& map = *request.Map;
    isActive_ = true;
    showedMap_ = &map;
    waiting_.reset();

    const bool admitted = map.CarIsAvailble(request.CarClass);
    parts_.TitleText.SetText(map.FarsiTitle);
    parts_.DesxText.SetText(map.FarsiDesc);
    parts_.ErrorNotifText.SetText(Text("menu.maps.barred", map.MinClass));
    parts_.ErrorNotifText.GetNode().SetActive(!admitted);
    parts_.EnterButtonObj.SetActive(admitted);
    parts_.BackObj.SetActive(true);
    parts_.Notice.SetPosition(request.Position);
    parts_.Notice.GetNode().SetActive(true);
    parts_.MyAnimator.SetBool("Show", true);
}

void NotifPage::OnCloseClick() {
    isActive_ = false;
    parts_.MyAnimator.SetBool("Show", false);
    // The button of a notice that is going would enter the map that was tapped after it.
    parts_.EnterButtonObj.SetActive(false);
}

void NotifPage::OnEndFadeAnimation() {
    // Copied first, because `Reset` clears `waiting_`.
    const std::optional<Request> next = waiting_;
    Reset();
    if (next) Open(*next);
}

MapSelectPage::MapSelectPage(std::vector<MapPlaceButtonPrefab*> placeButtons, NotifPage& notice)
    : placeButtons_(std::move(placeButtons)), notice_(notice) {}

void MapSelectPage::Active(int carClass, OnEndMapSelecting onEnd) {
    carClass_ = carClass;
    onEndCatch_ = std::move(onEnd);
    for (int i = 0; i < std::ssize(placeButtons_); ++i) placeButtons_[i]->Active(carClass, i);
    notice_.Reset();
    GetNode().SetActive(true);
}

void MapSelectPage::ShowNotif(int numberOfMap, Vec2 position) {
    numberOfMapCatch_ = numberOfMap;
    notice_.Active(MapManager::Instance().Maps.at(numberOfMap), position, carClass_);
}

void MapSelectPage::OnSelectClick() { Answer(true, numberOfMapCatch_); }

void MapSelectPage::Close() { Answer(false, -1); }

void MapSelectPage::Answer(bool selected, int numberOfMap) {
    notice_.Reset();
    GetNode().SetActive(false);
    // The callback is moved out before it runs, so it answers once, and it may call `Active` again
    // without its new callback being lost.
    if (const OnEndMapSelecting answer = std::exchange(onEndCatch_, {})) answer(selected, numberOfMap);
}

}  // namespace game
