/*
 * Builds one scene for trying the scene-editing aids and one for the teaser. In the first, a
 * helper adds some props together with the aid that works on them, and three of the four helpers
 * put buttons on a shared panel. The second lays out a street, a camera move, a hidden cast and
 * music, then hands the cast, its animators, the camera's animator and the music to a
 * TeaserScript.
 */
#include "devtools/editor/editor_scenes.h"

#include <fmt/format.h>

#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/kit/kit.h"
#include "art/people/figure.h"
#include "art/pictures.h"
#include "devtools/bench.h"
#include "devtools/editor/car_creator_scene.h"
#include "devtools/editor/scene_aids.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "foundation/data/data_base.h"
#include "foundation/data/road_kinds.h"

namespace game {
namespace {

using namespace art;
using engine::Clip;

Node& AddPart(Node& parent, const std::string& name, Vec3 position, const Shape& shape) {
    Node& part = parent.AddChild(name, position);
    part.Add<MeshRenderer>(engine::MakeMesh(shape.Data));
    return part;
}

void AddAssembler(Node& root, BenchPanel& panel) {
    Node& parts = root.AddChild("Parts", {-1, 0, 0});
    // The cylinder is shifted by half its length so that its middle lies at the node, then turned
    // to lie along x. Its radius of 0.35 is also the height of the wheel nodes, so the wheels
    // reach down to y = 0.
    const Shape wheel = Cylinder(0.35f, 0.25f, 12).Colored(kRubber).At({0, -0.125f, 0}).Turned({0, 0, 90});
    AddPart(parts, "w_r_f", {0.8f, 0.35f, 1}, wheel);
    AddPart(parts, "w_r_b", {0.8f, 0.35f, -1}, wheel);
    AddPart(parts, "w_l_f", {-0.8f, 0.35f, 1}, wheel);
    AddPart(parts, "w_l_b", {-0.8f, 0.35f, -1}, wheel);
    // The body hangs above the wheels until it is assembled.
    Node& body =
        AddPart(parts, "shell", {0, 1.5f, 0}, Block({1.5f, 0.6f, 3.2f}, 0.1f).Colored(kBlue).At({0, 0.35f, 0}));
    AddPart(parts, "bf", {0, 1.95f, 1.65f}, Box({1.6f, 0.2f, 0.2f}).Colored(kChrome));
    AddPart(parts, "bb", {0, 1.95f, -1.65f}, Box({1.6f, 0.2f, 0.2f}).Colored(kChrome));
    // The name cab fits none of Search's rules, so this part reaches the body through
    // InBodyThings.
    Node& cab =
        AddPart(parts, "cab", {0, 2.45f, 0.2f}, Block({1.4f, 0.55f, 1.5f}).Tapered({0.85f, 0.7f}).Colored(kGlass));

    // Makes the template for one state. The inner function runs later, inside Make, so it keeps
    // its own copy of `height`. The body rises by that much in 0.1 s and comes back in the next
    // 0.1 s.
    const auto shaking = [&body](float height) -> CarCreatorScene::Template {
        return {
            DataBase::Instance().Car.front().Driving, [&body, height](Animator& animator) {
                animator.AddState("Idle", Clip::Loop(0.2f).Move(body, {{0, {}}, {0.1f, {0, height, 0}}, {0.2f, {}}}));
            }};
    };
    auto& creator = parts.Add<CarCreatorScene>(parts, body, std::array{shaking(0.01f), shaking(0.03f), shaking(0.06f)});
    creator.InBodyThings = {&cab};
    Label& made = panel.AddReadout("Made");
    panel.AddButton("Assemble", [&creator, &made] {
        // The read-out's text doubles as the mark that the parts are used up: a second press would
        // build from parts that already belong to a vehicle.
        if (!made.Text().empty()) return;
        creator.Search();
        const CarCreatorScene::Vehicle vehicle = creator.Make();
        made.SetText(fmt::format("{}, {} parts", vehicle.Root.Name, vehicle.Renderers.size()));
    });
}

void AddPoseCopier(Node& root, BenchPanel& panel) {
    const Figure model = BuildRider(root.AddChild("Model", {2, 0, -2}), 0);
    const Figure copy = BuildRider(root.AddChild("Copy", {3.5f, 0, -2}), 1);
    for (const Figure* figure : {&model, &copy}) figure->Root.SetLocalEuler({0, 180, 0});
    model.Motion.SetBool("Cheer", true);
    // With its own animator off, the copy is not moved by it and can hold the pose it is given.
    copy.Motion.SetEnabled(false);
    auto& copier = copy.Root.Add<Brenzo_CopyPositions>(model.Root);
    panel.AddButton("CopyPose", [&copier] { copier.DoIt(); });
}

void AddColliderFitter(Node& root) {
    // A post that was modelled lying along z, and stood up afterwards. The glass box shows its collider.
    Node& post = root.AddChild("Post", {5.5f, 1, -1});
    // It is 2 long along z, and the turn about x stands it up: in the post's axes it is 0.5 wide,
    // 2 high and 0.3 deep.
    Node& model = AddPart(post, "Model", {}, Box({0.5f, 0.3f, 2}, 0.05f).Colored(kOrange));
    model.SetLocalEuler({90, 0, 0});
    auto& box = post.Add<Collider>(Vec3(1));
    auto& fitter = post.Add<FindMeshBound>(model.Get<MeshRenderer>(), box);
    Node& glass = AddPart(post, "Glass", {}, Box(Vec3(1.1f)).Colored(kTurquoise.WithAlpha(0.4f)));
    glass.Get<MeshRenderer>().Surface = engine::MakeMaterial({.Blend = engine::Blending::Alpha});
    // The collider starts as a unit cube, and the wait leaves the fitter time to size it before
    // the size is read. The glass is 1.1 on a side before scaling, so a height of 2 shows as 2.2
    // and stands clear of the post.
    fitter.After(0.1f, [&glass, &box] { glass.SetLocalScale(box.Size); });
}

void AddScenerySwitches(Node& root, BenchPanel& panel) {
    DeactiveEditor::Group buildings, trees, shadows, fog;
    for (int i = 0; i < 4; ++i) {
        const float x = 6.0f * static_cast<float>(i) - 7;
        buildings.push_back(&AddPart(root, "Building", {x, 0, 14},
                                     Block({5, 5.0f + static_cast<float>(i % 2) * 2, 5}, 0.2f).Colored(kLeather)));
        trees.push_back(
            &AddPart(root, "Tree", {x, 0, 8},
                     Cylinder(0.15f, 2).Colored(kWood) + Lump(Vec3(1.2f), i, true).Colored(kGreen).At({0, 2.6f, 0})));
        shadows.push_back(&root.AddChild("Shadow", {x, 0, 8}));
        shadows.back()->Add<engine::BlobShadow>(Vec2(4));
    }
    for (const float thickness : {0.4f, 0.8f}) {
        fog.push_back(&root.AddChild("Fog", {0, 0, 5}));
        fog.back()->Add<engine::Sprite>("", Vec2(80, 40)).Tint = kChalk.WithAlpha(thickness);
    }
    // The four lists have the same type, so swapped arguments would still compile.
    auto& switches = root.Add<DeactiveEditor>(buildings, trees, shadows, fog);
    panel.AddButton("Buildings", [&switches] { switches.BuildingDeactive(); });
    panel.AddButton("Trees", [&switches] { switches.TreesDeactive(); });
    panel.AddButton("Shadows", [&switches] { switches.ShadowDeactive(); });
    panel.AddButton("Fog", [&switches] { switches.Foga(); });
}

}  // namespace

void BuildTestEditorScene(Node& root) {
    AddBenchFloor(root, {2, 4.5f, -12}, {0, 1.8f, 0});
    // The helpers take this panel by reference because it counts the height used. With copies, the
    // rows of one would lie over those of another.
    BenchPanel panel(AddCanvas(root, "Display"), anchor::kLeft, 320);
    AddAssembler(root, panel);
    AddPoseCopier(root, panel);
    AddColliderFitter(root);
    AddScenerySwitches(root, panel);
}

void BuildTestTeaserScene(Node& root) {
    for (int i = 0; i < 4; ++i)
        BuildStreetTile(root.AddChild("Tile", {0, 0, kTileLength * static_cast<float>(i) - 20}), i);
    Node& eye = root.AddChild("Camera");
    DressScene(root, eye.Add<Camera>());
    const Vec3 wide{0, 1.4f, -3.6f}, close{0, 1.6f, -1.3f};
    auto& move = eye.Add<Animator>();
    move.AddState("Wide", Clip().Move(eye, {{0, wide}}));
    // Starts where Wide holds the camera, so the move begins without a jump: 2.3 forward and 0.2
    // up in 3 seconds.
    move.AddState("Closing", Clip::Once(3).Move(eye, {{0, wide}, {3, close}}));
    move.AddTransition(Animator::kAnyState, "Closing").OnTrigger("S");

    std::vector<Animator*> animators;
    // Besides making a hidden figure, a call adds its animator to `animators`, so the order of
    // calls is the order of that list.
    const auto actor = [&](const char* name, PassengerType type) -> Node& {
        const Figure figure = BuildPassenger(root.AddChild(name), type);
        figure.Root.SetLocalEuler({0, 180, 0});
        figure.Root.SetActive(false);
        animators.push_back(&figure.Motion);
        return figure.Root;
    };
    Node& canvas = AddCanvas(root, "Display");
    using enum PassengerType;
    // Entries in braces are evaluated from left to right, so the animators follow the cast. The
    // logo has none: the mechanic is ninth in the cast but eighth among the animators.
    const TeaserScript::Cast cast{
        actor("Worker", KargarAfghani_m), actor("YoungWoman", DokhtarJavan_f),
        actor("Tough", Jahel_m),          actor("Strongman", MardBadansaz_m),
        actor("Hoshang", Hoshangi_m),     actor("Mother", SosanoDokhtaresh_f),
        actor("YoungMan", PesarJavan_m),  AddPicture(canvas, "Logo", At({0, 40}, {900, 450}), kLogo).GetNode(),
        actor("Mechanic", Pirmard_m)};
    auto& music = root.Add<AudioSource>("music/radio_0", engine::Bus::Music);
    music.PlayOnEnable = true;
    root.Add<TeaserScript>(cast, animators, move, music);
    theme::AddText(canvas, "Keys", BottomBand(50), "With --debug. Q to O: the cast. A: move in. Space: silence.",
                   theme::Sized(theme::kOverScene, 24));
}

}  // namespace game
