/*
 * Builds the nodes of the black page and the tip and ties their fades to the components that drive
 * them. Each page gets its show motion first, since the component takes that motion by reference;
 * the end-of-fade callbacks therefore look the component up on its node when they run.
 * `BuildSceneLoader` makes the canvas and calls `BuildTip` for the tip that lies on it.
 */
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/tip.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.3f;

/// Three dots that hop in turn.
void AddWaitingDots(Node& parent, Vec2 centre) {
    constexpr int kDots = 3;
    Node& row = AddRect(parent, "Dots", At(centre, {}));
    // Dot i leaves at 0.15 * i and is back 0.4 later: 0 to 0.4, 0.15 to 0.55, 0.3 to 0.7. The hops
    // overlap, and then all three rest until the loop of 1 begins again.
    engine::Clip hops = engine::Clip::Loop(1);
    for (int i = 0; i < kDots; ++i) {
        Node& dot =
            AddImage(row, "Dot", theme::InRow(i, kDots, {16, 16}, 12), {.Tint = theme::kYellow, .Radius = 8}).GetNode();
        // The keys hold positions, not offsets, so each hop starts and ends at the place the row
        // gave the dot.
        const Vec3 rest = dot.LocalPosition();
        const float at = 0.15f * i;
        hops.Move(dot, {{at, rest}, {at + 0.2f, rest + Vec3(0, 14, 0)}, {at + 0.4f, rest}});
    }
    auto& animator = row.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Hop", std::move(hops));
}

}  // namespace

Tip& BuildTip(Node& parent, std::vector<std::string> tips, std::vector<std::string> avatars) {
    Node& node = AddRect(parent, "Tip");
    Node& page = AddRect(node, "Page");
    theme::AddWallpaper(page);
    AddImage(page, "Skyline", BottomBand(250),
             {.Tint = Rgb(0x5A7CAE), .Picture = "shell/street", .Fit = engine::PictureFit::Tile});

    Node& talk = AddRect(page, "Talk", At({0, 70}, {1120, 340}));
    theme::AddRays(talk, At({400, 0}, {560, 560}), theme::kTeal);
    Image& avatar = theme::AddPortrait(talk, "Avatar", At({400, 0}, {300, 300}), {}, theme::kYellow);
    Node& bubble = theme::AddBubble(talk, "Bubble", At({-170, 0}, {760, 250}), anchor::kRight);
    theme::AddHeading(bubble, At(anchor::kTopRight, {-210, 8}, {350, 68}), Text("shell.tip_title"), "lightbulb");
    Label& text = theme::AddText(bubble, "Text", Fill(40, 40, 40, 16), {},
                                 theme::Right(theme::Sized(theme::Inked(theme::kParagraph, theme::kNavy), 34)));

    Node& waiting = theme::AddPlate(page, "Waiting", Inside(anchor::kBottom, {0, 36}, {480, 60}));
    theme::AddText(waiting, "Text", Fill(120, 0, 24, 0), Text("shell.loading"), theme::Sized(theme::kBody, 24));
    AddWaitingDots(waiting, {-170, -5});

    // `Tip` sits on the outer node and the motion on `page`, so switching the page off leaves the
    // component's own node active.
    Animator& motion = engine::AddShowMotion(page, {.Pops = &talk,
                                                    .Seconds = kFadeSeconds,
                                                    .OnShown = [&node] { node.Get<Tip>().EndShowing(); },
                                                    .OnHidden = [&node] { node.Get<Tip>().Delete(); }});
    return node.Add<Tip>(motion, avatar, text, std::move(tips), std::move(avatars));
}

SceneLoader& BuildSceneLoader(Node& parent, std::vector<std::string> tipAvatars) {
    Node& canvas = AddCanvas(parent, "SceneLoader", theme::order::kBlackPage);
    Node& touchBlock = AddRect(canvas, "ScreenTouchBlock");
    touchBlock.Add<engine::Control>();
    Node& black = AddImage(canvas, "BlackPage", Fill(), {.Tint = engine::kBlack}).GetNode();
    // No `OnShown` here: `SceneLoader::Update` watches for the state "Shown" instead.
    Animator& fade = engine::AddShowMotion(
        black, {.Seconds = kFadeSeconds, .OnHidden = [&canvas] { canvas.Get<SceneLoader>().DeactiveBlackPage(); }});
    return canvas.Add<SceneLoader>(fade, touchBlock, BuildTip(canvas, TextList("shell.tips"), std::move(tipAvatars)));
}

}  // namespace game
