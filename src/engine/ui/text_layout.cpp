/*
 * Turns a UTF-8 text into glyphs with positions in a box. The text is read once into paragraphs
 * measured in font sizes, so that the same paragraphs serve while smaller and smaller sizes are
 * tried. Each try breaks the lines and compares their extent with the box; the first size that
 * fits, or else the smallest allowed, is kept. Then the lines are cut if the format asks for it,
 * and placed from the top down. Glyphs stay in visual order, except while a right-to-left line is
 * being broken or shortened.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/ports.h"

namespace engine {
namespace {

// In font sizes. The font's own line box leaves room for stacked vowel marks, which would push plain text off centre.
constexpr float kLineHeight = 1.2f;
constexpr float kPersianBaseline = 0.28f;  // Below the line's middle. Persian letters hang lower than numerals.
constexpr float kNumeralBaseline = 0.35f;
constexpr float kZeroPadding = 0.04f;  // The Persian zero is a mere dot, and a row of them is hard to count.

constexpr float kTolerance = 0.01f;  // Canvas units; lets a text fit the very box that was measured for it.
constexpr char32_t kPersianZero = U'\u06F0';
constexpr char32_t kThousandsMark = U'\u066C';
constexpr char32_t kEllipsis = U'\u2026';

struct Glyph {
    char32_t Character;
    float Advance;  ///< In font sizes.
};

struct Line {
    std::vector<Glyph> Glyphs;
    bool RightToLeft = false;

    float Width() const {
        float width = 0;
        for (const Glyph& glyph : Glyphs) width += glyph.Advance;
        return width;
    }
};

bool IsPersianDigit(char32_t c) { return c >= kPersianZero && c <= kPersianZero + 9; }
bool IsArabicScript(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFC); }
/// Control characters, joiners and marks of direction.
bool IsInvisible(char32_t c) { return c < U' ' || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF; }
float PaddingOf(char32_t c) { return c == kPersianZero ? kZeroPadding : 0; }

// Digits are converted first, since the second pass looks only for Persian ones. It turns the
// comma of "1,234" into a thousands mark, but leaves the one in "1, 2" alone.
void UsePersianDigits(std::u32string& text) {
    for (char32_t& c : text) {
        for (const char32_t zero : {U'0', U'\u0660'}) {
            if (c >= zero && c <= zero + 9) c = kPersianZero + (c - zero);
        }
    }
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == U',' && IsPersianDigit(text[i - 1]) && IsPersianDigit(text[i + 1])) text[i] = kThousandsMark;
    }
}

std::vector<Line> ReadParagraphs(const std::u32string& text, std::optional<char32_t>& missing) {
    // One paragraph is there from the start, so even a text of invisible characters yields a line,
    // and `Height` can subtract one from the count.
    std::vector<Line> paragraphs(1);
    for (const char32_t c : text) {
        if (c == U'\n') paragraphs.emplace_back();
        if (IsInvisible(c)) continue;
        if (const std::optional<float> advance = Host().Art.GlyphAdvance(c)) {
            paragraphs.back().Glyphs.push_back({c, *advance + 2 * PaddingOf(c)});
            // Persian digits and the thousands mark lie in the Arabic block too, but do not count,
            // so a text of these alone stays left to right and keeps the numerals' baseline.
            if (IsArabicScript(c) && !IsPersianDigit(c) && c != kThousandsMark) paragraphs.back().RightToLeft = true;
        } else if (!missing) {
            missing = c;
        }
    }
    return paragraphs;
}

/// Appends the lines of `paragraph`, none wider than `width` unless a single word is.
void Wrap(Line paragraph, float width, std::vector<Line>& lines) {
    std::vector<Glyph>& glyphs = paragraph.Glyphs;
    if (paragraph.RightToLeft) std::ranges::reverse(glyphs);  // Into reading order.

    const auto addLine = [&](std::size_t from, std::size_t to) {
        Line& line = lines.emplace_back(Line{{glyphs.begin() + from, glyphs.begin() + to}, paragraph.RightToLeft});
        if (line.RightToLeft) std::ranges::reverse(line.Glyphs);
    };
    std::size_t start = 0;
    // While this is not past `start`, the present line has no blank to break at, and a long word
    // stays whole.
    std::size_t lastBlank = 0;
    float taken = 0;
    float takenToBlank = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        taken += glyphs[i].Advance;
        if (glyphs[i].Character == U' ') {
            lastBlank = i;
            takenToBlank = taken;
        } else if (taken > width && lastBlank > start) {
            // The blank at the break goes into neither line. With a width of 5 and advances of 1,
            // "aaa bbb" overflows at its second b with 6 taken; 4 of these reach to the blank and
            // its end, so the new line starts with 2.
            addLine(start, lastBlank);
            start = lastBlank + 1;
            taken -= takenToBlank;
        }
    }
    addLine(start, glyphs.size());
}

std::vector<Line> BreakLines(const std::vector<Line>& paragraphs, const TextFormat& format, float size) {
    if (!format.Wrap) return paragraphs;
    std::vector<Line> lines;
    // Half the tolerance here and the whole in `Fits`, so that rounding between font sizes and
    // canvas units does not reject a line that was just accepted.
    for (const Line& paragraph : paragraphs) Wrap(paragraph, (format.Box.x + kTolerance / 2) / size, lines);
    return lines;
}

float Height(std::size_t lines, const TextFormat& format, float size) {
    return (kLineHeight + static_cast<float>(lines - 1) * format.LineSpacing) * size;
}

Vec2 Extent(const std::vector<Line>& lines, const TextFormat& format, float size) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width());
    return {width * size, Height(lines.size(), format, size)};
}

bool Fits(Vec2 extent, Vec2 box) { return extent.x <= box.x + kTolerance && extent.y <= box.y + kTolerance; }

/// Shortens the line at the end that is read last, and marks the cut.
void EndWithEllipsis(Line& line, float width) {
    const Glyph ellipsis{kEllipsis, Host().Art.GlyphAdvance(kEllipsis).value_or(0)};
    if (line.RightToLeft) std::ranges::reverse(line.Glyphs);
    // Makes room for the ellipsis as well: a line of 6 in a width of 5 with an ellipsis of 1 is 2
    // over. If no letter fits beside it, the ellipsis stands alone.
    for (float excess = line.Width() + ellipsis.Advance - width; excess > 0 && !line.Glyphs.empty();) {
        excess -= line.Glyphs.back().Advance;
        line.Glyphs.pop_back();
    }
    line.Glyphs.push_back(ellipsis);
    if (line.RightToLeft) std::ranges::reverse(line.Glyphs);
}

void CutToBox(std::vector<Line>& lines, const TextFormat& format, float size) {
    // Taken before lines are removed, to tell later whether the last one left had a successor and
    // needs the mark even when it is narrow enough.
    const std::size_t count = lines.size();
    while (lines.size() > 1 && Height(lines.size(), format, size) > format.Box.y + kTolerance) lines.pop_back();
    for (Line& line : lines) {
        const bool moreFollowed = lines.size() < count && &line == &lines.back();
        if (moreFollowed || line.Width() * size > format.Box.x + kTolerance) EndWithEllipsis(line, format.Box.x / size);
    }
}

std::vector<PlacedGlyph> PlaceGlyphs(const std::vector<Line>& lines, const TextFormat& format, float size) {
    // Both alignments count 0, 1, 2 from the left and the top: halves of the spare room.
    const float spareOnLeft = static_cast<float>(format.Horizontal) / 2;
    const float spareAbove = static_cast<float>(format.Vertical) / 2;

    // A box 100 high with 24 of text has 76 spare; centred, half of that goes above and the top is
    // at 62, for y runs upwards.
    const float top = format.Box.y - (format.Box.y - Height(lines.size(), format, size)) * spareAbove;
    // One right-to-left line sets the baseline for the whole text, so the lines keep even
    // distances.
    const float baseline = std::ranges::any_of(lines, &Line::RightToLeft) ? kPersianBaseline : kNumeralBaseline;
    Vec2 pen{0, top - (kLineHeight / 2 + baseline) * size};
    std::vector<PlacedGlyph> placed;
    for (const Line& line : lines) {
        pen.x = (format.Box.x - line.Width() * size) * spareOnLeft;
        for (const Glyph& glyph : line.Glyphs) {
            // The advance already holds the padding of both sides; the glyph itself moves in by
            // one of them.
            const Vec2 inset{PaddingOf(glyph.Character) * size, 0};
            if (glyph.Character != U' ') placed.push_back({glyph.Character, pen + inset});
            pen.x += glyph.Advance * size;
        }
        pen.y -= format.LineSpacing * size;
    }
    return placed;
}

}  // namespace

TextFormat::TextFormat(const TextStyle& style, Vec2 box, bool foreign)
    : Box(box),
      Size(style.Size),
      MinSize(std::min(style.MinSize, style.Size)),
      LineSpacing(style.LineSpacing),
      Horizontal(style.Horizontal),
      Vertical(style.Vertical),
      Wrap(style.Wrap),
      PersianDigits(style.PersianDigits),
      Cut(foreign) {}

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout{.Format = format, .FontSize = format.Size};
    // Breaking lines divides by the size, so zero must not get that far.
    if (text.empty() || format.Size <= 0) return layout;

    std::u32string characters = DecodeUtf8(text);
    if (format.PersianDigits) UsePersianDigits(characters);
    const std::vector<Line> paragraphs = ReadParagraphs(characters, layout.Missing);

    // Whole sizes only, so that few sizes of each glyph are ever drawn.
    const float smallest = std::max(format.MinSize, 1.0f);
    std::vector<Line> lines;
    // `size` is the layout's own `FontSize`, so the last one tried stays there. From 20.5 it goes
    // to 20, then 19; a smallest size of 12.5 follows 13.
    for (float& size = layout.FontSize;; size = std::max(std::ceil(size) - 1, smallest)) {
        lines = BreakLines(paragraphs, format, size);
        layout.Extent = Extent(lines, format, size);
        layout.Fits = Fits(layout.Extent, format.Box);
        if (layout.Fits || size <= smallest) break;
    }
    // Only the lines are cut; `Extent` and `Fits` still tell of the uncut text at this size.
    if (!layout.Fits && format.Cut) CutToBox(lines, format, layout.FontSize);
    layout.Glyphs = PlaceGlyphs(lines, format, layout.FontSize);
    return layout;
}

}  // namespace engine
