/*
 * Small helpers that cut, trim, replace and parse text. They read through views and return results
 * that own their characters, so nothing returned depends on the caller's buffer.
 */
#include "foundation/text/strings.h"

#include <algorithm>
#include <charconv>

namespace game {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator `find` gives `npos`, which `min` turns into the end of the
        // text; `start` then passes the size and ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 for ever, so it leaves the text unchanged. Inserted text
    // is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; !what.empty() && (found = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(with);
        text.remove_prefix(found + what.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it can't use, so "12a" is caught by the comparison
    // of `end`; empty and overflowing input is caught by `error`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace game
