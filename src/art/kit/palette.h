// The colours that models share, so that everything seems to come from one box of paints.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

// Materials
inline constexpr Color kRubber = Rgb(0x26272C);
// Two hex digits each for red, green and blue: 0x383B44 is 56, 59 and 68 of 255, a grey that leans
// to blue.
inline constexpr Color kCharcoal = Rgb(0x383B44);
inline constexpr Color kIron = Rgb(0x5B616D);
inline constexpr Color kSteel = Rgb(0x9AA3AE);
inline constexpr Color kChrome = Rgb(0xDDE4EA);
inline constexpr Color kGlass = Rgb(0x35566F);
inline constexpr Color kConcrete = Rgb(0xC4BDB0);
inline constexpr Color kWood = Rgb(0x9A6638);
inline constexpr Color kLeather = Rgb(0x5E3A26);
inline constexpr Color kCardboard = Rgb(0xD2A164);

// Paints
inline constexpr Color kChalk = Rgb(0xF7F4EC);
inline constexpr Color kCream = Rgb(0xFFF4DE);
inline constexpr Color kNavy = Rgb(0x16324F);
inline constexpr Color kGold = Rgb(0xFFC21A);
inline constexpr Color kOrange = Rgb(0xF47B20);
inline constexpr Color kRed = Rgb(0xD9352F);
// The tunnel's exit has this on both the gate's frame and the arrows over the lanes, so a change
// recolours the two together.
inline constexpr Color kGreen = Rgb(0x23914C);
inline constexpr Color kTurquoise = Rgb(0x2EC4B6);
inline constexpr Color kBlue = Rgb(0x1F66C1);

// Lamps
inline constexpr Color kHeadLamp = Rgb(0xFFF6D0);
// A lamp colour does not shine by itself; the shape needs `Glowing` too, as the tunnel's wall
// lamps have.
inline constexpr Color kTailLamp = Rgb(0xF0281E);
inline constexpr Color kAmberLamp = Rgb(0xFFA51F);

}  // namespace game::art
