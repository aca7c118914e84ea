/*
 * Builds the garage page and connects it to the stage and the camera it is given. The right column
 * holds four part gauges, a row for the body and the play button; the bike's plate, the arrows and
 * the notices are placed around the spot where the bike is seen. The nodes are gathered into the
 * parts of `SelectCarPanel`, and the clicks are bound once that script exists. The root stays
 * hidden until the page is called for.
 */
#include "economy/garage/body_repair_panel.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repair_page.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/flip_clock.h"
#include "menus/garage/select_car_panel.h"
#include "menus/maps/map_select_page.h"
#include "menus/menu_parts.h"

namespace game {
namespace {

using theme::Role;

constexpr float kRow = 76, kRowPitch = 82, kMargin = 16;
/// Where the bike is seen, from the middle of the screen.
constexpr float kBikeX = -200;

// Row 0 starts at 16 and row 4 at 16 + 4 * 82 = 344; a pitch of 82 for rows of 76 leaves a gap of
// 6.
Place Row(int index) { return TopBand(kRow, kMargin + index * kRowPitch, kMargin); }

// `side` is -1 or 1 and puts the arrows at equal distances from the bike: at -200 - 340 = -540 and
// at -200 + 340 = 140.
Button& AddArrow(Node& page, std::string name, float side, const char* icon, engine::Key key) {
    theme::PushButton& arrow =
        theme::AddRoundButton(page, std::move(name), At({kBikeX + side * 340, -30}, {92, 92}), icon);
    arrow.Shortcut = key;
    return arrow;
}

}  // namespace

SelectCarPanel& BuildSelectCarPanel(Node& canvas, Node& pages, MenuChangeCarSystem& stage, Animator& camera) {
    Node& root = AddRect(canvas, "Garage");
    // Hidden before the script is added, because the script's `OnEnable` rolls a bike onto the
    // stage.
    root.SetActive(false);
    // The animator is needed for the parts, so it comes before the script. Its callback therefore
    // looks the script up when the page has been hidden, and not here, where there is none yet.
    Animator& motion = engine::AddShowMotion(
        root, {.SlideFrom = {40, 0}, .OnHidden = [&root] { root.Get<SelectCarPanel>().OnHidden(); }});

    Node& column = AddRect(root, "Column", Inside(anchor::kRight, {28, 0}, {400, 720}));
    // The height is 5 * 82 + 26 = 436. The last row ends at 344 + 76 = 420, which leaves the same
    // margin of 16 below as above.
    Node& condition = theme::AddPanel(column, "Condition", TopBand(5 * kRowPitch + 26, 120));
    std::array<PartGauge*, 4> gauges;
    // The position in the array is both the index into `kWearParts` and the number passed to
    // `Repair`, so the order must not change on one side alone.
    for (int i = 0; i < std::ssize(gauges); ++i) gauges[i] = &AddPartGauge(condition, Row(i), kWearParts[i]);
    Node& body = AddRect(condition, "Body", Row(4));
    theme::AddText(body, "Caption", Fill(200, 0, 86, 0), Text("menu.garage.body"),
                   theme::Right(theme::Sized(theme::kBody, 24)));
    Button& repairBody = theme::AddRoundButton(body, "RepairBody", Inside(anchor::kLeft, {0, 0}, {76, 76}), "wrench");
    theme::PushButton& play =
        theme::AddButton(column, "Play", BottomBand(116, 26), Text("menu.garage.play"), "motorbike");
    play.Shortcut = engine::Key::Enter;

    Node& plate = theme::AddPlate(root, "Bike", Inside(anchor::kBottom, {kBikeX, 26}, {520, 84}), 28);
    Node& alert = theme::AddPanel(root, "Alert", At({kBikeX, 20}, {480, 290}));
    // The cancel button and the delivery clock share the foot of the alert. They do not collide,
    // as `ShowAvailability` shows the button for an advertised bike and the clock for an ordered
    // one.
    Button& cancel = theme::AddButton(alert, "CancelAdvert", Inside(anchor::kBottom, {0, 26}, {300, 84}),
                                      Text("menu.garage.cancel"), "close", Role::Danger);
    AddTitle(root, Text("menu.garage.title"), "wrench");

    // The parts are references, and the remaining nodes are created while this is filled in. The
    // map page and the repair page are built here too, into `pages`, so they are not children of
    // the garage's root.
    const SelectCarPanel::Parts parts{
        .MyChangeCarSystem = stage,
        .CamAnimator = camera,
        .PageAnimator = motion,
        .MapPage = BuildMapSelectPage(pages),
        .RepairPage = BuildRepairPage(pages),
        .NameText = theme::AddText(plate, "Name", Fill(130, 8, 130, 8), {}, theme::kTitle),
        .CarClassNumberText =
            theme::AddBadge(plate, "Class", Inside(anchor::kRight, {16, 0}, {108, 46}), {}, Role::Second),
        .CountText = theme::AddText(plate, "Count", Inside(anchor::kLeft, {16, 0}, {108, 46}), {}, theme::kCaption),
        .Gauges = gauges,
        .RapairmanAvatarImg = theme::AddPortrait(body, "Repairman", Inside(anchor::kRight, {0, 0}, {72, 72}), {}),
        .HealthBodyText = theme::AddText(body, "Health", Fill(88, 0, 160, 0), {},
                                         theme::Left(theme::Inked(theme::Sized(theme::kBody, 24), theme::kLime))),
        .RepairBodyButton = repairBody,
        .PlayButtonStart = play,
        .LeftArrowButton = AddArrow(root, "PreviousBike", -1, "arrow-left-bold", engine::Key::Left),
        .RightArrowButton = AddArrow(root, "NextBike", 1, "arrow-right-bold", engine::Key::Right),
        .DontCanUseThisCarAlert = alert,
        .DontCantUseText = theme::AddText(alert, "Text", TopBand(150, 20, 20), {}),
        .CancellAdvertisedButton = cancel.GetNode(),
        .MyTimer = AddFlipClock(alert, "Delivery", Inside(anchor::kBottom, {0, 32}, {280, 72})),
        .DontUseThisCarRepairing = BuildBodyRepairPanel(root, At({kBikeX, 10}, BodyRepairPanel::kSize))};
    auto& panel = root.Add<SelectCarPanel>(parts);

    // The loop runs one step past the gauges on purpose: 0 to 3 are the wear parts, and 4 is the
    // body's button, the number that `Repair` takes for the body.
    for (int i = 0; i <= std::ssize(gauges); ++i) {
        Button& button = i < std::ssize(gauges) ? gauges[i]->Repair : repairBody;
        // `i` is captured by value, so the button keeps its own number after the loop has moved
        // on.
        button.OnClick.Subscribe(panel, [&panel, i] { panel.Repair(i); });
    }
    // The arrows were created inside the parts and have no variable of their own, so they are
    // reached through them.
    parts.LeftArrowButton.OnClick.Subscribe(panel, &SelectCarPanel::SelectPreviousCar);
    parts.RightArrowButton.OnClick.Subscribe(panel, &SelectCarPanel::SelectNextCar);
    play.OnClick.Subscribe(panel, &SelectCarPanel::OnSelectCarClick);
    cancel.OnClick.Subscribe(panel, &SelectCarPanel::OnCancellAdvertisedClick);
    AddBackButton(root, "Back").OnClick.Subscribe(panel, &SelectCarPanel::Back);
    return panel;
}

}  // namespace game
