/*
 * Builds a small scene that tries out modelling, effects, pictures and interface elements
 * together. One samovar model is used twice: it stands in the yard, and it is posed on a separate
 * stage for a portrait. The portrait is registered under a name first, and then both the poster in
 * the yard and the panel on the page ask for it by that name. The page's button counts its presses
 * in the preferences and steps through quality levels.
 */
#include "devtools/sample_scene.h"

#include <array>

#include "art/kit/kit.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/screen.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using engine::Rgb;

constexpr const char* kClicksKey = "Sample-Clicks";
constexpr const char* kPortrait = "sample/samovar";

engine::MeshRenderer& Show(Node& node, const art::Shape& shape) {
    return node.Add<engine::MeshRenderer>(engine::MakeMesh(shape.Data));
}

art::Shape Samovar() {
    const Color brass = Rgb(0xE0A526);
    art::Shape shape =
        art::Lathe({{0.6f, 0}, {0.25f, 0.35f}, {0.8f, 0.8f}, {0.85f, 1.5f}, {0.3f, 1.9f}, {0, 1.9f}}, 16);
    // One handle is modelled on the +x side, and mirroring supplies the other.
    shape += art::Tube({{0.7f, 0.9f, 0}, {1.2f, 0.9f, 0}, {1.3f, 0.6f, 0}}, 0.07f).Mirrored();
    // Colours what the shape holds so far, body and handles. The two balls are added afterwards
    // and so keep their own colours; moving this line down would turn them to brass.
    shape.Colored(brass).Smooth().Glossy();
    shape += art::Ball(0.36f, 12, 7).Colored(theme::kTeal).Smooth().Glossy(0.5f).At({0, 2.2f, 0});
    shape += art::Ball(0.1f).Colored(theme::kCoral).Glowing().At({0, 2.62f, 0});
    return shape;
}

// Returns the camera so that callers can go on to set its haze or background.
engine::Camera& AddCamera(Node& root, Vec3 position, Vec3 target) {
    Node& node = root.AddChild("Camera", position);
    node.LookAt(target);
    return node.Add<engine::Camera>();
}

void BuildYard(Node& root) {
    engine::Camera& camera = AddCamera(root, {0, 3.2f, -7}, {0, 1.2f, 0});
    camera.Air.HazeStart = 15;
    camera.Air.HazeEnd = 90;

    art::Shape yard = art::Block({200, 0.1f, 200}).Colored(Rgb(0xC9B79A)).At({0, -0.1f, 0});
    // One pillar at x = 5 is repeated along z in steps of 6, and the row is mirrored to the other
    // side, which makes an avenue that runs off into the haze.
    yard += art::Block({1, 4, 1}, 0.1f).Colored(Rgb(0xB5654A)).At({5, 0, 2}).Repeated(14, {0, 0, 6}).Mirrored();
    Show(root.AddChild("Yard"), yard);

    Node& samovar = root.AddChild("Samovar");
    Show(samovar, Samovar());
    samovar.Add<engine::BlobShadow>(Vec2(2.4f));
    engine::AddSpin(samovar, engine::kUp, 6);
    // The steam is a child of the samovar, so it shares its spin and starts just above the top
    // ball at 2.62.
    samovar.AddChild("Steam", {0, 2.7f, 0}).Add<engine::Particles>(engine::ParticleStyle{.Rate = 12, .Growth = 3});
    root.AddChild("Poster", {-3, 1.5f, 3}).Add<engine::Sprite>(kPortrait, Vec2(2.5f));
}

// The count is kept in the preferences, so the cycle goes on from the stored number rather than
// from the start.
void Click() {
    constexpr std::array kQualityLevels{2, 5, 6};
    const int clicks = engine::Prefs().GetInt(kClicksKey) + 1;
    engine::Prefs().SetInt(kClicksKey, clicks);
    // The remainder picks one of three levels: the 4th click gives index 1, level 5. The cast to
    // unsigned keeps the index from being negative.
    engine::Screen().QualityLevel = kQualityLevels[static_cast<unsigned>(clicks) % kQualityLevels.size()];
}

void BuildPage(Node& canvas) {
    theme::AddText(canvas, "Title", TopBand(100, 10), Text("sample.title"), theme::kShout);
    Node& panel = theme::AddPanel(canvas, "Panel", Inside(anchor::kRight, {24, 0}, {300, 420}));
    AddPicture(panel, "Portrait", At({0, 100}, {180, 180}), kPortrait);
    theme::AddText(panel, "Words", At({0, -50}, {270, 110}), Text("sample.words"), theme::kParagraph);
    // A clear middle leaves just the edge, and a radius of half the size makes it a circle. The
    // fill draws seven tenths of it, clockwise.
    AddImage(panel, "Ring", At({80, -150}, {72, 72}),
             {.Tint = engine::kClear,
              .Radius = 36,
              .Edge = 10,
              .EdgeColor = theme::kTeal,
              .Fill = engine::FillMode::Clockwise,
              .FillAmount = 0.7f});
    // The radius is half the height of 28, so the bar has fully round ends.
    AddImage(panel, "Bar", At({-50, -150}, {140, 28}),
             {.Tint = theme::kYellow,
              .BottomTint = theme::kRed,
              .Radius = 14,
              .Fill = engine::FillMode::FromRight,
              .FillAmount = 0.8f});

    theme::AddButton(canvas, "Next", Inside(anchor::kBottom, {0, 30}, theme::kButtonSize), Text("sample.next"), "eye")
        .OnClick.Subscribe(canvas, Click);
}

}  // namespace

void BuildSampleScene(Node& root) {
    // The portrait's function captures nothing, so it can run at any time after this one returns.
    // It builds its own samovar and camera on the stage it is given.
    engine::Pictures().DefineStaged(kPortrait, {256, 256}, [](Node& stage) {
        // Clears the background colour, so that the samovar is drawn without a backdrop.
        AddCamera(stage, {0, 2, -3.2f}, {0, 1.3f, 0}).Background.reset();
        Show(stage.AddChild("Samovar"), Samovar());
    });
    BuildYard(root);
    BuildPage(AddCanvas(root, "Canvas"));
}

}  // namespace game
