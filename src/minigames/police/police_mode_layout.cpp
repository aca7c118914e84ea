/*
 * Adds the police ride to a match that is already built, and does nothing when the match is not a
 * police game. Small builders each make one piece, such as the aiming mark, the scan plate or the
 * siren, and return only the handles that are changed during play. These are gathered into the
 * parts of one PoliceModeSystem, which runs the mode. The catalogue has to come first, because the
 * dress, the gun on the bars and the system's constructor all read the stored choices. The fire
 * button is connected last, once there is a system to receive it.
 */
#include "art/bikes/bike.h"
#include "art/bikes/patrol.h"
#include "art/props/police.h"
#include "engine/animation/animator.h"
#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/bike/car_controler.h"
#include "match/bike/car_model.h"
#include "match/camera/camera_system.h"
#include "match/hud/game_play_hud.h"
#include "minigames/police/police_mode_system.h"
#include "minigames/police/police_widgets.h"
#include "minigames/police/stolled_car.h"
#include "road/environment_manager.h"

namespace game {
namespace {

using engine::Clip;

// The two icons lie over each other and the animator shows one at a time, so each state has to
// scale the other icon to 0. A new state that left this out could show both.
PoliceShootTarget& AddAimingMark(Node& canvas, const Camera& camera) {
    Node& mark = AddRect(canvas, "AimingMark", At({0, 0}, {150, 150}));
    Node& seeking = theme::AddIcon(mark, "Seeking", Fill(), "crosshairs", theme::kYellow).GetNode();
    Node& locked = theme::AddIcon(mark, "Locked", Fill(), "crosshairs-gps", theme::kRed).GetNode();
    auto& motion = mark.Add<Animator>();
    // The size returns to 1 and the turn ends on a full circle, so there is no jump where the loop
    // begins again.
    motion.AddState("Seeking", Clip::Loop(1.2f)
                                   .Scale(seeking, {{0, 1}, {0.6f, 0.8f}, {1.2f, 1}})
                                   .Turn(seeking, {{0, Vec3(0)}, {1.2f, {0, 0, -360}}})
                                   .Scale(locked, {{0, 0}}));
    motion.AddState("Locked",
                    Clip::Loop(0.5f).Scale(locked, {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}}).Scale(seeking, {{0, 0}}));
    motion.AddState("Hit", Clip::Once(0.18f).Scale(locked, {{0, 1.5f}, {0.18f, 1}}).Scale(seeking, {{0, 0}}));
    motion.AddTransition("Seeking", "Locked").When("Locked", true);
    motion.AddTransition("Locked", "Seeking").When("Locked", false);
    // A hit can be shown only from Locked, and it goes back there after 0.18 s. If the lock is
    // lost during a hit, the mark passes through Locked on its way to Seeking.
    motion.AddTransition("Locked", "Hit").OnTrigger("Hit");
    motion.AddTransition("Hit", "Locked").AtEnd();
    // The component sits on the canvas and not on the mark, so hiding the mark does not switch the
    // component off.
    return canvas.Add<PoliceShootTarget>(camera, mark.Get<Rect>(), motion);
}

// The result and the reason start empty, since the verdict is known only when a scan ends. The
// list of reasons is handed over here.
PoliceAnalyseResult& AddVerdict(Node& canvas) {
    Node& notice = theme::AddPanel(canvas, "Verdict", At(anchor::kTop, {0, -250}, {470, 150}));
    Image& stamp = theme::AddIcon(notice, "Stamp", Inside(anchor::kRight, {22, 0}, {96, 96}), "alert-octagon");
    Label& result =
        theme::AddText(notice, "Result", Fill(24, 12, 136, 72), {}, theme::Right(theme::Sized(theme::kTitle, 44)));
    Label& reason = theme::AddText(notice, "Reason", Fill(24, 84, 136, 14), {}, theme::Right(theme::kBody));
    Animator& motion = engine::AddShowMotion(notice, {.Pops = &notice});
    return canvas.Add<PoliceAnalyseResult>(PoliceAnalyseResult::Parts{motion, result, reason, stamp},
                                           TextList("police.play.reasons"));
}

// Base is the whole plate, so switching it off hides the bar and the percentage too.
struct Scan {
    Node& Base;
    Slider& Bar;
    Label& Percent;
};

Scan AddScan(Node& canvas) {
    Node& plate = theme::AddPlate(canvas, "Scan", At(anchor::kTop, {0, -250}, {440, 104}), 28);
    theme::AddIconText(plate, "Title", At(anchor::kTop, {0, -30}, {400, 40}), Text("police.play.scanning"), "radar");
    Slider& bar = theme::AddBar(plate, "Bar", Inside(anchor::kBottomRight, {24, 22}, {300, 24}), theme::kYellow);
    Label& percent =
        theme::AddText(plate, "Percent", Inside(anchor::kBottomLeft, {20, 12}, {80, 44}), {}, theme::kNumber);
    return {plate, bar, percent};
}

Label& AddScore(Node& canvas) {
    Node& plate = theme::AddPlate(canvas, "Score", At(anchor::kTop, {0, -52}, {300, 64}));
    theme::AddIcon(plate, "Icon", Inside(anchor::kRight, {18, 0}, {40, 40}), "security", theme::kYellow);
    theme::AddText(plate, "Caption", Inside(anchor::kRight, {66, 0}, {90, 44}), Text("police.play.score"),
                   theme::Right(theme::kCaption));
    return theme::AddText(plate, "Points", Fill(20, 0, 160, 0), {}, theme::kNumber);
}

// ShowHint hides the plate through the label's parent, so the label has to stay a direct child of
// the plate.
Label& AddHint(Node& canvas) {
    Node& plate = theme::AddPlate(canvas, "Hint", At(anchor::kTop, {0, -128}, {520, 58}));
    return theme::AddText(plate, "Text", Fill(20, 0, 20, 0), {}, theme::kOverScene);
}

struct HealthBar {
    Node& Root;
    Slider& Bar;
};

// The position here is only a start: UpdateHealthBar moves the root above the suspect on each
// frame that shows it, and the ground and the bar go with it.
HealthBar AddHealthBar(Node& canvas) {
    Node& root = AddRect(canvas, "SuspectHealth", At({0, 0}, {170, 30}));
    theme::AddPlate(root, "Ground", Fill(-6), 16);
    return {root, theme::AddBar(root, "Bar", Fill(), theme::kGreen)};
}

Image& AddReloadRing(Button& fire) {
    Image& ring = theme::AddRing(fire.GetNode(), "Reload", Fill(-7, -10, -7, -4), theme::kYellow, 7);
    ring.GetNode().Parent()->SetSiblingIndex(2);  // Over the shadow and the lip, under the face.
    // A full ring stands for a loaded gun. UpdateGun empties it at a shot and fills it again over
    // the reload time.
    ring.SetFill(1);
    return ring;
}

// The horn has to be a theme::PushButton, as a failed cast to a reference throws std::bad_cast,
// and its face needs a child called "Word". The system writes the siren's caption there.
Label& HornWord(Button& horn) { return dynamic_cast<theme::PushButton&>(horn).Face().FindChild("Word")->Get<Label>(); }

/// The chosen gun, clamped to the bars beside the right grip with its muzzle forwards, so that it leans and falls with
/// the bike.
art::MuzzleFlash MountGun(const art::Bike& bike, art::GunModel model) {
    constexpr Vec3 kBesideGrip{0.09f, 0.07f, 0.04f};
    // The grip's position is brought into the body's space before the offset is added, so the gun
    // sits the same way beside the grip however the bike is turned or leaning.
    Node& gun = bike.Body.AddChild("Gun", bike.Body.ToLocal(bike.RightGrip.Position()) + kBesideGrip);
    art::BuildGun(gun, model);
    return art::BuildMuzzleFlash(gun.AddChild("Muzzle", {0, 0.02f, art::MuzzleZ(model)}));
}

AudioSource& AddSiren(Node& root) {
    auto& siren = root.AddChild("Siren").Add<AudioSource>("effects/police_siren");
    // The wail repeats until OnHornClick or a crash stops it.
    siren.Loop = true;
    return siren;
}

}  // namespace

void BuildPoliceMode(Node& root, CoreManager& match, GamePlayHUD& hud) {
    if (!MainManager::Instance().IsPoliceGame) return;
    const PoliceDataBase& catalogue = root.AddChild("PoliceDataBase").Add<PoliceDataBase>();
    const art::PatrolDress dress =
        art::DressAsPatrol(match.MyCarController.GetCarModel().Parts, catalogue.ChosenCar().Style);
    const Camera& camera = match.MyCameraSystem.GameMainCamera;

    // The speed is passed as a function, so the suspect can ask for the bike's present value and
    // is not tied to the one at build time. It refers to the controller, which must outlive the
    // suspect.
    auto& suspect = root.AddChild("Suspect").Add<StolledCar>(
        match.MyEnvironmentManager.MyLineManager, [&bike = match.MyCarController] { return bike.MaxSpeed(); });

    Node& canvas = AddCanvas(root, "Patrol", theme::order::kScene);
    const HealthBar health = AddHealthBar(canvas);
    const Scan scan = AddScan(canvas);
    // Initialisers in braces run in the order written, so the mark, the verdict, the score and the
    // hint join the canvas in that order, after the health bar and the scan plate.
    auto& patrol = canvas.Add<PoliceModeSystem>(
        match, PoliceModeSystem::Parts{
                   .TargetSystem = AddAimingMark(canvas, camera),
                   .MyStolledCar = suspect,
                   .PoliceAnalyseResultPage = AddVerdict(canvas),
                   .MyCamera = camera,
                   .PoliceUI = canvas,
                   .GunReloadImage = AddReloadRing(hud.PoliceShootButton),
                   .HealthBarObj = health.Root,
                   .HealthBar = health.Bar,
                   .AnalyseBaseObj = scan.Base,
                   .AnalyseBarImage = scan.Bar,
                   .AnalyseText = scan.Percent,
                   .ScoreText = AddScore(canvas),
                   .HintText = AddHint(canvas),
                   .HornText = HornWord(hud.HornButton),
                   .GunShot = canvas.AddChild("GunShot").Add<AudioSource>(),
                   .Muzzle = MountGun(match.MyCarController.GetCarModel().Parts, catalogue.ChosenGun().Model),
                   .SirenSfx = AddSiren(canvas),
                   .SirenEffect = &dress.Beacons,
               });
    Button& fire = hud.PoliceShootButton;
    fire.OnDown.Subscribe(patrol, &PoliceModeSystem::OnShootClickDown);
    fire.OnUp.Subscribe(patrol, &PoliceModeSystem::OnShootClickUp);
    // A press can end by being cancelled and not released. Both lead to the same handler, so the
    // gun does not go on firing as if the button were still held.
    fire.OnCancel.Subscribe(patrol, &PoliceModeSystem::OnShootClickUp);
}

}  // namespace game
