#pragma once

#include <cstdint>

namespace engine {

/// A colour as the screen shows it (sRGB), each channel from 0 to 1. Alpha is not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
};

/// `Rgb(0xFFC21A)`
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
