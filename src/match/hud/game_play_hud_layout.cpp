/*
 * Builds the driving controls on one canvas and hands them by reference to the HUD component,
 * which is added last. Later children are drawn over earlier ones, so the order of creation is
 * also the stacking: the version layer and the dimming page come first and the controls after
 * them. Many controls sit in a holder node, which gives them two independent switches, one on the
 * button for the layout and one on the holder for the lesson.
 */
#include "economy/garage/game_play_repair_page.h"
#include "foundation/text/texts.h"
#include "match/hud/avatar.h"
#include "match/hud/game_play_hud.h"
#include "match/hud/gauges.h"
#include "match/hud/mirror.h"
#include "match/hud/notices.h"
#include "match/hud/spots.h"
#include "progression/league/league_alert.h"

namespace game {
namespace {

using engine::Key;
using theme::Role;

/// A round control with its picture above its word.
struct Pedal {
    theme::PushButton& Control;
    Image& Picture;
    Label& Word;
};

// Everything scales with the height of the spot. On a disc 100 high the picture is 45 square and
// sits 13 above the centre, and the word has a box of 80 by 34 that sits 21 below it. The text
// would be 19 there, so the minimum of 20 applies; at 160 it is 30.4.
Pedal AddPedal(Node& parent, std::string name, const spot::Spot& spot, const std::string& icon, std::string word,
               Role role, Key key) {
    theme::PushButton& button = theme::AddRoundButton(parent, std::move(name), spot, {}, role);
    button.Sound.clear();  // The bike answers.
    const float size = spot.Size.y;
    const Color ink = theme::InkOn(role);
    Image& picture = theme::AddIcon(button.Face(), "Picture", At({0, size * 0.13f}, Vec2(size * 0.45f)), icon);
    picture.Style.Tint = ink;
    Label& label = theme::AddText(button.Face(), "Word", At({0, size * -0.21f}, {size * 0.8f, size * 0.34f}),
                                  std::move(word), {.Size = std::max(20.0f, size * 0.19f), .Ink = ink});

    // A disc has no corner, so the key's cap moves in onto the rim.
    button.WithKey(key);
    // `WithKey` makes this child, so the lookup has to follow it.
    Rect& cap = button.Face().FindChild("Key")->Get<Rect>();
    // A cap wider than it is high moves left by half the difference. On a disc of 100, a cap of 60
    // by 30 lands at (11 - 15, -8) = (-4, -8), while a square one stays at (11, -8).
    cap.SetPosition(Vec2(0.11f, -0.08f) * size - Vec2((cap.Size.x - cap.Size.y) / 2, 0));
    // The gas pedal needs all three, since its word and picture change during the match; the
    // others use only the control.
    return {button, picture, label};
}

Button& AddWheelie(Node& parent, std::string name, const spot::Spot& spot, std::string word, Key key) {
    return AddPedal(parent, std::move(name), spot, "hud/wheelie", std::move(word), Role::Second, key).Control;
}

Button& AddFreeWheelie(Node& parent) {
    Button& button = AddWheelie(parent, "FreeWheelie", spot::kFreeWheelie, Text("hud.free_wheelie"), Key::W);
    // Negative insets let the ring reach beyond the button on all sides, so that it shows around
    // the face.
    Image& ring = theme::AddRing(button.GetNode(), "Budget", Fill(-7, -10, -7, -4), theme::kYellow, 7);
    // The ring sits in a wrapper node, and it is the wrapper that is a sibling of the face and has
    // to move.
    ring.GetNode().Parent()->SetSiblingIndex(2);  // Over the shadow and the lip, under the face.
    ring.GetNode().Add<GamePlay_AirTireState>(ring);
    return button;
}

void AddCrankRing(Button& start) {
    Image& ring = theme::AddRing(start.GetNode(), "Cranking", Fill(-8, -11, -8, -5), theme::kTeal, 8);
    ring.GetNode().Parent()->SetSiblingIndex(2);  // Over the shadow and the lip, under the face.
    // The component goes on the button, not on the ring, because it hides the ring's wrapper and
    // must keep updating to show it again.
    start.GetNode().Add<StartCrankRing>(ring);
}

Button& AddWalkArrow(Node& parent, std::string name, const spot::Spot& spot, const std::string& icon, Key key) {
    theme::PushButton& button = theme::AddRoundButton(parent, std::move(name), spot, icon);
    button.Sound.clear();
    button.Shortcut = key;  // Its picture is the key's.
    return button;
}

/// Wiggles `node` while the bool "Dance" is set.
Animator& AddDance(Node& node) {
    auto& animator = node.Add<Animator>();
    // Pins scale and turn to their neutral values, so that a dance broken off midway does not
    // leave the node tilted or enlarged.
    animator.AddState("Rest", engine::Clip().Scale(node, {{0, 1}}).Turn(node, {{0, Vec3(0)}}));
    // The first and last keys agree in both tracks, so the loop repeats without a jump.
    animator.AddState("Dance", engine::Clip::Loop(0.7f)
                                   .Scale(node, {{0, 1}, {0.35f, 1.16f}, {0.7f, 1}})
                                   .Turn(node, {{0, Vec3(0)}, {0.2f, {0, 0, 8}}, {0.5f, {0, 0, -8}}, {0.7f, Vec3(0)}}));
    animator.AddTransition("Rest", "Dance").When("Dance", true);
    animator.AddTransition("Dance", "Rest").When("Dance", false);
    return animator;
}

Node& AddParcelCloud(Node& parent) {
    // Placed relative to the get-out spot, so the bubble follows when that spot is moved.
    Node& bubble = theme::AddBubble(parent, "ParcelCloud", spot::kGetOut.Beside({240, 6}, {320, 104}), anchor::kLeft);
    theme::AddText(bubble, "Text", Fill(16, 6, 16, 6), Text("hud.fetch_parcel"),
                   theme::Sized(theme::Inked(theme::kParagraph, theme::kNavy), 24));
    engine::AddEntrance(bubble, {.Pops = &bubble});
    return bubble;
}

Label& AddDistance(Node& plate, const std::string& icon) {
    theme::AddIcon(plate, "Icon", Inside(anchor::kRight, {14, 0}, {34, 34}), icon, theme::kTeal);
    // The inset of 54 keeps the text off the icon, which takes up 14 + 34 = 48 from the same edge
    // and leaves a gap of 6.
    return theme::AddText(plate, "Text", Fill(14, 0, 54, 0), {}, theme::kBody);
}

Animator& AddRadioPicture(Node& parent) {
    Node& plate = theme::AddPlate(parent, "Radio", spot::kRadio);
    // The pulse works on the icon and the show motion on the plate, so the two do not drive the
    // same node. The plate's animator is the one returned, as it has the bool "Show".
    engine::AddPulse(theme::AddIcon(plate, "Icon", Fill(14), "radio", theme::kYellow).GetNode(), 1.15f, 0.6f);
    return engine::AddShowMotion(plate, {.Pops = &plate});
}

}  // namespace

GamePlayHUD& BuildGamePlayHUD(Node& canvas) {
    // Hiding a holder takes its control off the screen without changing the control's own active
    // flag, which `GamePlayHUD` rewrites with each layout.
    const auto holder = [&canvas](std::string name) -> Node& { return AddRect(canvas, std::move(name)); };

    Node& versionLayer = holder("Version");
    // Made before the plates and controls, so that it dims what lies behind them and leaves them
    // bright.
    Node& blackPage = AddImage(canvas, "TutorialBlackPage", Fill(), {.Tint = Rgb(0x050E1A, 0.5f)}).GetNode();
    Node& distance = theme::AddPlate(canvas, "Distance", spot::kDistance);
    Node& leagueDistance =
        theme::AddPlate(canvas, "LeagueDistance", spot::kDistance.Beside({-110, -62}, spot::kDistance.Size));
    Node& dial = holder("KilometerBoard");
    // Built ahead of the list below because two of its members refer to it.
    Mirror& mirror = BuildMirror(canvas, spot::kMirror);

    Node& gas = holder("StartAccTutorial");
    Node& brake = holder("BrakeTutorial");
    Node& horn = holder("HornTutorial");
    Node& wheelie = holder("HandBrakeTutorial");
    Node& freeWheelie = holder("HandBrakeFreeTutorial");
    Node& getOut = holder("GetOutDriverTutorial");
    // The get-in button shares its spot with the gas and its key with get-out. They do not clash,
    // because it is shown only in `DriverOut`, where both of the others are hidden.
    Node& getIn = holder("GetInDriverTutorial");
    Node& repair = holder("RepairTutorial");

    // Made ahead of the list because its button, word and picture go into three separate members,
    // and the crank ring is added to it as well.
    const Pedal gasPedal = AddPedal(gas, "Gas", spot::kGas, "hud/gas", Text("hud.gas"), Role::Main, Key::Up);
    AddCrankRing(gasPedal.Control);
    // Needed twice below, as the button and as the node that dances.
    Button& getOutButton =
        AddPedal(getOut, "GetOut", spot::kGetOut, "walk", Text("hud.get_out"), Role::Second, Key::E).Control;

    // The members are references, so each must be given, in the order in which `GamePlayWidgets`
    // declares them. The initializers also run in that order, so it decides the stacking of what
    // is built directly on the canvas here; the pause holder comes last and lies on top.
    return canvas.Add<GamePlayHUD>(GamePlayWidgets{
        .StartAccButton = gasPedal.Control,
        .BrakeButton =
            AddPedal(brake, "Brake", spot::kBrake, "hud/brake", Text("hud.brake"), Role::Danger, Key::Down).Control,
        .HornButton = AddPedal(horn, "Horn", spot::kHorn, "bullhorn", Text("hud.horn"), Role::Second, Key::H).Control,
        .HandBrakeButton = AddWheelie(wheelie, "Wheelie", spot::kWheelie, Text("hud.wheelie"), Key::Shift),
        .HandBrakeFreeButton = AddFreeWheelie(freeWheelie),
        .GetOutDriverButton = getOutButton,
        .GetInDriverButton =
            AddPedal(getIn, "GetIn", spot::kGas, "motorbike", Text("hud.get_in"), Role::Main, Key::E).Control,
        .LeftArrow = AddWalkArrow(canvas, "WalkLeft", spot::kWalkLeft, "arrow-left-bold", Key::Left),
        .RightArrow = AddWalkArrow(canvas, "WalkRight", spot::kWalkRight, "arrow-right-bold", Key::Right),
        .PoliceShootButton =
            AddPedal(canvas, "Fire", spot::kFire, "target", Text("hud.fire"), Role::Danger, Key::F).Control,
        .Tutorial = theme::AddButton(canvas, "Tutorial", Inside(anchor::kBottomLeft, {24, 28}, {220, 80}),
                                     Text("hud.tutorial"), "school", Role::Second),
        .ExitTutorial = theme::AddRoundButton(canvas, "ExitTutorial", spot::kPause, "close", Role::Quiet,
                                              Text("hud.exit_tutorial")),
        .GasAccText = gasPedal.Word,
        .GasAccImg = gasPedal.Picture,
        .GetoOutButtonAnimator = AddDance(getOutButton.GetNode()),
        .MyRadioImageAnimator = AddRadioPicture(canvas),
        .SpeedBoard = BuildSpeedDial(dial, spot::kDial),
        .TotalDistanceObj = distance,
        .TotalDistanceText = AddDistance(distance, "road-variant"),
        .LeagueTotalDistanceObj = leagueDistance,
        .LeagueTotalDistanceText = AddDistance(leagueDistance, "trophy"),
        .MyLeagueAlert = BuildLeagueAlert(canvas),
        .MyFanni = BuildGamePlayRepairPage(repair, Inside(anchor::kLeft, {24, 10}, GamePlayRepairPage::kSize)),
        .MyCloudMessage = BuildCloudMessage(canvas),
        .CloudObj = AddParcelCloud(canvas),
        .MyMirror = mirror,
        .MirrorObject = mirror.GetNode(),
        .MyAvatar = BuildAvatar(canvas, Inside(anchor::kTopRight, {116, 12}, kAvatarSize)),
        .VersionLayer = versionLayer,
        .BrakeTutorial = brake,
        .StartAccTutorial = gas,
        .HandBrakeTutorial = wheelie,
        .HandBrakeFreeTutorial = freeWheelie,
        .GetOutDriverTutorial = getOut,
        .GetInDriverTutorial = getIn,
        .RepairTutorial = repair,
        .HornTutorial = horn,
        .PauseButtonTutorial = holder("PauseButtonTutorial"),
        .KilometerBoardObj = dial,
        .TutorialBlackPage = blackPage,
    });
}

}  // namespace game
