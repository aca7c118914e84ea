/*
 * Builds the city map page: a card for each place, one shared notice and the ways to close. A
 * card's tap goes to `MapSelectPage::ShowNotif`, which fills and moves the notice, and the
 * notice's button leads back to `OnSelectClick`. The notice and the page are both components of
 * the root node, and the notice is made first because the page holds a reference to it.
 */
#include "foundation/text/texts.h"
#include "menus/back_key.h"
#include "menus/maps/map_select_page.h"
#include "menus/menu_parts.h"

namespace game {
namespace {

using engine::Clip;

constexpr Vec2 kCardSize{272, 220}, kNoticeSize{384, 270};

/// Where the districts lie on the picture of the city, from the south-east up to the mountains. Each notice opens
/// where it covers no card.
struct Site {
    Vec2 Card;
    float Tilt;
    Vec2 Notice;
};
// Indexed by map number, so the order must match `MapManager::Maps`.
constexpr Site kSites[] = {{{462, -176}, -3, {424, 96}},
                           {{156, -206}, 2, {176, 68}},
                           {{-166, 104}, -2, {-186, -168}},
                           {{-472, 124}, 3, {-428, -150}}};

// The holder carries the tilt and the animation, and the card inside it carries the button and the
// component.
MapPlaceButtonPrefab& AddPlace(Node& board, int number, const MapManager::Map& map) {
    const Site& site = kSites[number];
    Node& holder = AddRect(board, "Place", At(site.Card, kCardSize));
    holder.SetLocalEuler({0, 0, site.Tilt});
    Node& card = AddPostcard(holder, "Map" + std::to_string(number), Fill(), map.Picture, map.FarsiTitle);

    // Has the same insets and corner radius as the picture in `AddPostcard`, so the shade covers
    // the photograph and leaves the title clear.
    Node& lock =
        AddImage(card, "Lock", Fill(9, 9, 9, 54), {.Tint = theme::kDeep.WithAlpha(0.12f), .Radius = 13}).GetNode();
    theme::AddIconText(theme::AddPlate(lock, "Plate", Inside(anchor::kBottom, {0, 8}, {160, 46})), "Class",
                       Fill(12, 4, 12, 4), Text("menu.garage.class", map.MinClass), "lock",
                       theme::Sized(theme::kBody, 24));
    // The badge shows the surplus over the normal fare in percent: a ratio of 1.5 gives 50, and a
    // ratio of 1 or less has no badge. Rounding keeps a product such as 14.999 from turning into
    // 14.
    if (map.PassengerPriceRatio > 1) {
        theme::AddBadge(card, "Fares", At(anchor::kTopLeft, {74, -10}, {140, 38}),
                        Text("menu.maps.fares", engine::RoundToInt((map.PassengerPriceRatio - 1) * 100)),
                        theme::Role::Main);
    }
    Image& pin = AddImage(card, "Pin", At(anchor::kTopRight, {-16, -12}, {64, 64}),
                          {.Radius = 32, .Edge = 4, .EdgeColor = theme::kCream});
    Label& label = theme::AddText(pin.GetNode(), "Number", Fill(), {}, theme::Sized(theme::kBody, 36));

    // The card stays invisible in "Waiting" until `MapPlaceButtonPrefab::Active` fires "Start"
    // after its random delay. It then pops in, and goes on to "Calling" only when "Open" is set,
    // so a barred card comes to rest after the pop.
    auto& animator = holder.Add<Animator>();
    animator.AddState("Waiting", Clip().Fade(holder, {{0, 0}}));
    animator.AddState("Popping", Clip::Once(0.3f)
                                     .Fade(holder, {{0, 0}, {0.1f, 1}})
                                     .Scale(holder, {{0, 0.4f}, {0.3f, 1, engine::Ease::Overshoot}}));
    // Ends at the scale it starts from, so the loop has no jump.
    animator.AddState("Calling", Clip::Loop(1.3f).Scale(holder, {{0, 1}, {0.65f, 1.06f}, {1.3f, 1}}));
    animator.AddTransition("Waiting", "Popping").OnTrigger("Start");
    animator.AddTransition("Popping", "Calling").AtEnd().When("Open", true);
    theme::MakeTappable(card);
    // Sits on the same node as the button, which is where `BuildMapSelectPage` looks for it.
    return card.Add<MapPlaceButtonPrefab>(pin, label, lock, animator, site.Notice);
}

NotifPage& AddNotice(Node& root, Node& blocker) {
    // The position is provisional, as `NotifPage::Open` moves the notice to the spot of the tapped
    // place.
    Node& holder = AddRect(root, "Notice", At({0, 0}, kNoticeSize));
    Node& panel = theme::AddPanel(holder, "Panel", Fill());
    panel.Add<engine::Control>();
    // Both callbacks in this function look up their component on the root when they run, because
    // neither `NotifPage` nor `MapSelectPage` has been added yet.
    Animator& motion = engine::AddShowMotion(holder, {.Pops = &panel, .Seconds = 0.16f, .OnHidden = [&root] {
                                                          root.Get<NotifPage>().OnEndFadeAnimation();
                                                      }});
    theme::PushButton& enter =
        theme::AddButton(panel, "EnterMap", BottomBand(88, 20, 24), Text("menu.maps.enter"), "motorbike");
    enter.Shortcut = engine::Key::Enter;
    enter.OnClick.Subscribe(root, [&root] { root.Get<MapSelectPage>().OnSelectClick(); });

    const engine::TextStyle small = theme::Sized(theme::kParagraph, 22);
    // The barred text and the enter button share the bottom of the panel. `Open` shows one or the
    // other, depending on whether the class is admitted.
    return root.Add<NotifPage>(NotifPage::Parts{
        .Notice = holder.Get<Rect>(),
        .MyAnimator = motion,
        .TitleText = theme::AddText(panel, "Title", TopBand(50, 10, 16), {}, theme::Sized(theme::kNumber, 32)),
        .DesxText = theme::AddText(panel, "Description", TopBand(100, 56, 14), {}, small),
        .ErrorNotifText = theme::AddText(panel, "Barred", BottomBand(88, 18, 16), {},
                                         theme::Inked(theme::Sized(theme::kBody, 24), theme::kCoral)),
        .EnterButtonObj = enter.GetNode(),
        .BackObj = blocker});
}

}  // namespace

MapSelectPage& BuildMapSelectPage(Node& parent) {
    Node& root = AddRect(parent, "MapPage");
    root.SetActive(false);
    engine::AddEntrance(root);
    root.Add<engine::Control>();
    AddPicture(root, "City", At({0, 0}, {1760, 1000}), "menus/city_map");
    // Active only from the opening of a notice until its fade has ended; a click on it closes the
    // notice. It is added before the cards and the notice, so that they come after it among the
    // root's children.
    Node& blocker = AddRect(root, "CloseNotice");

    const std::vector<MapManager::Map>& maps = MapManager::Instance().Maps;
    std::vector<MapPlaceButtonPrefab*> places;
    // `AddPlace` indexes `kSites` unchecked, so the shorter list sets the limit: three maps give
    // three cards, and a fifth map would get none.
    for (int i = 0; i < std::min(std::ssize(maps), std::ssize(kSites)); ++i)
        places.push_back(&AddPlace(root, i, maps[i]));
    AddTitle(root, Text("menu.maps.title"), "map-marker");
    NotifPage& notice = AddNotice(root, blocker);

    auto& page = root.Add<MapSelectPage>(places, notice);
    for (MapPlaceButtonPrefab* place : places) {
        // The map's number is read at the click, since `MapPlaceButtonPrefab::Active` sets it each
        // time the page opens.
        place->GetNode().Get<Button>().OnClick.Subscribe(
            page, [&page, place] { page.ShowNotif(place->NumberOfMap, place->NotifPos); });
    }
    blocker.Add<Button>().OnClick.Subscribe(notice, &NotifPage::OnCloseClick);
    AddBackButton(root, "CloseMaps").OnClick.Subscribe(page, &MapSelectPage::Close);
    root.Add<BackKey>([&page] { page.Close(); });
    return page;
}

}  // namespace game
