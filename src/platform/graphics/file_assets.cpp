/*
 * Serves pictures by name as pixels, from the icons of the fonts or from a folder of SVG files.
 * The constructor indexes the files once, and each load rasterises anew. An icon wins over a file
 * of the same name. A file's own width is learned from a load at scale 1, on which the other
 * scales rely.
 */
#include "platform/graphics/file_assets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/graphics/fonts.h"
#include "platform/graphics/image_codec.h"

namespace platform {
namespace {

using engine::Pixels;

/// An icon's own size, where it serves as a picture.
constexpr float kIconSize = 128;

// White throughout, with the glyph's coverage as alpha. `x` and `y` count from the glyph's own
// corner: at size 128 with an offset of 10, `x` runs from -10 to 117.
Pixels IconPixels(const Fonts& fonts, char32_t icon, int size) {
    const GlyphBitmap glyph = fonts.Rasterise({.Character = icon, .IsIcon = true, .Size = size});
    Pixels pixels{.Size = {size, size}};
    for (int y = -glyph.Offset.y; y < size - glyph.Offset.y; ++y) {
        for (int x = -glyph.Offset.x; x < size - glyph.Offset.x; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < glyph.Size.x && y < glyph.Size.y;
            pixels.Rgba.insert(pixels.Rgba.end(), 3, 255);
            pixels.Rgba.push_back(inside ? glyph.Coverage[y * glyph.Size.x + x] : 0);
        }
    }
    return pixels;
}

}  // namespace

FileAssets::FileAssets(const std::string& folder) : fonts_(std::make_unique<Fonts>(folder + "/fonts")) {
    const std::filesystem::path pictures = folder + "/content/pictures";
    std::error_code noFolder;  // Then each picture is reported as missing where it is used.
    for (const auto& file : std::filesystem::recursive_directory_iterator(pictures, noFolder)) {
        if (file.path().extension() != ".svg") continue;
        // `ui/star.svg` goes by the name `ui/star`.
        files_[file.path().lexically_relative(pictures).replace_extension()] = {.Path = file.path()};
    }
}

// Stands here because the header only declares `Fonts`, and the pointer needs the whole type to
// delete it.
FileAssets::~FileAssets() = default;

std::optional<float> FileAssets::GlyphAdvance(char32_t character) { return fonts_->Advance(character); }

bool FileAssets::HasPicture(const std::string& name) { return files_.contains(name) || fonts_->Icon(name); }

std::optional<Pixels> FileAssets::LoadPicture(const std::string& name) { return LoadPicture(name, 1); }

std::optional<Pixels> FileAssets::LoadPicture(const std::string& name, float scale) {
    if (const auto icon = fonts_->Icon(name)) return IconPixels(*fonts_, *icon, static_cast<int>(kIconSize * scale));
    const auto found = files_.find(name);
    if (found == files_.end()) return std::nullopt;
    File& file = found->second;
    if (scale != 1 && file.OwnWidth == 0 && !LoadPicture(name, 1)) return std::nullopt;
    // Width 0 asks for the file's own size, so a tiny scale must not round down to it. An own
    // width of 50 at 0.25 gives 12.5, hence 13.
    const int width =
        scale == 1 ? 0 : std::max(1, static_cast<int>(std::lround(static_cast<float>(file.OwnWidth) * scale)));
    std::optional<Pixels> pixels = RasteriseSvg(file.Path, width);
    if (pixels && scale == 1) file.OwnWidth = pixels->Size.x;
    return pixels;
}

std::optional<Pixels> FileAssets::DecodePicture(std::string_view bytes, int maxPixels) {
    return DecodeImage(bytes, maxPixels);
}

std::string FileAssets::EncodePng(const Pixels& pixels) { return EncodeAsPng(pixels); }

}  // namespace platform
