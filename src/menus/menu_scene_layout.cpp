/*
 * Builds the hub's node tree: the street stage and its camera first, then the canvases with their
 * pages, and last the component that switches between them. The click and camera callbacks are
 * made before that component exists, so they look it up through `MenuScene::Instance()` when they
 * run. The pages get what they depend on as arguments, and this sets the order in which they are
 * built.
 */
#include "art/stage/street_stage.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "menus/first_page.h"
#include "menus/garage/change_car_system.h"
#include "menus/garage/select_car_panel.h"
#include "menus/login_page.h"
#include "menus/maps/select_map_panel.h"
#include "menus/menu_parts.h"
#include "menus/menu_scene.h"
#include "menus/options/rate_page_dialog.h"

namespace game {
namespace {

// The shots stand in the order of the camera's "State": the avenue is 0, the kerb 1 and the yard
// 2. A new shot in between would shift the numbers that the rest of the menu sets.
Animator& AddCamera(const art::StreetStage& stage) {
    const auto flyBird = [&birds = stage.Birds] { birds.SetTrigger("Fly"); };
    const auto refreshBird = [&birds = stage.Birds] { birds.SetTrigger("Refresh"); };
    const auto show = [](UIPanel panel) { return [panel] { MenuScene::Instance().ActiveChunk(panel); }; };
    // The yard has two things to do on arrival but one place for a callback, so both are joined
    // here.
    const auto arriveAtGarage = [refreshBird, showGarage = show(UIPanel::SelectCar)] {
        refreshBird();
        showGarage();
    };
    return art::AddCameraMoves(stage, {{art::kAvenueShot, refreshBird},
                                       {art::kKerbShot, flyBird, show(UIPanel::FirstPage)},
                                       {art::kYardShot, {}, arriveAtGarage}});
}

Animator& AddLogoPage(Node& canvas) {
    const Sheet page = AddSheet(canvas, "LogoPage");
    // The subscription belongs to the page's root and so ends with the page.
    AddTitleScreen(page.Root, "Enter", Text("shell.slogan")).OnClick.Subscribe(page.Root, [] {
        MenuScene::Instance().ChangePanel(UIPanel::FirstPage);
    });
    return page.Motion;
}

Node& AddPleaseWait(Node& root) {
    // Over the phone, whichever canvas of the scene that lies on.
    Node& canvas = AddCanvas(root, "Dialling", theme::order::kToast);
    // This canvas has the order `kToast`, ten above the phone's, which keeps the pop-up in front
    // of the phone it was dialled on.
    const theme::Page page =
        AddPopUp(canvas, "PleaseWait", Text("menu.dial.title"), {.Size = {560, 300}, .Icon = "phone"});
    theme::AddText(page.Body, "Text", TopBand(100), Text("menu.dial.wait"));
    theme::AddButton(page.Body, "CancelCall", Inside(anchor::kBottom, {0, 8}, theme::kButtonSize),
                     Text("menu.dial.cancel"), "close", theme::Role::Danger)
        .OnClick.Subscribe(page.Root, [] { MenuScene::Instance().OnPleaseWaitCancellClick(); });
    return page.Root;
}

}  // namespace

// The stage comes first because the rider is parked on its kerb and the garage's bikes stand in
// its yard.
MenuScene& BuildMenu(Node& root) {
    const art::StreetStage stage = art::BuildStreetStage(root);
    art::ParkRider(stage.Kerb, PlayerInformation::Instance().SelectedCar().MyType,
                   DataBase::Instance().CurrentDriverId());
    Animator& camera = AddCamera(stage);

    Node& canvas = AddCanvas(root, "Menu");
    Node& pages = AddCanvas(root, "Pages", theme::order::kScenePage);
    LoginPageMenu& login = BuildLoginPage(canvas);
    Animator& logo = AddLogoPage(canvas);
    MenuFirstPageScript& firstPage = BuildFirstPage(canvas, pages);
    // The garage gets the same camera animator that the scene holds, so both act on one "State".
    SelectCarPanel& garage = BuildSelectCarPanel(canvas, pages, BuildChangeCarSystem(stage.Yard), camera);
    Node& olderMapPanel = BuildSelectMapPanel(pages).GetNode();
    // Built after the first page, whose `Refresh` runs as soon as a rating is given.
    BuildRatePageDialog(pages).OnRated.Subscribe(firstPage, &MenuFirstPageScript::Refresh);

    // These are references, so each node and animator must exist by now and must live as long as
    // the scene component.
    const MenuScene::Parts parts{.CamAnimator = camera,
                                 .LoginPageAnimator = login.GetNode().Get<Animator>(),
                                 .LogoPageAnimator = logo,
                                 .FirstPageAnimator = firstPage.GetNode().Get<Animator>(),
                                 .SelectCarAnimator = garage.GetNode().Get<Animator>(),
                                 .SelectMapPanel = olderMapPanel,
                                 .PhonePleaseWait = AddPleaseWait(root)};
    return root.AddChild("MenuScene").Add<MenuScene>(parts, firstPage, garage);
}

}  // namespace game
