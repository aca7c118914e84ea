/*
 * Builds the notices and gives each its way to come and go. Those that hide themselves get a flash
 * with a duration, those that a component switches get a show motion, and the siren runs a looped
 * clip while its node is active. The border and the siren share the same edge strips, which differ
 * in depth and colour.
 */
#include "foundation/text/texts.h"
#include "match/hud/flash.h"
#include "match/hud/notices.h"
#include "match/hud/spots.h"

namespace game {
namespace {

using engine::Clip;

/// A glow that fades inwards from one side of the screen. Only strips are drawn: a layer over the whole road would
/// cost a software renderer milliseconds.
Image& AddEdgeGlow(Node& parent, Vec2 side, float depth, Color color) {
    // One length serves all four sides.
    constexpr float kLongestSide = 2600;
    // Points from the side to the middle of the screen, (1, 0) for the left one. Moving the centre
    // by half the depth along it puts the strip's outer edge on the screen's edge.
    const Vec2 inwards = (anchor::kCentre - side) * 2.0f;
    Image& strip = AddImage(parent, "Glow", At(side, inwards * depth / 2.0f, {kLongestSide, depth}),
                            {.Tint = color, .BottomTint = color.WithAlpha(0)});
    // Turns the strip so that its top, the strong end, faces outwards: the top side gives 0
    // degrees, the left 90, the bottom 180 and the right -90.
    strip.GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(inwards.x, -inwards.y))});
    return strip;
}

// `side` is 1 or -1 and mirrors both the place and the tilt: the right one stands at x 270 turned
// by -8 degrees, the left one at -270 turned by 8.
Node& AddNearMiss(Node& parent, float side) {
    Node& effect = AddRect(parent, side > 0 ? "NearMissRight" : "NearMissLeft", At({side * 270, 20}, {240, 170}));
    AddPicture(effect, "Burst", Fill(), "hud/burst");
    Label& word =
        theme::AddText(effect, "Word", At({0, 4}, {160, 70}), Text("hud.near_miss"), {.Size = 44, .Ink = theme::kNavy});
    word.GetNode().SetLocalEuler({0, 0, side * -8});
    MakeFlash(effect, 0.9f);
    return effect;
}

}  // namespace

BorderColorSystem& BuildBorder(Node& parent) {
    Node& border = AddRect(parent, "Border");
    std::vector<Image*> glow;
    for (const Vec2& side : {anchor::kTop, anchor::kBottom, anchor::kLeft, anchor::kRight}) {
        glow.push_back(&AddEdgeGlow(border, side, 26, engine::kWhite));
        // The strength is set on the rectangle because BorderColorSystem::Show overwrites the
        // tints, and with them any alpha they had.
        glow.back()->GetNode().Get<Rect>().Opacity = 0.75f;
    }
    return border.Add<BorderColorSystem>(engine::AddShowMotion(border), std::move(glow));
}

Node& BuildSirenLights(Node& parent) {
    Node& siren = AddRect(parent, "Siren");
    Node& red = AddEdgeGlow(siren, anchor::kLeft, 120, Rgb(0xFF1F1F, 0.85f)).GetNode();
    Node& blue = AddEdgeGlow(siren, anchor::kRight, 120, Rgb(0x1F5BFF, 0.85f)).GetNode();
    // Red peaks at 0.2 seconds and is dark by 0.45, while blue starts at 0.35, peaks at 0.6 and is
    // dark at 0.8, so the two overlap briefly and the loop closes in the dark.
    siren.Add<Animator>().AddState("Flash", Clip::Loop(0.8f)
                                                .Fade(red, {{0, 0}, {0.2f, 1}, {0.45f, 0}})
                                                .Fade(blue, {{0, 0}, {0.35f, 0}, {0.6f, 1}, {0.8f, 0}}));
    siren.SetActive(false);
    return siren;
}

BumpNotfication& BuildBumpNotice(Node& parent) {
    Node& root = AddRect(parent, "BumpNotice");
    // The notice is a child, so switching it off and on leaves the root, which carries the
    // component, active.
    Node& notice = theme::AddText(root, "Notice", At(anchor::kTop, {0, -158}, {520, 70}), Text("hud.bump_dodged"),
                                  theme::Sized(theme::kShout, 40))
                       .GetNode();
    MakeFlash(notice, 1.2f);
    return root.Add<BumpNotfication>(notice);
}

CloudMessage& BuildCloudMessage(Node& parent) {
    Node& cloud = theme::AddBubble(parent, "StalledCloud", spot::kGas.Beside({-284, 0}, {330, 108}), anchor::kRight);
    theme::AddText(cloud, "Text", Fill(16, 6, 16, 6), Text("hud.stalled"),
                   theme::Sized(theme::Inked(theme::kParagraph, theme::kNavy), 26));
    MakeFlash(cloud, 3);
    return cloud.Add<CloudMessage>();
}

NotficationGamePlay& BuildToast(Node& parent) {
    Node& toast = theme::AddPlate(parent, "Toast", At(anchor::kTop, {0, -232}, {620, 64}));
    Label& text = theme::AddIconText(toast, "Line", Fill(20, 8, 20, 8), {}, "alert-circle");
    // The parameter's name must match the bool that NotficationGamePlay sets and reads.
    Animator& motion = engine::AddShowMotion(toast, {.SlideFrom = {0, 30}, .Parameter = "Showed"});
    return toast.Add<NotficationGamePlay>(motion, text);
}

Mooii& BuildMooii(Node& parent) {
    Node& root = AddRect(parent, "Mooii");
    return root.Add<Mooii>(AddNearMiss(root, 1), AddNearMiss(root, -1));
}

WaitingAlert& BuildWaitingAlert(Node& parent) {
    Node& alert = theme::AddPlate(parent, "WaitingAlert", At(anchor::kTop, {0, -184}, {440, 64}));
    Node& glass = theme::AddIcon(alert, "Icon", Inside(anchor::kRight, {20, 0}, {40, 40}), "timer-sand", theme::kYellow)
                      .GetNode();
    engine::AddSpin(glass, engine::kForward, 2);
    // The 68 leaves room for the icon: its inset of 20, its width of 40 and a gap of 8.
    theme::AddText(alert, "Text", Fill(20, 0, 68, 0), Text("hud.waiting"));
    return alert.Add<WaitingAlert>(engine::AddShowMotion(alert, {.Pops = &alert}));
}

}  // namespace game
