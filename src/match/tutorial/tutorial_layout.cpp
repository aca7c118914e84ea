/*
 * Builds the lesson's nodes and hands them to TutorialClass. BuildTutorial makes the tick and one
 * hint for each frozen or guided step, all children of a single lesson node, and the helpers above
 * it give each kind of hint its look. Every hint starts hidden, and the lesson node is hidden
 * last, to be shown when the lesson starts.
 */
#include "foundation/text/texts.h"
#include "match/hud/flash.h"
#include "match/hud/spots.h"
#include "match/tutorial/tutorial_class.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr Vec2 kBubbleSize{470, 128};
constexpr engine::TextStyle kHintText = theme::Inked(theme::kParagraph, theme::kNavy);

Node& AddHint(Node& lesson, std::string name) {
    Node& hint = AddRect(lesson, std::move(name));
    engine::AddEntrance(hint);
    hint.SetActive(false);
    return hint;
}

void AddWords(Node& bubble, std::string_view key) {
    theme::AddText(bubble, "Text", Fill(22, 8, 22, 8), Text(key), kHintText);
}

void Loop(Node& node, Clip clip) {
    auto& animator = node.Add<Animator>();
    // Most hints show while the time scale is 0, so their animations must not follow it.
    animator.Unscaled = true;
    animator.AddState("Loop", std::move(clip));
}

/// Ripples spread from a control, and a bubble above it says what to do.
Node& AddPressHint(Node& lesson, std::string name, const spot::Spot& control, std::string_view key) {
    Node& hint = AddHint(lesson, std::move(name));
    Node& ripple = AddImage(hint, "Ripple", control,
                            {.Tint = engine::kClear, .Radius = 200, .Edge = 8, .EdgeColor = theme::kCream})
                       .GetNode();
    // In one second the ring grows to one and a half times its size and fades out, so the jump
    // back to the start is unseen.
    Loop(ripple, Clip::Loop(1).Scale(ripple, {{0, 1}, {1, 1.5f, Ease::Out}}).Fade(ripple, {{0, 1}, {1, 0}}));

    // The bubble leans towards the middle of the screen, and its tail stays over the control.
    const float lean = (control.Anchor.x < 0.5f ? 1.0f : -1.0f) * (kBubbleSize.x / 2 - 80);
    // The lean is 470 / 2 - 80 = 155. For a control on the right the bubble moves 155 to the left,
    // and its tail sits at 0.5 + 155 / 470, about 0.83 of its width; on the left it is about 0.17.
    const Place place = control.Beside({lean, control.Size.y / 2 + 110}, kBubbleSize);
    AddWords(theme::AddBubble(hint, "Bubble", place, {0.5f - lean / kBubbleSize.x, 0}), key);
    return hint;
}

/// A hand shows the swipe; `side` is 1 for right and -1 for left.
Node& AddSwipeHint(Node& lesson, std::string name, float side, std::string_view key) {
    Node& hint = AddHint(lesson, std::move(name));
    AddWords(theme::AddPaper(hint, "Bubble", At({0, 130}, {620, 128})), key);
    // The angle is 0 for right and 180 for left, so one picture serves both.
    AddPicture(hint, "Arrow", At({0, -30}, {440, 110}), "hud/swipe").GetNode().SetLocalEuler({0, 0, 90 - side * 90});

    Node& hand = AddPicture(hint, "Hand", At({0, 0}, {150, 150}), "hud/hand").GetNode();
    // For right the hand goes from -156 to 164, for left from 184 to -136. It moves between 0.2
    // and 1 second and has faded by 1.4, which hides its return.
    const Vec3 from(side * -170 + 14, -100, 0);
    const Vec3 to(side * 150 + 14, -100, 0);
    Loop(hand,
         Clip::Loop(1.4f).Move(hand, {{0.2f, from}, {1, to}}).Fade(hand, {{0, 0}, {0.2f, 1}, {1.1f, 1}, {1.4f, 0}}));
    return hint;
}

Node& AddMirrorHint(Node& lesson) {
    Node& hint = AddHint(lesson, "MirrorHint");
    AddWords(theme::AddBubble(hint, "Bubble", spot::kMirror.Beside({0, -138}, {520, 100}), anchor::kTop),
             "tutorial.hint.mirror");
    return hint;
}

}  // namespace

TutorialClass& BuildTutorial(Node& parent, GamePlayHUD& hud, SwipeSystem& swipes) {
    Node& lesson = AddRect(parent, "Lesson");

    Node& tick = theme::AddPlate(lesson, "Tick", At({0, 40}, {400, 84}));
    Node& disc =
        AddImage(
            tick, "Disc", At(anchor::kRight, {-42, 0}, {104, 104}),
            {.Tint = theme::kLime, .BottomTint = theme::kGreen, .Radius = 100, .Edge = 4, .EdgeColor = theme::kCream})
            .GetNode();
    theme::AddIcon(disc, "Check", Fill(20), "check");
    // The text starts empty, as ShowTick fills it in for each step.
    Label& tickText = theme::AddText(tick, "Skill", Fill(24, 0, 104, 0), {}, theme::Sized(theme::kBody, 34));
    MakeFlash(tick, 2);

    // These are references to nodes under the lesson, which therefore have to live as long as the
    // component. The swipe sides must match the directions that OnSwipe accepts: right first, then
    // left.
    const TutorialHints hints{
        .StartingHint = AddPressHint(lesson, "StartingHint", spot::kGas, "tutorial.hint.start"),
        .AccHint = AddPressHint(lesson, "AccHint", spot::kGas, "tutorial.hint.gas"),
        .ChangeLineHint = AddSwipeHint(lesson, "ChangeLineHint", 1, "tutorial.hint.right"),
        .BrakeHint = AddPressHint(lesson, "BrakeHint", spot::kBrake, "tutorial.hint.pick_up"),
        .MirrorHint = AddMirrorHint(lesson),
        .ChangeLineHint2 = AddSwipeHint(lesson, "ChangeLineHint2", -1, "tutorial.hint.left"),
        .BrakeHint2 = AddPressHint(lesson, "BrakeHint2", spot::kBrake, "tutorial.hint.set_down"),
        .BrakeHold = AddPressHint(lesson, "BrakeHold", spot::kBrake, "tutorial.hint.hold"),
        .Tick = tick,
        .TickText = tickText,
    };
    auto& tutorial = lesson.Add<TutorialClass>(hints, hud, swipes);
    tutorial.CreatePassengerPosZ = 50;  // In sight from the start, and some ten seconds beyond the first swipe.
    // The hidden node is also what makes IsRunning false until Active shows it.
    lesson.SetActive(false);
    return tutorial;
}

}  // namespace game
