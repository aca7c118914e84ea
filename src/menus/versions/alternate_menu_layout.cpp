/*
 * Dresses the street stage and builds the canvas of the second menu: intro, first page and club,
 * with their pop-ups on a canvas of their own. The helpers build one sheet each and connect its
 * buttons, either to the sheet's script or to Brenzo_Menu. That component is added last, because
 * it needs the sheets' animators, the parade and the first page's script.
 */
#include "art/pictures.h"
#include "art/stage/sets.h"
#include "art/stage/street_stage.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"
#include "menus/menu_settings.h"
#include "menus/options/option_page.h"
#include "menus/versions/alternate_menu.h"
#include "menus/versions/bike_parade.h"
#include "menus/versions/bike_picker.h"

namespace game {
namespace {

using Pages = Brenzo_Menu::Pages;
using theme::Role;

const engine::ShowMotion kSlide{.SlideFrom = {60, 0}, .Seconds = 0.35f};

// The menu is looked up at the click and not here, since Brenzo_Menu does not exist yet while its
// buttons are being built.
void LeadTo(Pages page, Button& button) {
    button.OnClick.Subscribe(button, [page] { Brenzo_Menu::Instance().GoPage(page); });
}

void AddWayBack(Node& page, std::string name) {
    AddBackButton(page, std::move(name)).OnClick.Subscribe(page, [] { Brenzo_Menu::Instance().Back(); });
}

Animator& AddIntro(Node& canvas) {
    const Sheet page = AddSheet(canvas, "Intro");
    AddTitleScreen(page.Root, "Enter", Text("menu.hangout.slogan")).OnClick.Subscribe(page.Root, [] {
        Brenzo_Menu::Instance().OnTouchClick();
    });
    AddWayBack(page.Root, "LeaveIntro");
    return page.Motion;
}

Menu_FirstPage& AddFirstPage(Node& canvas, Node& pages) {
    Node& root = AddSheet(canvas, "First", kSlide).Root;
    // The picker goes under `pages` and not under this sheet, so it is not tied to the sheet's
    // slide.
    auto& page = root.Add<Menu_FirstPage>(BuildBikePicker(pages));
    Node& column = AddSideColumn(root);
    // The logo doubles as a button back to the intro, while the back button on this page leaves
    // the menu altogether.
    LeadTo(Pages::Intro,
           theme::MakeTappable(AddPicture(column, "Logo", At({0, 180}, {400, 200}), art::kLogo).GetNode()));
    theme::AddButton(column, "Start", At({0, -10}, {410, 128}), Text("menu.first.start"), "motorbike")
        .OnClick.Subscribe(page, &Menu_FirstPage::OnPlayClick);
    LeadTo(Pages::Club, theme::AddButton(column, "Club", At({0, -142}, {410, 92}), Text("menu.hangout.club"), "crown",
                                         Role::Danger));
    theme::AddButton(column, "Store", At({0, -250}, {410, 92}), Text("menu.first.store"), "store", Role::Second)
        .OnClick.Subscribe(page, &Menu_FirstPage::OnStoreClick);
    AddDockButton(root, "Options", 0, "settings", Text("menu.first.options"))
        .OnClick.Subscribe(BuildOptionPage(pages), &MenuOptionScript::Show);
    // Nothing is opened here; whoever subscribes to OnMobileClick decides what the phone does.
    AddDockButton(root, "Phone", 1, "cellphone-android", Text("menu.first.phone")).OnClick.Subscribe(page, [&page] {
        page.OnMobileClick.Raise();
    });
    AddWayBack(root, "LeaveMenu");
    return page;
}

Node& AddClubInformation(Node& pages) {
    const theme::Page page = AddPopUp(pages, "ClubInformation", Text("menu.hangout.club"),
                                      {.Size = {820, 400}, .Icon = "crown", .CloseName = "CloseAbout"});
    theme::AddPortrait(page.Body, "Rider", Inside(anchor::kRight, {0, 0}, {180, 180}),
                       art::RiderPortrait(MenuSettings::Instance().ClubDriverId), theme::kYellow);
    // The 212 kept free on the right holds the rider's portrait, which is 180 wide, with 32 to
    // spare.
    Node& bubble = theme::AddBubble(page.Body, "Bubble", Fill(0, 16, 212, 24), anchor::kRight);
    theme::AddText(bubble, "Text", Fill(24, 12, 24, 12), Text("menu.hangout.club_about"),
                   theme::Inked(theme::kParagraph, theme::kNavy));
    return page.Root;
}

Animator& AddClub(Node& canvas, Node& pages) {
    const Sheet page = AddSheet(canvas, "ClubPage", kSlide);
    Node& panel = theme::AddPanel(AddSideColumn(page.Root), "Panel", At({0, -50}, {410, 470}));
    theme::AddHeading(panel, At(anchor::kTop, {0, -6}, {340, 76}), Text("menu.hangout.club"), "crown", Role::Danger);
    theme::AddText(panel, "Bike", TopBand(70, 70, 20), DataBase::Instance().GetCar(CarType::Harley)->FarsiName,
                   theme::Sized(theme::kNumber, 44));
    theme::AddText(panel, "Note", TopBand(48, 144, 20), Text("menu.hangout.club_note"));
    theme::AddButton(panel, "ClubPlay", BottomBand(112, 130, 26), Text("menu.garage.play"), "motorbike")
        .OnClick.Subscribe(page.Root.Add<Menu_Club>(), &Menu_Club::OnPlayClick);
    // The capture is evaluated once, when the lambda is made, so the pop-up is built here together
    // with the page. A click merely shows it again.
    theme::AddButton(panel, "ClubAbout", BottomBand(80, 30, 26), Text("menu.hangout.about"), "information", Role::Quiet)
        .OnClick.Subscribe(panel, [&information = AddClubInformation(pages)] { information.SetActive(true); });
    AddWayBack(page.Root, "LeaveClub");
    return page.Motion;
}

}  // namespace

Brenzo_Menu& BuildAlternateMenu(Node& root, const art::StreetStage& stage, Animator& camera) {
    // The bike and rider are read while the menu is being built, so this call alone does not
    // follow a later change of selection.
    art::ParkRider(stage.Kerb, PlayerInformation::Instance().SelectedCar().MyType,
                   DataBase::Instance().CurrentDriverId());
    art::BuildRedCarpet(stage.Forecourt);
    art::ParkRider(stage.Forecourt, CarType::Harley, MenuSettings::Instance().ClubDriverId);
    Menu_Car& parade = BuildBikeParade(stage.Yard);

    Node& canvas = AddCanvas(root, "Alternate menu");
    // Hidden before Brenzo_Menu is added, because enabling that component opens the intro and
    // starts the parade. Showing this canvas later is what opens the menu.
    canvas.SetActive(false);
    // A child of the menu's canvas, so open pop-ups disappear with it when the menu is left.
    Node& pages = AddCanvas(canvas, "Pages", theme::order::kScenePage);
    Menu_FirstPage& first = AddFirstPage(canvas, pages);
    // The order must be that of Pages: intro 0, first 1, club 2, since SetCurrentPage uses the
    // number as the index. The first page was returned as its script, so its animator is fetched
    // from the node.
    const std::array sheets{&AddIntro(canvas), &first.GetNode().Get<Animator>(), &AddClub(canvas, pages)};
    return canvas.Add<Brenzo_Menu>(camera, sheets, parade, first);
}

}  // namespace game
