// The converter that joins Arabic-script letters for labels that draw one character after another. For texts that a
// player reads, prefer `Display` of "texts.h", which builds on it and also keeps Latin words and lines in order.
#pragma once

#include <string>
#include <string_view>

namespace game {

class PersianChar {
public:
    PersianChar() = delete;

    /// Shaped and reversed as a whole; only runs of the characters of `isNumber` keep their order.
    static std::string VisualPersianText(std::string_view text);
    /// Each letter in the form that its neighbours ask for, still in reading order.
    static std::u32string reshape(std::u32string_view text);
    /// The same for a text that is already reversed.
    static std::u32string reshape_reverse(std::u32string_view text);
    /// As `reshape`, with Latin commas for Arabic ones.
    static std::u32string reshape_browser(std::u32string_view text);

    /// The class word: its low four bits are the kind, 0x80 joins the next letter and 0x800 the one before.
    /// 0 outside U+0621 to U+06D3.
    static int getCase(char32_t character);
    /// The isolated (0), final (1), initial (2) or medial (3) form; 0 for a character that has none.
    static char32_t getShape(char32_t character, int shape);
    /// The digits 0 to 9 and # $ % * + - . /
    static bool isNumber(char32_t character);
};

class PersianLang {
public:
    PersianLang() = delete;

    static std::string GetText(std::string_view text) { return PersianChar::VisualPersianText(text); }
};

}  // namespace game
