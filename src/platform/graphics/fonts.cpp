/*
 * Opens the text and icon faces through one FreeType library, reads the names of the icons from a
 * style sheet, and measures and rasterises characters. Advance and Rasterise both pick a text face
 * through TextFaceOf, so a width and its picture come from the same font. Rasterise is const, yet
 * it changes the size and the glyph slot of a shared face, so calls must not overlap.
 */
#include "platform/graphics/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <span>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kPixel = 64;  // FreeType counts in sixty-fourths.

// Takes the tatweel and the Arabic presentation forms. A plain letter such as U+0628 does not
// count, so joints are lengthened only in text that is already shaped.
bool MayJoin(char32_t c) { return c == U'\u0640' || (c >= U'\uFB50' && c <= U'\uFEFC'); }

/// Two letters that each cover a part of the pixel between them leave a pale seam. So the stroke that reaches the
/// left neighbour is drawn a little way on, under that neighbour.
void LengthenJoint(FT_Outline& outline, int size) {
    // At size 50 this is 3200 units, so points at or left of the pen with y from -32 to 533 move
    // to x -64, a pixel to the left. Points further left stay where they are.
    const int em = size * kPixel;
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        if (point.x <= 0 && point.y >= -em / 100 && point.y <= em / 6) point.x = std::min<FT_Pos>(point.x, -kPixel);
    }
}

// Swaps the glyph for its outer border, so the caller's pointer changes. When no stroker can be
// made, the glyph keeps its size.
void Grow(FT_Library library, FT_Glyph& glyph, FT_Fixed width) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, width, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // FreeType counts `top` upwards from the baseline, and Offset has y down, hence the sign.
    GlyphBitmap result{.Size = {bitmap.width, bitmap.rows}, .Offset = {glyph.left, -glyph.top}};
    for (int y = 0; y < result.Size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // at a time.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        result.Coverage.insert(result.Coverage.end(), row, row + bitmap.width);
    }
    return result;
}

}  // namespace

Fonts::Fonts(const std::string& folder) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw engine::FatalError("cannot start the font library");
    // Must come before OpenFace, which uses library_. Closing the library also closes its faces,
    // so they are kept as plain pointers, even if a later file makes the constructor throw.
    library_.reset(library, FT_Done_FreeType);
    textFaces_ = {OpenFace(folder + "/persian.ttf"), OpenFace(folder + "/latin.ttf")};
    iconFace_ = OpenFace(folder + "/icons.ttf");
    ReadIconNames(folder + "/icons.css");
}

FT_Face Fonts::OpenFace(const std::string& path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), path.c_str(), 0, &face) != 0) {
        throw engine::FatalError(fmt::format("the font {} is missing or unreadable", path));
    }
    return face;
}

// The style sheet has a line `.mdi-NAME:before {` for each icon, and then `content: "\F002";`.
void Fonts::ReadIconNames(const std::string& path) {
    constexpr std::string_view kPrefix = ".mdi-";
    std::ifstream file(path);
    std::string name;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kPrefix)) {
            name = line.substr(kPrefix.size(), line.find(':') - kPrefix.size());
        } else if (const std::size_t code = line.find("\"\\"); code != std::string::npos) {
            // The name comes from an earlier line. For `content: "\F002";` the number starts after
            // the quote and backslash, and strtoul stops at the closing quote, giving 0xF002.
            icons_["icons/" + name] = static_cast<char32_t>(std::strtoul(line.c_str() + code + 2, nullptr, 16));
        }
    }
    if (icons_.empty()) throw engine::FatalError(fmt::format("the list of icons {} is missing or unreadable", path));
}

FT_Face Fonts::TextFaceOf(char32_t character) const {
    for (FT_Face face : textFaces_) {
        if (FT_Get_Char_Index(face, character) != 0) return face;
    }
    return nullptr;
}

std::optional<float> Fonts::Advance(char32_t character) {
    // A character that no font has is remembered too, as an empty entry, so the faces are searched
    // once for each character.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (!isNew) return entry->second;
    FT_Face face = TextFaceOf(character);
    FT_Fixed units = 0;
    if (face && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
        // Unscaled advances are in font units: 1024 in a font of 2048 to the em gives 0.5.
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

std::optional<char32_t> Fonts::Icon(const std::string& picture) const {
    const auto found = icons_.find(picture);
    return found == icons_.end() ? std::nullopt : std::optional(found->second);
}

GlyphBitmap Fonts::Rasterise(const GlyphKey& key) const {
    FT_Face face = key.IsIcon ? iconFace_ : TextFaceOf(key.Character);
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.Size) != 0) return {};
    if (FT_Load_Char(face, key.Character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_Outline& outline = face->glyph->outline;
    if (!key.IsIcon && MayJoin(key.Character)) LengthenJoint(outline, key.Size);
    // An icon's square reaches an eighth of its side below the baseline.
    const int drop = key.IsIcon ? key.Size * kPixel * 7 / 8 : 0;
    // A Shift of 1 is 16 units, a quarter of a pixel. An icon of size 32 goes down by 1792 units,
    // or 28 pixels, which puts the top of its square at y 0. FT_Get_Glyph copies the outline, so
    // this has to happen first.
    FT_Outline_Translate(&outline, key.Shift * kPixel / GlyphKey::kSteps, -drop);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (key.Outline > 0) Grow(library_.get(), glyph, key.Outline * kPixel / GlyphKey::kSteps);
    GlyphBitmap result;
    // On success the bitmap replaces the glyph, and on failure the old glyph stays. Either way one
    // glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        result = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace platform
