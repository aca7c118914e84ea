/*
 * Turns gestures on named controls or pixel positions into touch and key events. A name is first
 * resolved by `Reach` to a control that a finger can get at, and its centre is where the finger
 * goes down. Each event fed through `Touch` is followed by a step of the game, so that the game
 * sees the phases one after another. When a name cannot be reached, the failure lists what stands
 * in the way and what could be reached instead.
 */
#include "driver/hand.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/game_under_test.h"
#include "driver/words.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"

namespace driver {
namespace {

using engine::TouchPhase;
using engine::Vec2;

/// The hand's own fingers lie above those that a script numbers itself.
constexpr int kGestureFinger = 100;
// Pressed controls count up from here, so they never share a finger with a tap, drag or swipe of
// the hand, which use the one below.
constexpr int kFirstPressingFinger = 101;
constexpr int kSwipeSteps = 6;
constexpr float kSwipeShareOfWidth = 0.24f;

// Gives null for a finger that was just lifted, even while its ended touch is still listed.
const engine::Touch* FindTouch(int finger) {
    for (const engine::Touch& touch : engine::Input().Touches()) {
        const bool down = touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
        if (touch.Finger == finger && down) return &touch;
    }
    return nullptr;
}

// Looks for the first reason that applies, from the control's own node up through its parents,
// then at its kind and state, and last at its place on the screen. The order matters: a hidden
// button is reported as hidden, even if it is disabled as well.
std::string ObstacleOf(const engine::Control& control) {
    for (const engine::Node* node = &control.GetNode(); node; node = node->Parent()) {
        const auto* rect = node->Find<engine::Rect>();
        if (!node->IsActive()) return fmt::format("is hidden with {}", node->Name);
        if (rect && rect->Opacity <= 0) return fmt::format("is faded out with {}", node->Name);
        if (rect && !rect->Touchable) return fmt::format("lets fingers through with {}", node->Name);
    }
    const auto* button = dynamic_cast<const engine::Button*>(&control);
    const auto* slider = dynamic_cast<const engine::Slider*>(&control);
    if (!button && !slider) return "is no button";
    if (!control.IsEnabled() || !(button ? button->Interactable : slider->Interactable)) return "is disabled";

    const Vec2 centre = control.GetNode().FindInParents<engine::Rect>()->OnScreen().Centre();
    if (!engine::ScreenRect{Vec2(0), Vec2(engine::Screen().Size)}.Contains(centre)) {
        return fmt::format("is off the screen, at {:.0f}, {:.0f}", centre.x, centre.y);
    }
    const engine::Control* top = engine::Ui().ControlAt(centre);
    // The control can be touched after all, so only the name that was asked for did not match.
    if (top == &control) return "is in reach under another number";
    return top ? "is covered by " + top->GetNode().Path() : "is masked out or has no size";
}

}  // namespace

std::optional<engine::Reachable> FindReachable(const std::string& name) {
    for (engine::Reachable& control : engine::Ui().ReachableControls()) {
        if (control.Name == name) return std::move(control);
    }
    return std::nullopt;
}

std::string WhyUnreachable(const std::string& name) {
    std::vector<std::string> reasons, reachable;
    for (const engine::Control* control : engine::SceneTree().World().FindAll<engine::Control>()) {
        const engine::Node& node = control->GetNode();
        // A suffix from `#` on is dropped, so that "Buy#2" gives the reasons of each control named
        // "Buy". Without a `#`, `find` gives `npos` and the whole name is compared.
        if (node.Name == name.substr(0, name.find('#'))) reasons.push_back(node.Path() + " " + ObstacleOf(*control));
    }
    if (reasons.empty()) reasons.push_back(fmt::format("there is no button \"{}\"", name));
    for (const engine::Reachable& control : engine::Ui().ReachableControls()) reachable.push_back(control.Name);
    return fmt::format("{}; in reach: [{}]", fmt::join(reasons, "; "), fmt::join(reachable, ", "));
}

engine::Reachable Hand::Reach(const std::string& name) const {
    // A game that has quit is no longer stepped, so a touch would have no effect.
    if (game_.HasQuit()) throw Failure("the game has quit");
    if (std::optional<engine::Reachable> control = FindReachable(name)) return *control;
    throw Failure(WhyUnreachable(name));
}

void Hand::Tap(const std::string& name) { TapAt(Reach(name).Area.Centre()); }

// With no moves between, the finger goes down in one step and up in the next.
void Hand::TapAt(Vec2 position) { Drag(kGestureFinger, position, position, 0); }

void Hand::Slide(const std::string& name, float share) {
    const engine::Reachable control = Reach(name);
    const auto* slider = dynamic_cast<const engine::Slider*>(control.Target);
    if (!slider) throw Failure(name + " is no slider");
    // From the centre, since the very ends lie just outside the control.
    const Vec2 centre = control.Area.Centre();
    // From 100 to 300 pixels, a share of 0.25 lands on 150, or on 250 if the slider runs from
    // right to left.
    const float x = std::lerp(control.Area.Min.x, control.Area.Max.x, slider->RightToLeft ? 1 - share : share);
    Drag(kGestureFinger, centre, {x, centre.y}, 1);
}

void Hand::Press(const std::string& name) {
    if (IsPressing(name)) throw Failure(name + " is already pressed");
    const Vec2 centre = Reach(name).Area.Centre();
    // The first control pressed gets finger 101, the second 102. Entries are never erased, so a
    // control pressed again keeps its number and no two names share one.
    const int finger = fingers_.try_emplace(name, kFirstPressingFinger + fingers_.size()).first->second;
    Touch(finger, TouchPhase::Began, centre);
}

void Hand::Release(const std::string& name) {
    const auto finger = fingers_.find(name);
    if (finger == fingers_.end()) throw Failure(name + " was never pressed");
    // The game may have taken the touch away meanwhile, as a loss of focus does.
    if (const engine::Touch* touch = FindTouch(finger->second)) {
        // Lifts the finger where it last was, so the control need not be in reach, or exist, any
        // more.
        engine::Input().FeedTouch(touch->Finger, TouchPhase::Ended, touch->Position);
    }
    game_.Step();
}

// An entry outlives its press, so the touch itself must be looked up too.
bool Hand::IsPressing(const std::string& name) const { return fingers_.contains(name) && FindTouch(fingers_.at(name)); }

void Hand::Touch(int finger, TouchPhase phase, Vec2 position) {
    engine::Input().FeedTouch(finger, phase, position);
    game_.Step();
}

void Hand::Drag(int finger, Vec2 from, Vec2 to, int steps) {
    Touch(finger, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        // The last move lands exactly on `to`, and with no steps the division is never reached.
        Touch(finger, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(step) / steps));
    }
    Touch(finger, TouchPhase::Ended, to);
}

void Hand::Swipe(int direction) {
    const Vec2 screen = engine::Screen().Size;
    const Vec2 from = screen * 0.5f;
    // On a screen 1000 pixels wide, a swipe to the right goes from 500 to 740 in six moves of 40.
    Drag(kGestureFinger, from, from + Vec2(direction * screen.x * kSwipeShareOfWidth, 0), kSwipeSteps);
}

void Hand::Strike(engine::Key key) {
    // Down and up fall in separate steps, so the game gets a step with the key held.
    for (const bool down : {true, false}) {
        engine::Input().FeedKey(key, down);
        game_.Step();
    }
}

}  // namespace driver
