/*
 * Builds the whole tyre scene and joins its parts. The street and its camera come first, then the
 * hub with studs and nuts, the two wheels and the tools, and these are handed to the game as one
 * set of references. The height of the hub links the jack to the taxi: cranking raises a lift
 * event, and its listener moves hub, body and jack together. The display listens to the game's
 * steps and turns them into advice, ticks, sounds and the closing page, so it has to be joined
 * before the game starts.
 */
#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/kit/kit.h"
#include "art/people/figure.h"
#include "art/props/tyre_tools.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/touch/input_manager.h"
#include "foundation/ui/widgets/celebration.h"
#include "minigames/flat_tire/camera_manager.h"
#include "minigames/flat_tire/flat_tire.h"
#include "minigames/flat_tire/hints.h"
#include "minigames/flat_tire/jack.h"
#include "minigames/flat_tire/nuts.h"
#include "minigames/flat_tire/tyres.h"

namespace game {
namespace {

using engine::Clip;
using Step = FlatTire::MiniGameState;

// The hub stands over the origin, and the taxi along +z from it.
constexpr float kCarScale = 0.887f;  ///< Makes the taxi's wheels as large as the loose ones.
// Where the hub stands at full lift, whichever wheel is on it.
constexpr float kRaisedHubY = 0.36f;
constexpr Vec3 kJackPlace{0.06f, 0, 0.62f};

FlatTyreCameraManager& AddStreet(Node& root) {
    for (int i = 0; i < 4; ++i) {
        art::BuildStreetTile(root.AddChild("Tile", {5, 0, art::kTileLength * static_cast<float>(i) - 22}), i);
    }
    // The box is 2 thick and centred 1 below the origin, so its top is the street at height 0.
    root.AddChild("Ground").Add<Collider>(Vec3(40, 2, 40), Vec3(0, -1, 0)).Solid = true;

    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.Near = 0.1f;
    camera.NarrowestAspect = 16.0f / 9;
    art::DressScene(root, camera);
    // The street's own sun stands behind the taxi, and would leave the work in the shade.
    camera.Air.SunDirection.x *= -1;
    // Lets a pose be written as an eye and a point to look at, and works out the turn.
    const auto pose = [](Vec3 eye, Vec3 target, float fieldOfView) -> FlatTyreCameraManager::CamPos {
        return {eye, engine::LookRotation(target - eye), fieldOfView};
    };
    // The order is a contract with the camera table of the game, which names poses by index: 0 for
    // the opening, 1 for fetching the jack, 2 for cranking, 3 for the wheel and 4 for the end. A
    // new pose belongs at the back.
    return root.Add<FlatTyreCameraManager>(
        camera,
        std::vector{pose({3, 1.5f, -3.2f}, {-0.5f, 0.8f, 0.9f}, 42), pose({3.3f, 0.9f, 0.2f}, {0, 0.8f, 0.2f}, 42),
                    pose({2.1f, 0.45f, 0.5f}, {0, 0.3f, 0.5f}, 34), pose({2.5f, 0.55f, 0}, {0, 0.36f, 0}, 30),
                    pose({4.2f, 1.5f, -2.8f}, {-0.4f, 0.95f, 1.1f}, 42)});
}

/// Gives what sets the height of the hub, which the taxi's body follows on its springs.
std::function<void(float)> AddTaxi(Node& root, Node& hub) {
    Node& taxi = root.AddChild("Taxi", {-0.64f, 0, 0.99f});
    taxi.SetLocalScale(kCarScale);
    const art::Car car = art::BuildCar(taxi, ObstacleCarType::Pride);
    art::Repaint(car, ObstacleCarType::Pride, 1);
    // The returned function sets the body's place and tilt itself, and a running animator could
    // write over them.
    car.BodyAnimator.SetEnabled(false);
    car.Renderer.Bones.back()->SetActive(false);  // Its own rear right wheel.

    // Both nodes are held by reference and must live as long as the function, which the jack's
    // listener keeps.
    return [&hub, &shell = *car.Renderer.Bones.front()](float height) {
        // Measured from the height of a sound tyre, where the body is level, and divided by the
        // scale because the shell moves in the taxi's own units. A hub 0.0887 higher gives a rise
        // of 0.1: the shell goes up 0.04 and tilts by 1.5 and 2.4 degrees. On a flat, the rise is
        // negative and the body sags.
        const float rise = (height - art::kTyreRadius) / kCarScale;
        hub.SetY(height);
        shell.SetLocalPosition({0, 0.4f * rise, 0});
        shell.SetLocalEuler({15 * rise, 0, 24 * rise});
    };
}

/// A glowing frame that says "here", seen from +x.
Node& AddMarker(Node& parent, Vec3 position, Vec2 size) {
    Node& marker = parent.AddChild("Marker", position);
    // The glow is a child of its own, so its turn and pulse leave the marker's node as it was
    // placed.
    Node& glow = marker.AddChild("Glow");
    glow.SetLocalEuler({0, -90, 0});
    glow.Add<engine::Sprite>("flat_tire/marker", size);
    engine::AddPulse(glow);
    return marker;
}

engine::RigidBody& MakeLoose(Node& node, Vec3 size, Vec3 centre = Vec3(0)) {
    node.Add<Collider>(size, centre);
    auto& body = node.Add<engine::RigidBody>();
    body.AngularDamping = 1;  // It lands upright, ready to be taken again.
    // Starts hidden. The game switches the carried jack on after the opening, and the new wheel
    // once the flat one is put away.
    node.SetActive(false);
    return body;
}

FlatTyreMiniGame& AddJackInPlace(Node& root, std::function<void(float)> setHubHeight, const NewTire& spare) {
    Node& node = root.AddChild("Jack", kJackPlace);
    auto& model = node.AddChild("Model").Add<art::Jack>();
    auto& pad = node.AddChild("CrankRing", {0, 0.17f, 0}).Add<JackTouchPad>();
    auto& jack =
        node.Add<FlatTyreMiniGame>(pad, model.GetNode(), model.Crank, AddMarker(node, {0.1f, 0.13f, 0}, {0.42f, 0.3f}));
    // Lets the taxi sag from the start, before the first lift event arrives.
    setHubHeight(art::kFlatHeight);
    jack.OnLift.Subscribe(jack, [&model, &spare, setHubHeight](float lift) {
        // The low end depends on the wheel: the flat height on the way up, the full radius once
        // the spare is on. At a lift of 1 both give the raised height, so changing the wheel at
        // the top causes no jump.
        const float height = engine::Lerp(spare.IsOnHub() ? art::kTyreRadius : art::kFlatHeight, kRaisedHubY, lift);
        setHubHeight(height);
        // The jack stands at 0.19 while the hub is at its flat height, and follows three quarters
        // of the hub's way. A hub 0.1 higher sets it to 0.265.
        model.SetHeight(0.19f + 0.75f * (height - art::kFlatHeight));
    });
    return jack;
}

Ghoti& AddTin(Node& root) {
    Node& tin = root.AddChild("Tin");
    Node& model = tin.AddChild("Model");
    art::BuildNutTin(model);
    auto& rattle = model.Add<Animator>();
    rattle.AddState("Still");
    // The shake ends in the pose it began with, so the tin can stay in this state and still look
    // at rest.
    rattle.AddState("Shake",
                    Clip::Once(0.3f).Turn(model, {{0, {}}, {0.08f, {12, 0, 0}}, {0.2f, {-12, 0, 0}}, {0.3f, {}}}));
    // Leaving from any state lets a new trigger shake the tin again.
    rattle.AddTransition(Animator::kAnyState, "Shake").OnTrigger("Shake");
    return tin.Add<Ghoti>(Vec3(0.3f, 0, -0.68f), Vec3(0.3f, 0, -6), rattle);
}

TutFinger& AddFinger(Node& canvas) {
    // The rect has no size and stands for the point shown; the hand is set off from it, so moving
    // the rect moves the fingertip's target and not the picture's centre.
    Node& finger = AddRect(canvas, "Finger", At({0, 0}, {0, 0}));
    finger.SetActive(false);
    return finger.Add<TutFinger>(AddPicture(finger, "Hand", At({14, -42}, {130, 130}), "flat_tire/finger_up"));
}

JackHint& AddJackHint(Node& root) {
    Node& hint = root.AddChild("Jack hint", kJackPlace + Vec3(0.25f, 0.2f, 0));
    hint.SetLocalEuler({0, -90, 0});
    hint.SetActive(false);
    Node& arrow = hint.AddChild("Arrow");
    arrow.Add<engine::Sprite>("flat_tire/turn", Vec2(0.42f));
    auto& animator = hint.Add<Animator>();
    // One picture serves both ways. The sign mirrors it and reverses its turn: Right goes to -360
    // degrees, Left to 360. The turn is linear, so the loop shows no pause where it starts over.
    for (const auto& [way, sign] : {std::pair{"Right", 1.0f}, std::pair{"Left", -1.0f}}) {
        animator.AddState(way, Clip::Loop(1.6f)
                                   .Stretch(arrow, {{0, {sign, 1, 1}}})
                                   .Turn(arrow, {{0, {}}, {1.6f, {0, 0, -360 * sign}, engine::Ease::Linear}}));
        // The state and the switch that leads to it share one name, which the hint must set.
        animator.AddTransition(Animator::kAnyState, way).When(way, true);
    }
    return hint.Add<JackHint>(animator);
}

void AddStepList(Node& canvas, FlatTire& game) {
    const std::vector<std::string> names = TextList("flat_tire.list");
    Node& drawer = theme::AddPanel(canvas, "Steps", Inside(anchor::kTopRight, {20, 116}, {300, 410}));
    // The number of rows comes from the text list, so its entries must keep the order of the
    // steps. Rows are 52 apart, the first 22 from the top.
    for (int i = 0; i < std::ssize(names); ++i) {
        Node& row = AddRect(drawer, "Step", TopBand(52, 22 + 52.0f * static_cast<float>(i), 22));
        theme::AddText(row, "Name", Fill(0, 0, 50, 0), names[i], theme::Right(theme::Sized(theme::kBody, 24)));
        Node& tick =
            theme::AddIcon(row, "Done", Inside(anchor::kRight, {0, 0}, {36, 36}), "check", theme::kLime).GetNode();
        tick.SetActive(false);
        // Row i stands for step i + 1, since Start has no row, and is ticked once that step is
        // over. Row 0 is PickUpJack, number 1, so its tick appears at UseJack, number 2.
        game.OnStep.Subscribe(tick, [&tick, i](Step step) { tick.SetActive(ToInt(step) > i + 1); });
    }
    auto& box = drawer.Add<FlatTyreBox>(engine::AddShowMotion(drawer, {.SlideFrom = {320, 0}}));
    theme::AddRoundButton(canvas, "OpenBox", Inside(anchor::kTopRight, {20, 20}, theme::kRoundSize), "playlist-check")
        .OnClick.Subscribe(box, &FlatTyreBox::OpenBox);
}

void AddDisplay(Node& canvas, FlatTire& game, Animator& owner) {
    Node& banner = theme::AddPlate(canvas, "Banner", Inside(anchor::kTop, {0, 26}, {960, 72}));
    Label& advice = theme::AddText(banner, "Advice", Fill(24, 0, 24, 0), {});
    AddStepList(canvas, game);

    Node& done = theme::AddPanel(canvas, "WellDone", Inside(anchor::kRight, {50, -40}, {440, 380}));
    theme::AddHeading(done, Inside(anchor::kTop, {0, -38}, {340, 76}), Text("flat_tire.done"), "thumb-up",
                      theme::Role::Success);
    theme::AddText(done, "Thanks", Fill(30, 60, 30, 130), Text("flat_tire.thanks"), theme::kParagraph);
    theme::AddButton(done, "Menu", Inside(anchor::kBottom, {0, 32}, theme::kButtonSize), Text("flat_tire.menu"), "home")
        .OnClick.Subscribe(done, [] { SceneLoader::Instance().Load(Scenes::Menu); });
    Confetti& confetti = AddConfetti(canvas);
    Animator& page = engine::AddShowMotion(done, {.Pops = &done, .OnShown = [&confetti] { confetti.Burst(); }});

    // Handles each step, the opening one too, so the banner, the sounds and the owner follow the
    // game without being called by it.
    game.OnStep.Subscribe(game, [&](Step step) {
        // These sounds mark a step the player has finished. PickUpJack is left out because it
        // follows the opening by time alone.
        if (step > Step::PickUpJack)
            engine::PlaySound(step == Step::EndMiniGame ? "effects/reward" : "effects/success");
        if (step == Step::Start) engine::PlaySound("effects/air_leak");
        banner.SetActive(step != Step::EndMiniGame);
        owner.SetBool("Cheer", step == Step::EndMiniGame);
        if (step != Step::EndMiniGame) {
            // The text's key is built from the step's name, so renaming a step means renaming its
            // advice as well.
            advice.SetText(Text("flat_tire.advice." + NameOf(step)));
        } else {
            // The camera's last way, from pose 2 to pose 4, is about 4.05 units, or 1.42 seconds
            // at 0.35 for each. The page therefore opens about when the camera arrives, after the
            // owner has begun to cheer.
            game.After(1.4f, [&page] { page.SetBool("Show", true); });
        }
    });
}

}  // namespace

FlatTire& BuildFlatTire(Node& root) {
    root.Add<InputManager>();
    FlatTyreCameraManager& camera = AddStreet(root);

    Node& hub = root.AddChild("Hub");
    art::BuildHub(hub);
    std::array<FlatTyreScrew*, 4> screws;
    std::array<FlatTureNut*, 4> nuts;
    for (int i = 0; i < 4; ++i) {
        // Studs are children of the hub and rise with it. The nuts belong to the root, because
        // they also travel to and from the tin, and each is given the stud of its own index.
        screws[i] = &hub.AddChild("Stud" + std::to_string(i), art::StudPlace(i)).Add<FlatTyreScrew>();
        Node& nut = root.AddChild("Nut" + std::to_string(i));
        Node& model = nut.AddChild("Model");
        art::BuildNut(model);
        nuts[i] = &nut.Add<FlatTureNut>(model, *screws[i]);
    }

    // Hangs on the hub, so the jack lifts it with the studs.
    Node& flat = hub.AddChild("FlatTyre");
    // Its centre is one radius above the ground, so the wheel stands on the street.
    Node& spare = root.AddChild("NewTyre", {0.3f, art::kTyreRadius, -0.72f});
    art::BuildTyre(spare, true);
    auto& newTire = spare.Add<NewTire>(MakeLoose(spare, {0.2f, Vec2(2 * art::kTyreRadius)}));
    // The flat wheel is put away at the spot where the spare will then appear. The marker stays
    // hidden until the nuts are off.
    Node& putAway = AddMarker(root, {0.3f, 0.28f, -0.72f}, Vec2(0.56f));
    putAway.Name = "PutAway";
    putAway.SetActive(false);

    Node& carried = root.AddChild("CarriedJack", {0.45f, 0, -0.75f});
    carried.Add<art::Jack>();
    Node& wrench = root.AddChild("Wrench", {0.2f, 0.6f, -0.8f});
    // The tilt of 20 degrees is on the handle, which leaves the wrench's own node unturned.
    Node& handle = wrench.AddChild("Handle");
    handle.SetLocalEuler({20, 0, 0});
    art::BuildWrench(handle);
    wrench.SetActive(false);

    const art::Figure owner = art::BuildPassenger(root.AddChild("Owner", {-1.0f, 0, -1.3f}), PassengerType::Pirmard_m);
    owner.Root.SetLocalEuler({0, 80, 0});

    Node& canvas = AddCanvas(root, "Display");
    // The initialisers run from top to bottom. The jack's line builds the taxi on the way, passes
    // its height function on and moves the hub at once; it also needs the spare, which is why that
    // wheel is made earlier.
    auto& game = root.Add<FlatTire>(FlatTire::Things{
        .MyCameraManager = camera,
        .MyFinger = AddFinger(canvas),
        .MyJackHint = AddJackHint(root),
        .MyJackFake = carried.Add<FlatTyreJackModel>(MakeLoose(carried, {0.13f, 0.14f, 0.36f}, {0, 0.07f, 0})),
        .MyJack = AddJackInPlace(root, AddTaxi(root, hub), newTire),
        .MyWrench = wrench.Add<FlatTyreWrench>(handle),
        .MyGhoti = AddTin(root),
        .MyNuts = nuts,
        .MyScrews = screws,
        .FlatTireBad = flat.Add<FlatTireObejct>(art::BuildTyre(flat, false)),
        .MyNewTire = newTire,
        .MyLent = hub,
        .FlatTyrePos = putAway,
    });
    // Joined before the game's Start runs, or the first step would pass with no advice and no
    // sound of leaking air.
    AddDisplay(canvas, game, owner.Motion);
    return game;
}

}  // namespace game
