#include <algorithm>

#include "engine/core/utf8.h"
#include "foundation/text/persian_char.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using Line = std::u32string_view;

constexpr char32_t kNonJoiner = 0x200C;

bool IsAmong(char32_t c, Line characters) { return characters.find(c) != Line::npos; }

bool IsShaped(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'٠' && c <= U'٩') || (c >= U'۰' && c <= U'۹'); }

/// Accented, Greek and Cyrillic letters count too.
bool IsLatin(char32_t c) {
    const bool plain = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' || c == U'@';
    return plain || (c >= 0xC0 && c <= 0x52F && !IsAmong(c, U"×÷"));
}

/// The length of the letter, digit or placeholder at `i` that reads from left to right; 0 when there is none.
std::size_t ForwardPieceAt(Line line, std::size_t i) {
    if (i >= line.size()) return 0;
    if (IsDigit(line[i]) || IsLatin(line[i])) return 1;
    if (line[i] != U'{') return 0;
    const std::size_t close = line.find_first_not_of(U"0123456789", i + 1);
    return close != Line::npos && close > i + 1 && line[close] == U'}' ? close + 1 - i : 0;
}

/// The end of the stretch from `start` that reads from left to right: "1,500", "-5", "{0}/{1}", "Ali Reza".
std::size_t ForwardRunEnd(Line line, std::size_t start) {
    const bool isSigned = IsAmong(line[start], U"+-") && (start == 0 || line[start - 1] == U' ');
    std::size_t end = start;
    std::size_t next = start + isSigned;
    bool hasWord = false;
    while (const std::size_t length = ForwardPieceAt(line, next)) {
        hasWord = hasWord || IsLatin(line[next]);
        end = next + length;
        // Signs between two pieces belong to the run, and so do the blanks of a Latin phrase.
        next = line.find_first_not_of(hasWord ? U",.:/-' &#=?" : U",.:/-٫٬", end);
    }
    return end;
}

char32_t Mirrored(char32_t c) {
    constexpr Line kPairs = U"()[]{}<>«»";
    const std::size_t position = kPairs.find(c);
    return position == Line::npos ? c : kPairs[position ^ 1];
}

std::u32string DisplayLine(Line line) {
    if (std::ranges::any_of(line, IsShaped)) return std::u32string(line);

    // The non-joiner has done its work once the letters are shaped.
    std::u32string shaped = PersianChar::reshape(line);
    std::erase(shaped, kNonJoiner);

    std::u32string visual;
    for (std::size_t i = 0; i < shaped.size();) {
        const std::size_t end = ForwardRunEnd(shaped, i);
        if (end > i) {
            visual.insert(0, shaped, i, end - i);
            i = end;
        } else {
            visual.insert(visual.begin(), Mirrored(shaped[i++]));
        }
    }
    return visual;
}

}  // namespace

std::string Display(std::string_view persian) {
    std::string display;
    for (;;) {
        const std::size_t end = persian.find('\n');
        display += engine::EncodeUtf8(DisplayLine(engine::DecodeUtf8(persian.substr(0, end))));
        if (end == std::string_view::npos) return display;
        display += '\n';
        persian.remove_prefix(end + 1);
    }
}

}  // namespace game
