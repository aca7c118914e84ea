/*
 * Builds the police menu's nodes and connects its buttons to the behaviours that act on them. The
 * catalogue is added first, because the bike at the kerb and the lists of both item pages read
 * from it. One builder makes the vehicle page and the gun page, and both start hidden behind the
 * main page. The scene component comes after the pages it refers to, and the main page's buttons
 * are subscribed after that. A chosen vehicle is also parked anew at the kerb, and a chosen gun
 * sets off the camera's way out.
 */
#include "art/bikes/patrol.h"
#include "art/people/figure.h"
#include "art/stage/street_stage.h"
#include "engine/ui/controls.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "minigames/police/police_data_base.h"
#include "minigames/police/police_menu.h"

namespace game {
namespace {

using theme::Role;

constexpr art::Shot kPatrolShot{{4.1f, 1.3f, 26.7f}, {6.65f, 1.2f, 32}};

/// Each names an icon and a text.
constexpr std::pair<const char*, const char*> kRules[] = {{"scan", "radar"}, {"chase", "car"}, {"shoot", "target"}};

void AddRule(Node& panel, int index) {
    // The first of the pair ends the text's key and the second is the icon: index 0 gives the text
    // "police.menu.rules.scan" with the icon "radar".
    const auto [name, icon] = kRules[index];
    Node& row = theme::AddWell(panel, "Rule", theme::InColumn(index, std::ssize(kRules), {400, 80}, 8, {0, 42}));
    theme::AddIcon(row, "Icon", Inside(anchor::kRight, {16, 0}, {50, 50}), icon, theme::kYellow);
    theme::AddText(row, "Text", Fill(12, 4, 86, 4), Text(std::string("police.menu.rules.") + name),
                   theme::Right(theme::Sized(theme::kBody, 22)));
}

// Carries the main page's buttons out to BuildPoliceMenu, which can subscribe them only once the
// menu component exists.
struct MainPage {
    Node& Page;
    Button& Play;
    Button& Versions;
    Button& Close;
};

MainPage AddMainPage(Node& canvas) {
    Node& page = AddRect(canvas, "MainPage");
    engine::AddEntrance(page, {.SlideFrom = {60, 0}});
    Node& panel = theme::AddPanel(page, "Rules", Inside(anchor::kRight, {32, -40}, {448, 590}));
    theme::AddHeading(panel, At(anchor::kTop, {0, -4}, {360, 76}), Text("police.menu.title"), "security", Role::Main);
    theme::AddText(panel, "Slogan", TopBand(48, 84, 24), Text("police.menu.slogan"),
                   theme::Sized(theme::Inked(theme::kBody, theme::kYellow), 22));
    for (int i = 0; i < std::ssize(kRules); ++i) AddRule(panel, i);
    // The close button hangs on the page and not on the panel, so it is placed against the page's
    // corner, yet it still disappears with the page.
    return {page,
            theme::AddButton(panel, "PolicePlay", Inside(anchor::kBottom, {0, 104}, {400, 92}),
                             Text("police.menu.play"), "security")
                .WithKey(engine::Key::Enter),
            theme::AddButton(panel, "OtherVersions", Inside(anchor::kBottom, {0, 22}, {400, 72}),
                             Text("police.menu.versions"), "swap-horizontal", Role::Second),
            theme::AddRoundButton(page, "ClosePolice", Inside(anchor::kTopRight, {28, 18}, theme::kRoundSize), "power",
                                  Role::Danger)};
}

/// The page of one list; its buttons end in `suffix`.
PoliceItemPage& AddItemPage(Node& canvas, std::unique_ptr<PoliceItemPage::List> list, const std::string& suffix,
                            const std::string& title, const std::string& icon, Vec2 picture,
                            std::array<std::string, 2> bars) {
    // The suffix keeps the names of the two pages apart: "Car" gives "CarPage", "BackCar",
    // "NextCar", "PreviousCar" and "ChooseCar".
    const theme::Page page =
        theme::AddPage(canvas, suffix + "Page", title,
                       {.Size = {880, 500}, .Icon = icon, .CloseName = "Back" + suffix, .ShowsItself = true});
    Node& well = theme::AddWell(page.Body, "Well", Inside(anchor::kLeft, {96, -20}, {384, 320}));
    theme::AddRays(well, At({0, 0}, {320, 320}), theme::kTeal);
    Image& image = AddImage(well, "Picture", At({0, 0}, picture), {});
    Node& lock =
        theme::AddBadge(well, "Locked", At(anchor::kTopRight, {-60, -30}, {130, 48}), Text("police.pages.locked"))
            .GetNode();
    // The list reads from right to left, so the next item lies to the left.
    const auto arrow = [&](std::string name, Vec2 at, const char* glyph, engine::Key key) -> Button& {
        return theme::AddRoundButton(page.Body, std::move(name) + suffix, At(anchor::kLeft, at, theme::kRoundSize),
                                     glyph)
            .WithKey(key);
    };
    // `right` is named for the handler it drives, OnRightArrowClick, which moves to the next item,
    // and not for its place: it sits on the left and answers the left key. Exchanging the two to
    // suit their names would turn the browsing round.
    Button& right = arrow("Next", {46, -20}, "arrow-left-bold", engine::Key::Left);
    Button& left = arrow("Previous", {530, -20}, "arrow-right-bold", engine::Key::Right);

    Node& side = AddRect(page.Body, "Facts", Inside(anchor::kRight, {0, 0}, {240, 412}));
    // The name, the note and the picture start empty. Refresh fills them when the page opens and
    // again after a step or a purchase.
    Label& name = theme::AddText(side, "Name", TopBand(60, 0), {}, theme::Right(theme::kTitle));
    Label& note = theme::AddText(side, "Note", TopBand(40, 62), {}, theme::Right(theme::kCaption));
    std::array<Slider*, 2> sliders{};
    // The second caption and bar lie 76 below the first: captions at 120 and 196, bars at 158 and
    // 234.
    for (int i = 0; i < 2; ++i) {
        theme::AddText(side, "Caption", TopBand(34, 120 + 76.0f * i), bars[i],
                       theme::Right(theme::Sized(theme::kBody, 22)));
        sliders[i] = &theme::AddBar(side, "Bar", TopBand(22, 158 + 76.0f * i), i ? theme::kTeal : theme::kYellow);
    }
    theme::PushButton& buy =
        theme::AddButton(side, "Choose" + suffix, BottomBand(88, 4), {}, "check").WithKey(engine::Key::Enter);

    // The parts are given by position, and several share a type: the two arrows, the two bars, and
    // the name and the note. A swapped pair would still compile, so keep to the order of Parts,
    // where left comes before right.
    auto& behaviour = page.Root.Add<PoliceItemPage>(
        PoliceItemPage::Parts{image, name, left, right, lock, buy, *sliders[0], *sliders[1], note}, std::move(list));
    right.OnClick.Subscribe(behaviour, &PoliceItemPage::OnRightArrowClick);
    left.OnClick.Subscribe(behaviour, &PoliceItemPage::OnLefttArrowClick);
    buy.OnClick.Subscribe(behaviour, &PoliceItemPage::OnClickChoose);
    page.Close->OnClick.Subscribe(behaviour, &PoliceItemPage::OnBackClick);
    // The main page is the one to open first. Active shows this page later and only then reads the
    // stored choice.
    page.Root.SetActive(false);
    return behaviour;
}

/// The chosen patrol bike and its rider at the kerb, with the lamps lit, in place of whatever stood there.
void ParkPatrol(Node& kerb, const PoliceDataBase::Car& patrol) {
    // This runs again after each choice of a vehicle, and without the clearing the new bike would
    // stand inside the old one.
    kerb.DestroyChildren();
    const art::Bike bike = art::ParkRider(kerb, patrol.Type, art::BuildPatrolRider);
    art::DressAsPatrol(bike, patrol.Style).Beacons.SetActive(true);
}

}  // namespace

Menu_PoliceVersion_Scene& BuildPoliceMenu(Node& root) {
    const PoliceDataBase& catalogue = root.AddChild("PoliceDataBase").Add<PoliceDataBase>();
    const art::StreetStage stage = art::BuildStreetStage(root);
    Node& kerb = stage.Kerb.AddChild("Patrol");
    ParkPatrol(kerb, catalogue.ChosenCar());
    Animator& camera = art::AddCameraMoves(stage, {{art::kAvenueShot}, {kPatrolShot}});
    camera.SetInteger("State", 1);

    Node& canvas = AddCanvas(root, "Police menu");
    const MainPage main = AddMainPage(canvas);
    // The captions have to follow the order of First and Second in each list's Describe: speed
    // then pickup for vehicles, damage then rate of fire for guns.
    auto& cars = AddItemPage(canvas, PoliceItemPage::Vehicles(), "Car", Text("police.pages.car"), "motorbike",
                             {372, 248}, {Text("police.pages.speed"), Text("police.pages.pickup")});
    auto& guns = AddItemPage(canvas, PoliceItemPage::Guns(), "Gun", Text("police.pages.gun"), "crosshairs", {372, 186},
                             {Text("police.pages.damage"), Text("police.pages.reload")});
    auto& menu = canvas.Add<Menu_PoliceVersion_Scene>(main.Page, cars, guns);
    main.Play.OnClick.Subscribe(menu, &Menu_PoliceVersion_Scene::OnPlayGameClick);
    main.Versions.OnClick.Subscribe(menu, &Menu_PoliceVersion_Scene::OnChangeVersionClick);
    main.Close.OnClick.Subscribe(menu, &Menu_PoliceVersion_Scene::OnCloseClick);
    // The page stores the choice before it raises OnChosen, so ChosenCar already gives the new
    // vehicle. Both captures refer to objects under the root and not to locals, so they hold after
    // this function returns.
    cars.OnChosen.Subscribe(menu, [&kerb, &catalogue] { ParkPatrol(kerb, catalogue.ChosenCar()); });
    // The scene subscribed PlayGame to this same event in its constructor, so one choice both
    // loads the map and sends the camera off.
    guns.OnChosen.Subscribe(camera, [&camera] { camera.SetTrigger("Out"); });
    return menu;
}

}  // namespace game
