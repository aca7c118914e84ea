// The newspaper's paper and inks.
#pragma once

#include "foundation/ui/theme.h"

namespace game::newsprint {

inline constexpr Color kPaper = Rgb(0xF3EAD3);
inline constexpr Color kInk = Rgb(0x24211D);
inline constexpr Color kFadedInk = Rgb(0x5E574B);
inline constexpr Color kRedInk = Rgb(0xB3261E);
inline constexpr Color kHighlight = Rgb(0xF7D560);

/// The adverts' page is printed this much larger than the units it is laid out in.
inline constexpr float kPageScale = 1.4f;

/// Closely set type that wraps.
constexpr engine::TextStyle Type(float size, Color ink = kInk) {
    return {.Size = size, .Ink = ink, .LineSpacing = 1.35f, .Wrap = true, .MinSize = std::min(size, 20.f)};
}

}  // namespace game::newsprint
