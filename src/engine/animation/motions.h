// The motions that many pages and props share. Each adds an animator to the node and moves it around the local pose
// it has at the call, so give a motion a node of its own when something else moves it too.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"

namespace engine {

/// How an interface node comes and goes. It always fades; while hidden it is neither drawn nor touched.
struct ShowMotion {
    Vec2 SlideFrom{0};     ///< Where it comes from, relative to its place, in canvas units.
    Node* Pops = nullptr;  ///< A node that grows into place with a little overshoot: this one, or its panel.
    float Seconds = 0.25f;
    std::string Parameter = "Show";
    bool Unscaled = true;
    std::function<void()> OnShown;   ///< At the end of coming.
    std::function<void()> OnHidden;  ///< At the end of going.
};

/// Starts hidden and follows the bool parameter. Its states are "Hidden", "Showing", "Shown" and "Hiding".
Animator& AddShowMotion(Node& node, ShowMotion motion = {});
/// Plays the coming half of `motion` by itself each time the node is shown.
Animator& AddEntrance(Node& node, ShowMotion motion = {});

/// Turns for ever: one round about `axis` (one of the three) in `seconds`.
Animator& AddSpin(Node& node, Vec3 axis, float seconds);
/// Swells to `scale` times its size and back, for ever, also while the game is paused.
Animator& AddPulse(Node& node, float scale = 1.08f, float seconds = 0.9f);
/// Moves by `offset` and back, for ever, also while the game is paused.
Animator& AddBob(Node& node, Vec3 offset, float seconds = 1.2f);

}  // namespace engine
