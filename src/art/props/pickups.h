// What a rider wants to take. Each builder fills `node` with a thing that shines and turns above the node's origin.
#pragma once

#include <array>
#include <functional>

#include "art/kit/palette.h"

namespace game::art {

struct Pickup {
    /// On the trigger "Take" the thing leaps, shrinks away and calls `onTaken`. Hiding the node brings it back.
    Animator& Motion;
    MeshRenderer& Renderer;  ///< For a helmet or an egg, its `Paint` is one of the colours below.
    Vec3 Size;               ///< A box around it,
    Vec3 Centre;             ///< and the middle of that box.
};

inline constexpr std::array kHelmetColors{kRed, kTurquoise, kOrange, kBlue};
inline constexpr std::array kEggColors{Rgb(0xF0477E), kTurquoise, Rgb(0x9B5DE5), kOrange, Rgb(0x4CC23F)};

Pickup BuildCoin(Node& node, std::function<void()> onTaken = {});
Pickup BuildHelmetPickup(Node& node, std::function<void()> onTaken = {});
Pickup BuildEgg(Node& node, std::function<void()> onTaken = {});
Pickup BuildBall(Node& node, std::function<void()> onTaken = {});
Pickup BuildParcelPickup(Node& node, std::function<void()> onTaken = {});

}  // namespace game::art
