/*
 * Splits a script line into words and numbers. Words holds the unread part, trimmed at both ends,
 * and each successful read cuts a piece off its left. FindWord does the splitting for single
 * words, markers and comments alike, so quotes protect blanks, markers and # signs in the same way
 * everywhere. Errors in the line are thrown as game::UsageError.
 */
#include "driver/words.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "app/command_line.h"
#include "engine/core/time.h"

namespace driver {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kLargestInt = std::numeric_limits<int>::max();

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Unquoted(const std::string& text) {
    // The second quote must be the last character: "a b" loses its quotes, while "a" "b" stays as
    // it is, and so does a lone quote.
    const bool quoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// The first word outside quotes that `matches`, as a part of `text`; empty when there is none.
std::string_view FindWord(std::string_view text, const auto& matches) {
    bool quoted = false;
    // One step past the last character is included, to close a word that no blank follows. An
    // unclosed quote runs to the end of the text.
    for (std::size_t start = 0, end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] == '"') quoted = !quoted;
        if (end < text.size() && (quoted || kBlanks.find(text[end]) == text.npos)) continue;
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty() && matches(word)) return word;
        start = end + 1;
    }
    return {};
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trimmed(line)) {}

std::string Words::Word() {
    if (AtEnd()) throw game::UsageError("a word is missing");
    const std::string word(FindWord(rest_, [](std::string_view) { return true; }));
    // The word still has its quotes here, so its size is what it takes up in rest_. Unquoting
    // before the cut would leave characters behind.
    rest_ = Trimmed(rest_.substr(word.size()));
    return Unquoted(word);
}

double Words::Number() {
    const std::string word = Word();
    if (const std::optional<double> number = ParseNumber(word)) return *number;
    throw game::UsageError(fmt::format("\"{}\" is not a number", word));
}

int Words::Integer() {
    const double number = Number();
    // The range is checked before the cast, since casting a double that int cannot hold is
    // undefined.
    if (number == std::trunc(number) && std::abs(number) <= kLargestInt) return static_cast<int>(number);
    throw game::UsageError(fmt::format("{} is not a whole number", number));
}

int Words::Steps() {
    const double seconds = Number();
    const double steps = std::round(seconds / engine::kStepSeconds);
    if (seconds < 0 || steps > kLargestInt) throw game::UsageError(fmt::format("{} is no length of time", seconds));
    // A time above zero that rounds to no steps still takes one, so a short wait is never skipped.
    return std::max(static_cast<int>(steps), seconds > 0 ? 1 : 0);
}

bool Words::Take(std::string_view word) {
    // The word is read from a copy, so a mismatch leaves this line untouched.
    Words after = *this;
    if (AtEnd() || after.Word() != word) return false;
    *this = after;
    return true;
}

bool Words::Either(std::string_view yes, std::string_view no) {
    if (Take(yes)) return true;
    if (Take(no)) return false;
    throw game::UsageError(fmt::format("expected {} or {}", yes, no));
}

std::string Words::Rest() {
    if (AtEnd()) throw game::UsageError("a word is missing");
    return std::exchange(rest_, {});
}

std::string Words::Text() { return Unquoted(Rest()); }

std::optional<std::string> Words::Before(std::string_view marker) {
    const std::string_view found = FindWord(rest_, [marker](std::string_view word) { return word == marker; });
    // FindWord never offers an empty word to its test, so an empty result can only mean that the
    // marker is absent.
    if (found.empty()) return std::nullopt;
    // found points into rest_, so its place is worked out before rest_ changes. With "a within 10"
    // and the marker "within", "a" is returned and "10" is left.
    const std::size_t start = found.data() - rest_.data();
    const std::string before = Trimmed(rest_.substr(0, start));
    rest_ = Trimmed(rest_.substr(start + marker.size()));
    return before;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw game::UsageError(fmt::format("\"{}\" is too much", rest_));
}

std::string WithoutComment(std::string_view line) {
    const std::string_view comment = FindWord(line, [](std::string_view word) { return word.starts_with('#'); });
    return Trimmed(comment.empty() ? line : line.substr(0, comment.data() - line.data()));
}

std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first character that does not fit, so "12s" fails on its end. It
    // also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace driver
