/*
 * Builds ready-made animators from clips: fades with an optional slide and pop, and endless loops.
 * Passage makes the coming or going half from one description, and AddShowMotion joins both halves
 * with transitions on a bool parameter. The loops have a single state and need no parameter. Rest
 * poses are read when a motion is added, so the node must be in its final place by then.
 */
#include "engine/animation/motions.h"

#include "engine/ui/rect.h"

namespace engine {
namespace {

constexpr float kPopFrom = 0.75f;
constexpr float kTurnAroundSeconds = 0.08f;

enum class Way { In, Out };

// Both halves share the same two poses and swap their order. The shown pose is the node's pose at
// this call, so both halves have to be built before anything plays.
Clip Passage(Node& node, const ShowMotion& motion, Way way) {
    const float end = motion.Seconds;
    const bool in = way == Way::In;
    const auto keys = [&]<class T>(T hidden, T shown, Ease arrival) -> Keys<T> {
        return {{0, in ? hidden : shown}, {end, in ? shown : hidden, in ? arrival : Ease::In}};
    };

    Clip clip = Clip::Once(end);
    clip.Fade(node, keys(0.0f, 1.0f, Ease::Out));
    if (motion.SlideFrom != Vec2(0)) {
        clip.Move(node, keys(node.LocalPosition() + Vec3(motion.SlideFrom, 0), node.LocalPosition(), Ease::Out));
    }
    if (Node* panel = motion.Pops) {
        clip.Stretch(*panel, keys(panel->LocalScale() * kPopFrom, panel->LocalScale(), Ease::Overshoot));
    }
    // An empty function adds no event. A passage that is turned around before its end never calls
    // its function.
    if (const auto& atEnd = in ? motion.OnShown : motion.OnHidden) clip.Event(end, atEnd);
    return clip;
}

Animator& AddLoop(Node& node, Clip clip, bool unscaled) {
    auto& animator = node.Add<Animator>();
    animator.Unscaled = unscaled;
    animator.AddState("Loop", std::move(clip));
    return animator;
}

// Ends where it starts, so that a loop has no jump. A pulse of 0.9 seconds is at its largest at
// 0.45.
Keys<Vec3> ThereAndBack(Vec3 rest, Vec3 there, float seconds) {
    return {{0, rest}, {seconds / 2, there}, {seconds, rest}};
}

}  // namespace

Animator& AddShowMotion(Node& node, ShowMotion motion) {
    Rect& rect = node.Get<Rect>();
    // Hides the node right away, before the animator has written a pose.
    rect.Opacity = 0;
    // A page that is going takes no more taps, so a double tap answers it once.
    const auto touchable = [&rect](bool on) { return [&rect, on] { rect.Touchable = on; }; };

    auto& animator = node.Add<Animator>();
    animator.Unscaled = motion.Unscaled;
    animator.AddState("Hidden", Clip().Fade(node, {{0, 0}}));
    // The touchable flag is read now and restored on each showing, so a node that took no touches
    // before still takes none.
    animator.AddState("Showing", Passage(node, motion, Way::In).Event(0, touchable(rect.Touchable)));
    animator.AddState("Shown", Clip().Fade(node, {{0, 1}}));
    animator.AddState("Hiding", Passage(node, motion, Way::Out).Event(0, touchable(false)));

    animator.AddTransition("Hidden", "Showing").When(motion.Parameter, true);
    // Each half starts from its far pose, so turning around midway would jump without the blend.
    animator.AddTransition("Hiding", "Showing").When(motion.Parameter, true).Blend(kTurnAroundSeconds);
    animator.AddTransition("Shown", "Hiding").When(motion.Parameter, false);
    // Added before the step to "Shown", so it wins when the parameter drops just as the clip ends.
    animator.AddTransition("Showing", "Hiding").When(motion.Parameter, false).Blend(kTurnAroundSeconds);
    animator.AddTransition("Showing", "Shown").AtEnd();
    animator.AddTransition("Hiding", "Hidden").AtEnd();
    return animator;
}

// With one state and no transitions it plays once and rests. Hiding the node rewinds the animator,
// which is what makes it play again at the next showing.
Animator& AddEntrance(Node& node, ShowMotion motion) {
    auto& animator = node.Add<Animator>();
    animator.Unscaled = motion.Unscaled;
    animator.AddState("Showing", Passage(node, motion, Way::In));
    return animator;
}

Animator& AddSpin(Node& node, Vec3 axis, float seconds) {
    // The turn is applied on top of the rest rotation, so the axis is the node's own. The linear
    // key keeps an even pace, and 360 degrees meets 0 without a visible jump.
    const auto turn = [&node, axis, rest = node.LocalRotation()](float degrees) {
        node.SetLocalRotation(rest * Euler(axis * degrees));
    };
    return AddLoop(node, Clip::Loop(seconds).Drive(turn, {{0, 0}, {seconds, 360, Ease::Linear}}), false);
}

Animator& AddPulse(Node& node, float scale, float seconds) {
    const Vec3 rest = node.LocalScale();
    return AddLoop(node, Clip::Loop(seconds).Stretch(node, ThereAndBack(rest, rest * scale, seconds)), true);
}

Animator& AddBob(Node& node, Vec3 offset, float seconds) {
    const Vec3 rest = node.LocalPosition();
    return AddLoop(node, Clip::Loop(seconds).Move(node, ThereAndBack(rest, rest + offset, seconds)), true);
}

}  // namespace engine
