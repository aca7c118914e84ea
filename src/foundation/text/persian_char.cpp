/*
 * Turns Arabic-script letters into the presentation forms that fit their neighbours, and can put
 * the result into visual order. Everything rests on `kTable`, built at compile time, which holds a
 * class word and up to four forms for each code point in its range. `reshape` walks the text once
 * in reading order and asks the table about the characters on both sides. The other text functions
 * reverse around it or exchange characters after it. No state is kept between calls.
 */
#include "foundation/text/persian_char.h"

#include <algorithm>
#include <array>

#include "engine/core/utf8.h"

namespace game {
namespace {

constexpr char32_t kFirst = 0x0621;
constexpr char32_t kLast = 0x06D3;

// Class words.
constexpr int kJoinsNext = 0x080;
constexpr int kJoinsPrevious = 0x800;
constexpr int kNotArabic = 0;
// Class words are compared whole to tell the kind and masked with the two bits above to tell the
// joins: 0x881 joins on both sides, 0x804 only with the letter before.
constexpr int kJoinBoth = 0x881;
constexpr int kLam = 0x883;
constexpr int kJoinBefore = 0x804;
constexpr int kAlef = 0x806;
constexpr int kHamza = 0x007;
constexpr int kTatweel = 0x888;
constexpr int kTashkeel = 0x00A;
constexpr int kDigit = 0x00B;
constexpr int kTanween = 0x00C;
constexpr int kDotless = 0x00E;
// What a row keeps when no `set` call fills it. Its forms are 0, so `reshape` has to copy such a
// character instead of looking it up.
constexpr int kUnused = 0x00F;

// The values are column numbers and their order matters: `reshape` adds 1 for a join with the
// previous letter, which turns isolated into final and initial into medial.
enum Shape { kIsolated, kFinal, kInitial, kMedial };

/// Unicode keeps a letter's presentation forms together, in the order of `Shape`.
struct Letter {
    char32_t Code;
    char32_t Isolated;
};
constexpr Letter kJoinBothLetters[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D}, {0x062D, 0xFEA1},
    {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9}, {0x0636, 0xFEBD}, {0x0637, 0xFEC1},
    {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD}, {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9},
    {0x0645, 0xFEE1}, {0x0646, 0xFEE5}, {0x0647, 0xFEE9}, {0x064A, 0xFEF1}, {0x0679, 0xFB66}, {0x067A, 0xFB5E},
    {0x067B, 0xFB52}, {0x067E, 0xFB56}, {0x067F, 0xFB62}, {0x0680, 0xFB5A}, {0x0683, 0xFB76}, {0x0684, 0xFB72},
    {0x0686, 0xFB7A}, {0x0687, 0xFB7E}, {0x06A4, 0xFB6A}, {0x06A6, 0xFB6E}, {0x06A9, 0xFB8E}, {0x06AD, 0xFBD3},
    {0x06AF, 0xFB92}, {0x06B1, 0xFB9A}, {0x06B3, 0xFB96}, {0x06BB, 0xFBA0}, {0x06BE, 0xFBAA}, {0x06C1, 0xFBA6},
    {0x06CC, 0xFBFC}, {0x06D0, 0xFBE4}};
// These fill two columns only. Initial and medial stay 0, and `reshape` asks for neither with this
// class.
constexpr Letter kJoinBeforeLetters[] = {
    {0x0624, 0xFE85}, {0x0629, 0xFE93}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB}, {0x0631, 0xFEAD},
    {0x0632, 0xFEAF}, {0x0648, 0xFEED}, {0x0649, 0xFEEF}, {0x0671, 0xFB50}, {0x0688, 0xFB88},
    {0x068C, 0xFB84}, {0x068D, 0xFB82}, {0x068E, 0xFB86}, {0x0691, 0xFB8C}, {0x0698, 0xFB8A},
    {0x06BA, 0xFB9E}, {0x06C0, 0xFBA4}, {0x06C5, 0xFBE0}, {0x06C6, 0xFBD9}, {0x06C7, 0xFBD7},
    {0x06C8, 0xFBDB}, {0x06C9, 0xFBE2}, {0x06CB, 0xFBDE}, {0x06D2, 0xFBAE}, {0x06D3, 0xFBB0}};

struct Row {
    int Class = kUnused;
    std::array<char32_t, 4> Forms{};
};

constexpr auto kTable = [] {
    std::array<Row, kLast - kFirst + 1> table{};
    // The index is not checked at run time. Since the table is constexpr, a code outside the range
    // stops the build instead.
    const auto set = [&](char32_t code, Row row) { table[code - kFirst] = row; };
    const auto unchanged = [&](char32_t first, char32_t last, int kind) {
        for (char32_t code = first; code <= last; ++code) set(code, {kind, {code, code, code, code}});
    };
    // U+0628, for example, gets U+FE8F, U+FE90, U+FE91 and U+FE92.
    for (const auto [code, form] : kJoinBothLetters) set(code, {kJoinBoth, {form, form + 1, form + 2, form + 3}});
    for (const auto [code, form] : kJoinBeforeLetters) set(code, {kJoinBefore, {form, form + 1}});
    set(0x0644, {kLam, {0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}});
    // An alef has no initial or medial form; those columns hold its two ligatures with a lam.
    set(0x0622, {kAlef, {0xFE81, 0xFE82, 0xFEF5, 0xFEF6}});
    set(0x0623, {kAlef, {0xFE83, 0xFE84, 0xFEF7, 0xFEF8}});
    set(0x0625, {kAlef, {0xFE87, 0xFE88, 0xFEF9, 0xFEFA}});
    set(0x0627, {kAlef, {0xFE8D, 0xFE8E, 0xFEFB, 0xFEFC}});
    set(0x0621, {kHamza, {0xFE80, 0xFE80, 0xFE80, 0xFE80}});
    set(0x066E, {kDotless, {0x065E, 0x065E, 0x065E, 0x065E}});
    set(0x066F, {kDotless, {0x065F, 0x065F, 0x065F, 0x065F}});
    unchanged(0x0640, 0x0640, kTatweel);
    unchanged(0x064B, 0x064D, kTanween);
    unchanged(0x064E, 0x0652, kTashkeel);
    unchanged(0x0660, 0x0669, kDigit);
    return table;
}();

bool InTable(char32_t character) { return character >= kFirst && character <= kLast; }

std::u32string Reversed(std::u32string_view text) { return {text.rbegin(), text.rend()}; }

}  // namespace

int PersianChar::getCase(char32_t character) { return InTable(character) ? kTable[character - kFirst].Class : 0; }

// For a character in the table, a shape above 3 makes `at` throw `std::out_of_range`; outside the
// table the result is 0 whatever the shape.
char32_t PersianChar::getShape(char32_t character, int shape) {
    return InTable(character) ? kTable[character - kFirst].Forms.at(shape) : 0;
}

bool PersianChar::isNumber(char32_t character) {
    return std::u32string_view(U"#$%*+-./0123456789").find(character) != std::u32string_view::npos;
}

// Picks each form from the original text, not from what is already shaped. U+0633 U+0644 U+0627
// U+0645 becomes U+FEB3 (initial), U+FEFC (lam and alef in one, joined to the letter before) and
// U+FEE1 (isolated, as an alef never joins onwards), so the result can be shorter than the text.
std::u32string PersianChar::reshape(std::u32string_view text) {
    // Past the end a space stands in. Its class is 0, so the last letter finds nothing to join.
    const auto at = [text](std::size_t i) { return i < text.size() ? text[i] : U' '; };
    std::u32string shaped;
    char32_t beforeDiacritics = U' ';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t current = text[i];
        char32_t previous = i > 0 ? text[i - 1] : U' ';
        // A vowel mark does not break a join, so the letter beneath it counts as the neighbour.
        // Each mark stores the `previous` found here, which carries that letter through a run of
        // marks.
        if (getCase(previous) == kTashkeel) previous = beforeDiacritics;
        // Has to be a bool: it is added to a shape below, where the raw 0x080 would give a column
        // far out of range.
        const bool joinsBefore = getCase(previous) & kJoinsNext;
        const int kind = getCase(current);
        const int next = getCase(at(i + 1));

        if (kind == kNotArabic || kind == kUnused) {
            shaped += current;
        } else if (kind == kTashkeel || kind == kTanween) {
            shaped += current;
            beforeDiacritics = previous;
        } else if (kind == kLam && next == kAlef) {
            // The alef's last two columns hold the ligatures, the unjoined one first. `++i`
            // consumes the alef, which would otherwise be written a second time.
            shaped += getShape(text[++i], joinsBefore ? kMedial : kInitial);
        } else if (kind == kJoinBoth || kind == kLam) {
            const bool joinsAfter = (next == kTashkeel ? getCase(at(i + 2)) : next) & kJoinsPrevious;
            shaped += getShape(current, (joinsAfter ? kInitial : kIsolated) + joinsBefore);
        } else if (kind == kJoinBefore || kind == kAlef) {
            shaped += getShape(current, joinsBefore ? kFinal : kIsolated);
        } else {
            shaped += getShape(current, kIsolated);
        }
    }
    return shaped;
}

// The neighbours are judged in reading order, so the text is turned round for shaping and then
// back.
std::u32string PersianChar::reshape_reverse(std::u32string_view text) { return Reversed(reshape(Reversed(text))); }

std::u32string PersianChar::reshape_browser(std::u32string_view text) {
    std::u32string shaped = reshape(text);
    // The Arabic comma lies below the table's range, so `reshape` has passed it through and it can
    // still be found here.
    std::ranges::replace(shaped, U'،', U',');
    return shaped;
}

std::string PersianChar::VisualPersianText(std::string_view text) {
    std::u32string visual = Reversed(reshape(engine::DecodeUtf8(text)));
    // The reversal also turned numbers round, so each run is reversed once more: "12" became "21"
    // and is "12" again. With no run left, both searches return the end and the loop stops.
    for (auto run = visual.begin(); run != visual.end();) {
        run = std::find_if(run, visual.end(), isNumber);
        const auto end = std::find_if_not(run, visual.end(), isNumber);
        std::reverse(run, end);
        run = end;
    }
    return engine::EncodeUtf8(visual);
}

}  // namespace game
