// Where the widgets of the driving display stand, for the layouts and for the hints that point at them. The controls
// keep to the bottom corners, the read-outs to the top, and the top left is the coin board's.
#pragma once

#include "foundation/ui/theme.h"

namespace game::spot {

/// A rectangle whose centre lies `Offset` from a point of the screen.
struct Spot {
    Vec2 Anchor;
    Vec2 Offset;
    Vec2 Size;

    operator Place() const { return At(Anchor, Offset, Size); }
    /// Another rectangle, whose centre lies `by` from this one's.
    Place Beside(Vec2 by, Vec2 size) const { return At(Anchor, Offset + by, size); }
};

inline constexpr Spot kGas{anchor::kBottomRight, {-112, 110}, {172, 172}};
inline constexpr Spot kWheelie{anchor::kBottomRight, {-268, 78}, {108, 108}};
inline constexpr Spot kFreeWheelie{anchor::kBottomRight, {-84, 276}, {100, 100}};
inline constexpr Spot kFire{anchor::kBottomRight, {-226, 226}, {116, 116}};

inline constexpr Spot kBrake{anchor::kBottomLeft, {104, 102}, {156, 156}};
inline constexpr Spot kDial{anchor::kBottomLeft, {281, 104}, {184, 184}};
inline constexpr Spot kHorn{anchor::kBottomLeft, {80, 256}, {104, 104}};
inline constexpr Spot kGetOut{anchor::kBottomLeft, {80, 384}, {104, 104}};

inline constexpr Spot kWalkLeft{anchor::kBottomLeft, {104, 100}, {148, 148}};
inline constexpr Spot kWalkRight{anchor::kBottomLeft, {276, 100}, {148, 148}};

inline constexpr Spot kPause{anchor::kTopRight, {-58, -54}, {80, 80}};
inline constexpr Spot kDistance{anchor::kTopRight, {-228, -50}, {232, 54}};
inline constexpr Spot kSign{anchor::kTopRight, {-104, -198}, {168, 172}};
inline constexpr Spot kMirror{anchor::kTop, {0, -60}, {200, 92}};
inline constexpr Spot kHelmet{anchor::kTop, {-164, -58}, {88, 88}};
inline constexpr Spot kRadio{anchor::kTop, {-256, -58}, {72, 72}};

}  // namespace game::spot
