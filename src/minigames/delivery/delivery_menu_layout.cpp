/*
 * Builds the delivery page over a street stage with a courier standing at the kerb. A table of
 * short keys gives the rule rows their pictures and texts, and the buttons pass their clicks to
 * the menu component on the canvas. Play also tells the camera to move out, so one click has two
 * listeners.
 */
#include "art/stage/sets.h"
#include "art/stage/street_stage.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "minigames/delivery/courier.h"
#include "minigames/delivery/delivery_menu.h"

namespace game {
namespace {

constexpr art::Shot kCourierShot{{4.1f, 1.25f, 26.9f}, {6.65f, 1.15f, 32}};

/// Each names a picture and a text.
constexpr const char* kRules[] = {"collect", "bump", "post"};

void AddRule(Node& panel, int index) {
    // The key serves twice: "bump" gives the picture delivery/bump and the text
    // delivery.rules.bump. A new rule needs both.
    const std::string name = kRules[index];
    Node& row = theme::AddWell(panel, "Rule", theme::InColumn(index, std::ssize(kRules), {400, 104}, 12, {0, 38}));
    // The picture takes 98 units from the right edge, 10 of margin and 88 of width. The text's
    // inset of 108 leaves a gap of 10.
    AddPicture(row, "Picture", Inside(anchor::kRight, {10, 0}, {88, 88}), "delivery/" + name);
    // The pay per box goes to each rule, so a text can quote it without repeating the number.
    theme::AddText(row, "Text", Fill(12, 4, 108, 4), Text("delivery.rules." + name, kCoinsPerBox),
                   theme::Right(theme::Sized(theme::kBody, 23)));
}

}  // namespace

Menu_NissanVersion& BuildDeliveryMenu(Node& root) {
    const art::StreetStage stage = art::BuildStreetStage(root);
    art::BuildCourier(stage.Kerb, kCourierBike, MainManager::Instance().CurrentMacth.RagdollDriver);
    Animator& camera = art::AddCameraMoves(stage, {{art::kAvenueShot}, {kCourierShot}});
    camera.SetInteger("State", 1);

    Node& canvas = AddCanvas(root, "Delivery menu");
    auto& menu = canvas.Add<Menu_NissanVersion>();
    Node& page = AddRect(canvas, "Page");
    engine::AddEntrance(page, {.SlideFrom = {60, 0}});
    Node& panel = theme::AddPanel(page, "Rules", Inside(anchor::kRight, {32, -56}, {448, 540}));
    theme::AddHeading(panel, At(anchor::kTop, {0, -4}, {360, 76}), Text("menu.versions.delivery.title"),
                      "package-variant-closed");
    for (int i = 0; i < std::ssize(kRules); ++i) AddRule(panel, i);

    Button& play =
        theme::AddButton(panel, "Play", Inside(anchor::kBottom, {0, 22}, {400, 96}), Text("delivery.play"), "motorbike")
            .WithKey(engine::Key::Enter);
    play.OnClick.Subscribe(menu, &Menu_NissanVersion::OnPlay);
    play.OnClick.Subscribe(camera, [&camera] { camera.SetTrigger("Out"); });
    theme::AddRoundButton(page, "Back", Inside(anchor::kTopRight, {28, 18}, theme::kRoundSize), "arrow-right-bold")
        .OnClick.Subscribe(menu, &Menu_NissanVersion::OnBack);
    return menu;
}

}  // namespace game
