/*
 * Builds the scene for choosing a version and wires its buttons. One table drives the cards: a row
 * gives the card its node name, texts, picture and the method that a tap calls. The build goes
 * from the street to the camera, the alternate menu and then the scene component, because the
 * later steps need references from the earlier ones. The buttons are subscribed last, once there
 * is a component to receive the clicks.
 */
#include "art/stage/postcards.h"
#include "art/stage/street_stage.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"
#include "menus/versions/alternate_menu.h"
#include "menus/versions/select_version_scene.h"

namespace game {
namespace {

struct Version {
    const char* Button;
    // The middle part of the text ids: "taxi" leads to menu.versions.taxi.title and
    // menu.versions.taxi.note.
    const char* Key;
    const char* Picture;
    void (SelectVersionScene::*Choose)();
};

constexpr Version kVersions[] = {
    {"TaxiVersion", "taxi", art::kTaxiPostcard, &SelectVersionScene::OnClickNormalVersion},
    {"PoliceVersion", "police", art::kPolicePostcard, &SelectVersionScene::OnClickPoliceVersion},
    {"DeliveryVersion", "delivery", art::kDeliveryPostcard, &SelectVersionScene::OnClickNissanVersion},
    {"AlternateMenu", "club", art::kClubPostcard, &SelectVersionScene::OnClickAlternateMenu},
};

Button& AddVersion(Node& page, int index) {
    const Version& version = kVersions[index];
    const auto text = [&version](const char* what) {
        return Text(fmt::format("menu.versions.{}.{}", version.Key, what));
    };
    Node& holder = AddRect(page, "Version", theme::InRow(index, std::ssize(kVersions), {284, 356}, 22, {0, 20}));
    // Cards 0 and 2 tilt by -1.5 degrees, 1 and 3 by 1.5. Tilt and bob sit on the holder, so the
    // card and its note move as one.
    holder.SetLocalEuler({0, 0, index % 2 ? 1.5f : -1.5f});
    // 3, 3.4, 3.8 and 4.2 for the four cards, so that they do not bob in step.
    engine::AddBob(holder, {0, 8, 0}, 3 + 0.4f * index);
    Node& card = AddPostcard(holder, version.Button, Fill(), version.Picture, text("title"));
    Node& plate = theme::AddPlate(card, "Note", BottomBand(48, -70));
    theme::AddText(plate, "Text", Fill(10, 2, 10, 2), text("note"), theme::Sized(theme::kBody, 22));
    return theme::MakeTappable(card);
}

}  // namespace

SelectVersionScene& BuildSelectVersion(Node& root) {
    const art::StreetStage stage = art::BuildStreetStage(root);
    // The shots of the alternate menu's pages, and then the chooser's.
    Animator& camera =
        art::AddCameraMoves(stage, {{art::kParadeShot}, {art::kKerbShot}, {art::kForecourtShot}, {art::kAvenueShot}},
                            SelectVersionScene::kCameraState);
    Brenzo_Menu& alternateMenu = BuildAlternateMenu(root, stage, camera);

    const Sheet page = AddSheet(AddCanvas(root, "Versions"), "Page");
    theme::AddBackdrop(page.Root, 0.3f);
    AddTitle(page.Root, Text("menu.versions.title"), "swap-horizontal");
    Button& promotion = theme::AddButton(page.Root, "Promotion", Inside(anchor::kBottom, {0, 22}, {380, 80}),
                                         Text("menu.versions.promotion"), "apps", theme::Role::Second);

    auto& scene = page.Root.Add<SelectVersionScene>(page.Motion, camera, promotion.GetNode(), alternateMenu);
    // Card and method are taken with the same index, so reordering the table cannot part them.
    for (int i = 0; i < std::ssize(kVersions); ++i)
        AddVersion(page.Root, i).OnClick.Subscribe(scene, kVersions[i].Choose);
    AddBackButton(page.Root, "Back").OnClick.Subscribe(scene, &SelectVersionScene::OnClickNormalVersion);
    promotion.OnClick.Subscribe(scene, [&scene] { scene.OnQuorrAdClick.Raise(); });
    return scene;
}

}  // namespace game
