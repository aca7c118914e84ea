/*
 * Splits a reply into lines and reads trimmed text and whole numbers out of it. `Next` and
 * `Trimmed` copy nothing: their views point into the caller's text, which must outlive them.
 */
#include "menus/online/text_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

std::optional<std::string_view> TextLines::Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // A last line without a break gives npos, and npos + 1 would wrap to 0 and never move on.
    rest_.remove_prefix(end == rest_.npos ? rest_.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<int> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus. "+5" reads as 5, while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game
