/*
 * Turns numbers, durations and names into text, breaks text into lines and does small sums for
 * easing, angles and screen positions. The functions keep no state. The durations in words share
 * DurationInWords, while TakeUnitsAbove serves the two functions that leave an exact unit
 * undivided. PlayerData builds its keys with ConvertUnicodeNameToAsciiName, so that result must
 * stay stable.
 */
#include "foundation/text/math_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/text/strings.h"

namespace game {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

/// Takes the whole units out of `seconds`. Exactly one unit is left for the next smaller one to tell.
int TakeUnitsAbove(int& seconds, int unit) {
    // With `<=`, 3600 seconds read as 60':0" in GetTimeString, while 3601 read as 1:0':1".
    if (seconds <= unit) return 0;
    const int count = seconds / unit;
    seconds %= unit;
    return count;
}

/// In display form, so the smallest unit comes first. Units with a count of 0 are left out.
std::string DurationInWords(std::initializer_list<std::pair<std::string_view, int>> units) {
    std::vector<std::string> parts;
    for (const auto& [word, count] : units) {
        // The word stands left of its count because the text is read from the right.
        if (count > 0) parts.push_back(fmt::format("{} {}", word, count));
    }
    return fmt::to_string(fmt::join(parts, " و "));
}

}  // namespace

std::string MathHelper::GetStringWithComma(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 gets commas at 4 and then
    // at 1. The bound keeps -123 from becoming "-,123".
    for (int i = static_cast<int>(text.size()) - 3; i > firstDigit; i -= 3) text.insert(i, 1, ',');
    return text;
}

std::string MathHelper::GetTimeString(int seconds) {
    const int hours = TakeUnitsAbove(seconds, kHour);
    return fmt::format("{}{}':{}\"", hours > 0 ? fmt::format("{}:", hours) : "", seconds / kMinute, seconds % kMinute);
}

std::string MathHelper::GetLongTimeString(int seconds) {
    // Days come out first, and hours from what they leave: 90061 gives one of each unit. Exactly
    // 86400 gives 24 hours, not a day.
    const int days = TakeUnitsAbove(seconds, kDay);
    const int hours = TakeUnitsAbove(seconds, kHour);
    return DurationInWords(
        {{"ﻪﻴﻧﺎﺛ", seconds % kMinute}, {"ﻪﻘﻴﻗﺩ", seconds / kMinute}, {"ﺖﻋﺎﺳ", hours}, {"زور", days}});
}

std::string MathHelper::BreakIntoLines(std::string_view text, int max, bool reverse) {
    if (text.empty() || max <= 0) return std::string(text);
    const std::u32string characters = engine::DecodeUtf8(text);
    std::vector<std::string> lines;
    std::u32string line;
    for (std::size_t start = 0; start <= characters.size();) {
        // The last word has no blank after it and ends with the text; `start` then passes the size
        // and the loop stops.
        const std::size_t end = std::min(characters.find(U' ', start), characters.size());
        if (line.size() + (end - start) + 1 > static_cast<std::size_t>(max)) {
            lines.push_back(engine::EncodeUtf8(line));
            line.clear();
        }
        if (!line.empty()) line += U' ';
        line.append(characters, start, end - start);
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(engine::EncodeUtf8(line));
    if (reverse) std::ranges::reverse(lines);
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string MathHelper::BreakIntoLines(std::string_view text, int length, int* count) {
    std::string lines;
    const auto write = [&lines](std::u32string_view line) { lines += Trim(engine::EncodeUtf8(line)) + '\n'; };
    for (const std::string& piece : Split(text, '\n')) {
        const std::u32string paragraph = engine::DecodeUtf8(piece);
        // The search begins `length` characters before the end, so the right part is no longer
        // than that: for 10 characters and a length of 4 it starts at index 6. The left part may
        // still be longer, as a paragraph is cut only once. Without a blank there it stays whole.
        const std::size_t cut =
            std::ssize(paragraph) > length ? paragraph.find(U' ', paragraph.size() - length) : std::u32string::npos;
        if (cut != std::u32string::npos) write(paragraph.substr(cut));
        write(paragraph.substr(0, cut));
    }
    if (count) *count = static_cast<int>(std::ranges::count(lines, '\n'));
    return lines;
}

std::string MathHelper::ConvertUnicodeNameToAsciiName(std::string_view name) {
    std::string letters;
    // "U" is 85, and 85 % 26 is 7, which gives "H". Saved keys begin with these letters, so
    // another formula would lose touch with the stored data.
    const auto add = [&letters](char32_t unit) { letters += static_cast<char>('A' + unit % 26); };
    for (const char32_t character : engine::DecodeUtf8(name)) {
        if (character < 0x10000) {
            add(character);
        } else {
            // Splits the character into its UTF-16 surrogates: 0x1F600 becomes 0xD83D and 0xDE00,
            // hence the two letters "DW".
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return letters;
}

float MathHelper::GetEaseFlow(float t, VeshEaseMode mode) {
    const auto cube = [](float x) { return x * x * x; };
    switch (mode) {
        case VeshEaseMode::Linear: return t;
        case VeshEaseMode::CubicIn: return cube(t);
        case VeshEaseMode::CubicOut: return cube(t - 1) + 1;
        // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
        case VeshEaseMode::CubicInOut: return 2 * t < 1 ? 4 * cube(t) : 4 * cube(t - 1) + 1;
    }
    return 0;
}

float MathHelper::GetDegrees(engine::Vec2 p1, engine::Vec2 p2) {
    return ToDegrees(std::atan2(p1.y - p2.y, p1.x - p2.x));
}

float MathHelper::GetValueInRange(float value, float min, float max) {
    // The bounds are tested first, which also avoids a division by zero when min equals max.
    return value <= min ? 0 : value >= max ? 1 : (value - min) / (max - min);
}

float MathHelper::RoundToNearestPixel(float value) { return static_cast<float>(engine::RoundToInt(value * 100)) / 100; }

engine::Vec2 MathHelper::WorldPointToScreenPoint(engine::Vec3 point, engine::Vec2 canvasSize,
                                                 const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::Vec2 share = engine::Vec2(camera->WorldToScreen(point)) / engine::Vec2(engine::Screen().Size);
    // The share runs from the top left corner and the canvas from its centre with y upwards, hence
    // the flipped y: a share of (0.75, 0.25) on 800 by 600 gives (200, 150).
    return engine::Vec2(share.x - 0.5f, 0.5f - share.y) * canvasSize;
}

std::string Tools::TimeToString(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes are not carried into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string Tools::TimeToStringFarsi(int seconds, bool withSeconds) {
    // Plain division, so 3600 is one hour here but 60 minutes in GetLongTimeString. Hours run past
    // a day, and 59 without seconds gives an empty text.
    return DurationInWords({{"ﻪﯿﻧﺎﺛ", withSeconds ? seconds % kMinute : 0},
                            {"ﻪﻘﯿﻗﺩ", seconds % kHour / kMinute},
                            {"ﺖﻋﺎﺳ", seconds / kHour}});
}

}  // namespace game
