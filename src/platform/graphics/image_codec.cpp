/*
 * Turns SVG, PNG and JPEG data into tightly packed RGBA pixels, and pixels back into the bytes of
 * a PNG, by way of SDL. Both readers end in `ToPixels`, which takes a null surface as a failed
 * load and answers with no pixels. A PNG or JPEG first has its size read straight from its bytes,
 * so that one over the caller's limit is refused before a decoder runs.
 */
#include "platform/graphics/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {
namespace {

using engine::Pixels;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

std::optional<Pixels> ToPixels(const Surface& surface) {
    // RGBA32 means red, green, blue, alpha in the order of the bytes, on any processor.
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Pixels pixels{.Size = {rgba->w, rgba->h}};
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each is found by the pitch and copied without its padding.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        pixels.Rgba.insert(pixels.Rgba.end(), row, row + rgba->w * 4);
    }
    return pixels;
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t value = 0;
    // Unsigned, or bytes from 0x80 up would smear their sign over the value. The bytes 01 02 give
    // 1 * 256 + 2 = 258.
    for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
    return value;
}

/// The number of pixels that a whole PNG announces.
std::optional<std::uint64_t> PngArea(std::string_view bytes) {
    // The 24 bytes reach to the end of the height, so the reads below stay inside.
    if (!bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    // The closing chunk is missing from a file that was cut short.
    if (bytes.rfind("IEND") == std::string_view::npos) return {};
    // Two 32-bit sides cannot overflow 64 bits.
    return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
}

/// The same for a JPEG. Its decoder would fill a missing end with grey, so the end mark is looked for here.
std::optional<std::uint64_t> JpegArea(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return {};
    // Walks from segment to segment; nine bytes reach to the end of the width in a frame header.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // Searched from here on, so that the end mark of a preview embedded in an earlier
            // segment does not count.
            if (bytes.find("\xFF\xD9", at) == std::string_view::npos) return {};
            return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        }
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return {};  // Has no place before the frame's header.
        // A second 0xFF is only padding. Otherwise the length counts its own two bytes but not the
        // marker: FF E0 00 10 moves on by 2 + 16 = 18.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<Pixels> RasteriseSvg(const std::string& path, int width) {
    const Stream file(SDL_RWFromFile(path.c_str(), "rb"));
    // A height of 0 lets the picture keep its proportions.
    return ToPixels(Surface(file ? IMG_LoadSizedSVG_RW(file.get(), width, 0) : nullptr));
}

std::optional<Pixels> DecodeImage(std::string_view bytes, int maxPixels) {
    const std::optional<std::uint64_t> png = PngArea(bytes);
    const std::optional<std::uint64_t> area = png ? png : JpegArea(bytes);
    // A negative limit counts as 0; cast as it is, it would become a huge one.
    if (!area || *area > static_cast<std::uint64_t>(std::max(maxPixels, 0))) return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return ToPixels(Surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::string EncodeAsPng(const Pixels& pixels) {
    // The surface borrows the pixels and is only read from, hence the cast. `Rgba` must hold four
    // bytes for each pixel of `Size`.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Rgba.data()),
                                                             pixels.Size.x, pixels.Size.y, 32, pixels.Size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    const Stream stream(SDL_AllocRW());
    std::string bytes;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Leaves `bytes` alone, which is declared after the stream and so may be gone before it
    // closes.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), /*freedst=*/0) != 0) return {};
    return bytes;
}

}  // namespace platform
