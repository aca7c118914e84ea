#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

/// One way to draw one character.
struct GlyphKey {
    static constexpr int kSteps = 4;  ///< `Shift` and `Outline` count in these parts of a pixel.

    char32_t Character = 0;
    bool IsIcon = false;
    int Size = 0;     ///< The font size in pixels.
    int Shift = 0;    ///< To the right of the pen.
    int Outline = 0;  ///< Grows the shape all round.

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    engine::IVec2 Size{0};
    /// Of the top left corner, with y down: from the pen, or for an icon from the top left of its square.
    engine::IVec2 Offset{0};
    std::vector<std::uint8_t> Coverage;  ///< Rows from the top.
};

/// The Persian font with the Latin one behind it, and the icon font.
class Fonts {
public:
    /// Throws `FatalError` when a file of `folder` is missing or unreadable.
    explicit Fonts(const std::string& folder);

    /// At font size 1; none when no font has the character.
    std::optional<float> Advance(char32_t character);
    /// The icon font's character for a picture name such as "icons/gas-station".
    std::optional<char32_t> Icon(const std::string& picture) const;
    /// Empty for a blank or an unknown character.
    GlyphBitmap Rasterise(const GlyphKey& key) const;

private:
    FT_FaceRec_* OpenFace(const std::string& path) const;
    FT_FaceRec_* TextFaceOf(char32_t character) const;
    void ReadIconNames(const std::string& path);

    std::shared_ptr<FT_LibraryRec_> library_;  ///< Owns the faces.
    std::array<FT_FaceRec_*, 2> textFaces_{};
    FT_FaceRec_* iconFace_ = nullptr;
    std::unordered_map<std::string, char32_t> icons_;
    std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace platform
