// Inside the interface: sets a label's text, which comes shaped and in visual order, into its box.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/graphics.h"

namespace engine {

/// All that a layout depends on besides the text. Colours are not among it, so a fade costs nothing.
struct TextFormat {
    TextFormat(const TextStyle& style, Vec2 box, bool foreign);
    bool operator==(const TextFormat&) const = default;

    Vec2 Box;
    float Size;
    float MinSize;
    float LineSpacing;
    Align Horizontal;
    VerticalAlign Vertical;
    bool Wrap;
    bool PersianDigits;
    bool Cut;  ///< What does not fit is left out.
};

struct TextLayout {
    TextFormat Format;
    std::vector<PlacedGlyph> Glyphs;  ///< In the box's space, without the blanks.
    float FontSize = 0;
    Vec2 Extent{0};
    bool Fits = true;
    std::optional<char32_t> Missing;  ///< The first character that no font has; all such are left out.
};

TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace engine
