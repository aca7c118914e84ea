// Pictures to and from the bytes of their files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/pictures.h"

namespace platform {

/// `width` pixels wide, or at the size that the file gives for 0; none when it cannot be read.
std::optional<engine::Pixels> RasteriseSvg(const std::string& path, int width);
/// None unless `bytes` are a whole PNG or JPEG of at most `maxPixels`, which is tested before decoding.
std::optional<engine::Pixels> DecodeImage(std::string_view bytes, int maxPixels);
/// Empty on failure.
std::string EncodeAsPng(const engine::Pixels& pixels);

}  // namespace platform
