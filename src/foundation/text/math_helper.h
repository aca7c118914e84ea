// Numbers, durations and lines as the player sees them, and a little geometry. Lengths of texts count characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace game {

enum class VeshEaseMode { Linear, CubicIn, CubicOut, CubicInOut };

namespace MathHelper {

/// "1,234,567"
std::string GetStringWithComma(std::int64_t number);
/// 3725 gives 1:2':5" and 59 gives 0':59".
std::string GetTimeString(int seconds);
/// Days, hours, minutes and seconds in words, in display form.
std::string GetLongTimeString(int seconds);

/// Wraps at blanks into lines of at most `max`, and with `reverse` puts the last line first.
std::string BreakIntoLines(std::string_view text, int max, bool reverse);
/// For text in display form: cuts each paragraph that is longer than `length` in two, its right end first. Every line
/// ends in a line break; `count` receives their number.
std::string BreakIntoLines(std::string_view text, int length, int* count = nullptr);

/// One capital letter for each UTF-16 unit of the name.
std::string ConvertUnicodeNameToAsciiName(std::string_view name);

float GetEaseFlow(float t, VeshEaseMode mode);
/// The direction from `p2` to `p1`, anticlockwise from +x.
float GetDegrees(engine::Vec2 p1, engine::Vec2 p2);
constexpr float ToRadians(float degrees) { return degrees * 0.017453292f; }
constexpr float ToDegrees(float radians) { return radians * 57.295776f; }
constexpr bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }
/// How far `value` is from `min` to `max`, from 0 to 1.
float GetValueInRange(float value, float min, float max);
/// To hundredths, half to even.
float RoundToNearestPixel(float value);
/// Where a point of the world lies on a canvas of that size, from its centre. Without a camera the main one serves.
engine::Vec2 WorldPointToScreenPoint(engine::Vec3 point, engine::Vec2 canvasSize,
                                     const engine::Camera* camera = nullptr);

}  // namespace MathHelper

namespace Tools {

/// Minutes and seconds: "02:05".
std::string TimeToString(int seconds);
/// Hours, minutes and perhaps seconds in words, in display form; empty when all are 0.
std::string TimeToStringFarsi(int seconds, bool withSeconds);

}  // namespace Tools

}  // namespace game
