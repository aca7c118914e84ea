/*
 * Builds two scenes for trying things by hand. Small helpers make the read-outs, buttons and
 * bodies first, then the components that hold references to them. The button callbacks refer to
 * components, which live in the scene tree and so outlast the helper that made them. From then on
 * the components' own updates read the keys and write the results.
 */
#include "devtools/checks/check_scenes.h"

#include "art/bikes/bike.h"
#include "art/kit/kit.h"
#include "art/people/figure.h"
#include "art/people/riding.h"
#include "art/pictures.h"
#include "devtools/bench.h"
#include "devtools/checks/motion_checks.h"
#include "devtools/checks/screen_checks.h"
#include "devtools/checks/service_checks.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"
#include "road/objects/obstacle.h"
#include "road/spawner/pool.h"

namespace game {
namespace {

void AddVideoChecks(BenchPanel panel) {
    panel.AddNote("The video service");
    Label &available = panel.AddReadout("Available"), &result = panel.AddReadout("Result");
    // The rows appear in the order the read-outs are made, but the constructor takes the result
    // first.
    auto& controller = panel.Root.Add<SceneController>(result, available);
    panel.AddButton("Check", [&controller] { controller.CheckButton_Click(); });
    panel.AddButton("Show", [&controller] { controller.ShowButton_Click(); });

    Label &availability = panel.AddReadout("Availability"), &log = panel.AddReadout("Log");
    auto& test = panel.Root.Add<AdTest>(log, availability, panel.AddReadout("Focus", 3));
    panel.AddButton("ShowAd", [&test] { test.ShowAd(); });
    panel.AddButton("Clear", [&test] { test.Clear(); });
}

void AddKeyChecks(BenchPanel panel) {
    panel.AddNote("With --debug: the frame rate, and the keys below");
    Label& rate = panel.AddReadout("Fps");
    // Fps sits on the read-out's own node, since outside a debug run it switches its node off and
    // would take a larger one with it.
    rate.GetNode().Add<Fps>(rate);
    panel.AddNote("The screen's width");
    panel.Root.Add<TestPixel>(panel.AddReadout("Width"));

    panel.AddNote("Space: the device's time and the service's");
    Label& local = panel.AddReadout("LocalTime");
    panel.Root.Add<TimeTest>(panel.AddReadout("ServerTime"), local);
    panel.AddNote("U V T H K: a Persian word");
    panel.Root.Add<KeyboardTypeTest>(panel.AddReadout("Typed"));

    panel.AddNote("Q W E R: queue a spoken line. T: cut in");
    const auto line = [](const std::string& name) { return AudioManager::AudioPart::Named("voices/rider0/" + name); };
    panel.Root.Add<AudioManager>();
    // The place in the array picks the key: Q, W, E, R, then T. The fifth line is the one that
    // cuts in, so the order matters.
    panel.Root.Add<audioTest>(
        std::array{line("greeting"), line("bumbing"), line("jump"), line("geda"), line("accident")});

    std::vector<std::string> bikes;
    for (const CarType type : AllOf<CarType>()) bikes.push_back(art::BikePortrait(type));
    // The first portrait is on show from the start, which fits the component's starting index of
    // 0: its first change goes to the second.
    panel.Root.Add<MoviePlayBackTest>(AddPicture(panel.Root, "Movie", panel.NextRow(240), bikes.front()), bikes);
}

ControlCarTest& AddKeyboardBike(Node& root) {
    Node& node = root.AddChild("Bike", {-1, 0, -2});
    const art::Bike bike = art::BuildBike(node, CarType::Honda);
    art::SeatRider(art::BuildRider(node.AddChild("Rider"), 0), bike);
    bike.BodyAnimator.SetInteger("State", 2);
    return node.Add<ControlCarTest>(bike.BodyAnimator, std::vector{&bike.FrontWheel, &bike.RearWheel});
}

void AddLooseBox(Node& root) {
    Node& box = root.AddChild("Box", {2, 0.5f, 0});
    art::AddModel(box, "bench/box", [] { return art::Box(Vec3(1), 0.06f).Colored(art::kCardboard); });
    box.Add<Collider>(Vec3(1));
    auto& body = box.Add<engine::RigidBody>();
    // Forces do not move a kinematic body, so the push from rigidbodytest needs this off.
    body.SetKinematic(false);
    box.Add<rigidbodytest>(body, 350);
}

void AddRays(Node& root) {
    Node& turntable = root.AddChild("Turntable", {0, 0, 6});
    // Half a degree a step, at 60 steps a second, makes 30 degrees a second and a full turn in 12
    // seconds.
    turntable.Add<rotationScript>(0.5f);
    std::array<Node*, 3> poses{&turntable.AddChild("First", {4, 3, 0}), &turntable.AddChild("Second", {-2, 0.3f, 0}),
                               &turntable.AddChild("Third", {0, 0.3f, 2})};
    for (Node* pose : poses) art::AddModel(*pose, "bench/marker", [] { return art::Ball(0.2f).Colored(art::kGold); });
    turntable.Add<TestScript231>(poses);
}

}  // namespace

void BuildTestServicesScene(Node& root) {
    Node& canvas = AddCanvas(root, "Display");
    theme::AddWallpaper(canvas);
    // The two panels share a canvas, but each counts its own used height, so both columns start at
    // the top.
    AddVideoChecks({canvas, anchor::kLeft, 560});
    AddKeyChecks({canvas, anchor::kRight, 680});
}

void BuildTestMotionScene(Node& root) {
    AddBenchFloor(root, {1, 6, -13}, {-2, 1, 2});
    ControlCarTest& bike = AddKeyboardBike(root);
    AddLooseBox(root);
    AddRays(root);
    const ObjectTemplate cone = [](Node& node) -> Obstacle& { return BuildObstacle(node, ObstacleType::Cone); };
    root.Add<TestScript>(root.AddChild("Cones").Add<Pool>(std::vector{cone}, 3));

    BenchPanel panel(AddCanvas(root, "Display"), anchor::kLeft, 360);
    for (const char* note :
         {"With --debug:", "Space: drive; toss the box", "Alt: let the brake go", "A: place a cone"}) {
        panel.AddNote(note);
    }
    // The button writes the state directly, so braking can begin from whatever state the bike is
    // in. ControlCarTest has no key for it.
    panel.AddButton("Brake", [&bike] { bike.CurrentCarState = CarStatea::Braking; });
    panel.AddButton("FixRenderers", [&bike] { bike.FixRenderers(); });
}

}  // namespace game
