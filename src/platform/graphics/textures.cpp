#include "platform/graphics/textures.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "platform/graphics/file_assets.h"

namespace platform {
namespace {

using engine::IVec2;
using engine::Pixels;
using Levels = Textures::Levels;

constexpr float kLargestSide = 2048;
constexpr int kFramesKeptUnused = 3600;

Pixels Premultiplied(Pixels pixels) {
    std::vector<std::uint8_t>& bytes = pixels.Rgba;
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4) {
        if (bytes[at + 3] == 255) continue;  // Most pixels, which it would leave as they are.
        for (std::size_t c = 0; c < 3; ++c) bytes[at + c] = (bytes[at + c] * bytes[at + 3] + 127) / 255;
    }
    return pixels;
}

/// Where a texel of a level half the size samples the level above, along one side: the first of the two texels that it
/// blends, and the second one's weight in 256ths.
struct Tap {
    int From;
    int Weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(to) * static_cast<float>(from);
        const int at = static_cast<int>(std::lround(along * 256)) - 128;
        taps[i] = {std::clamp(at >> 8, 0, from - 1), at & 255};
    }
    return taps;
}

/// All the levels of a mip chain, made here rather than by the driver, which on a software rasteriser would compile
/// shaders for them. Touches no driver, so it may run on any thread. None for pixels that do not fill their size.
std::optional<Levels> MipChain(std::optional<Pixels> premultiplied) {
    const auto fills = [](const Pixels& pixels) {
        return !pixels.Rgba.empty() && std::ssize(pixels.Rgba) == std::ptrdiff_t{4} * pixels.Size.x * pixels.Size.y;
    };
    if (!premultiplied || !fills(*premultiplied)) return std::nullopt;
    // Not braced, for an initialiser list would copy the largest level.
    const auto side = static_cast<unsigned>(std::max(premultiplied->Size.x, premultiplied->Size.y));
    Levels levels;
    levels.reserve(std::bit_width(side));
    levels.push_back(std::move(*premultiplied));
    while (levels.back().Size != IVec2(1)) levels.push_back(HalfSize(levels.back()));
    return levels;
}

/// A picture file's pixels, premultiplied, as `MipChain` gives them.
std::optional<Levels> FileLevels(std::optional<Pixels> pixels) {
    return MipChain(pixels ? std::optional(Premultiplied(std::move(*pixels))) : std::nullopt);
}

void Upload(GLuint texture, const Levels& levels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int index = 0; index < std::ssize(levels); ++index) {
        const Pixels& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Size.x, level.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Rgba.data());
    }
    // Blending two levels would double the cost of every fetch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

// Filtered as the driver's own linear sampling would: two blends across, one down.
Pixels HalfSize(const Pixels& level) {
    const IVec2 from = level.Size;
    const IVec2 to = glm::max(from / 2, IVec2(1));
    const std::vector<Tap> acrosses = Taps(from.x, to.x), downs = Taps(from.y, to.y);
    const auto blend = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; };
    Pixels half{to, std::vector<std::uint8_t>(std::size_t{4} * to.x * to.y)};
    std::uint8_t* out = half.Rgba.data();
    const auto row = [&](int y) { return level.Rgba.data() + std::ptrdiff_t{4} * from.x * y; };
    if (from == to * 2) {
        // Every weight is a half, so each pixel is an even blend of a square of four, with the same rounding.
        const auto even = [](int a, int b) { return (a + b + 1) >> 1; };
        for (int y = 0; y < to.y; ++y) {
            const std::uint8_t* top = row(2 * y);
            const std::uint8_t* bottom = row(2 * y + 1);
            for (int x = 0; x < 4 * to.x; ++x) {
                const int left = x / 4 * 8 + x % 4;
                *out++ = static_cast<std::uint8_t>(
                    even(even(top[left], top[left + 4]), even(bottom[left], bottom[left + 4])));
            }
        }
        return half;
    }
    for (const Tap& down : downs) {
        const std::uint8_t* top = row(down.From);
        const std::uint8_t* bottom = row(std::min(down.From + 1, from.y - 1));
        for (const Tap& across : acrosses) {
            const int left = 4 * across.From, right = 4 * std::min(across.From + 1, from.x - 1);
            for (int c = 0; c < 4; ++c) {
                const int upper = blend(top[left + c], top[right + c], across.Weight);
                const int lower = blend(bottom[left + c], bottom[right + c], across.Weight);
                *out++ = static_cast<std::uint8_t>(blend(upper, lower, down.Weight));
            }
        }
    }
    return half;
}

Textures::Textures(FileAssets& assets, Photographer photographer)
    : assets_(assets), photographer_(std::move(photographer)) {}

void Textures::Prefetch(const std::string& name) {
    if (name.empty() || pictures_.contains(name) || fetching_.contains(name) || !assets_.IsFile(name)) return;
    fetching_.emplace(name, std::async(std::launch::async,
                                       [&assets = assets_, name] { return FileLevels(assets.LoadPicture(name, 1)); }));
}

void Textures::Prepare(const std::string& name) {
    const engine::PictureLibrary::Entry* entry = name.empty() ? nullptr : engine::Pictures().Find(name);
    if (!entry) return;
    Picture& picture = pictures_[name];
    if (picture.Version == entry->Version) return;

    // Marked first, so that a stage which shows its own picture finds it empty and does not start over.
    picture.Version = entry->Version;
    picture.OwnSize = {0, 0};
    const std::optional<Levels> levels = MipChain(entry->Stage ? photographer_(*entry) : Premultiplied(entry->Bitmap));
    if (!levels) return;
    Upload(picture.Id, *levels);
    picture.OwnSize = levels->front().Size;
}

const Textures::Picture* Textures::Find(const std::string& name) {
    const auto [entry, isNew] = pictures_.try_emplace(name);
    Picture& picture = entry->second;
    if (isNew) Load(name, picture);
    if (picture.Sharper.valid() && picture.Sharper.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Land(name, picture);
    picture.LastUse = frame_;
    return picture.OwnSize.x > 0 ? &picture : nullptr;
}

void Textures::Sharpen(const std::string& name, float scale) {
    if (!Find(name)) return;
    Picture& picture = pictures_.at(name);
    if (picture.Version != 0) return;
    // In steps of half an octave, so that a picture which grows is not rasterised anew for every frame.
    const float stepped = std::exp2(std::ceil(std::log2(scale) * 2 - 0.1f) / 2);
    const float wanted = std::min(stepped, kLargestSide / std::max(picture.OwnSize.x, picture.OwnSize.y));
    // One at a time: when it lands, the next call asks for more if the picture has grown on.
    if (wanted <= picture.Scale || picture.Sharper.valid()) return;
    picture.SharperScale = wanted;
    picture.Sharper = std::async(
        std::launch::async, [&assets = assets_, name, wanted] { return FileLevels(assets.LoadPicture(name, wanted)); });
}

bool Textures::AwaitSharpening() {
    bool any = false;
    for (auto& [name, picture] : pictures_) {
        if (!picture.Sharper.valid()) continue;
        picture.Sharper.wait();
        Land(name, picture);
        any = true;
    }
    return any;
}

void Textures::Land(const std::string& name, Picture& picture) {
    const std::optional<Levels> levels = picture.Sharper.get();
    picture.Scale = picture.SharperScale;  // Also when it failed, so that it is not tried again with every frame.
    if (!levels) return engine::ReportProblem(fmt::format("the picture \"{}\" cannot be read", name));
    Upload(picture.Id, *levels);
}

void Textures::Load(const std::string& name, Picture& picture) {
    std::optional<Levels> levels;
    if (const auto fetched = fetching_.find(name); fetched != fetching_.end()) {
        levels = fetched->second.get();
        fetching_.erase(fetched);
    } else {
        levels = FileLevels(assets_.LoadPicture(name, 1));
    }
    if (!levels) return engine::ReportProblem(fmt::format("the picture \"{}\" cannot be read", name));
    picture.OwnSize = levels->front().Size;
    Upload(picture.Id, *levels);
}

void Textures::EndFrame() {
    ++frame_;
    std::erase_if(pictures_, [this](const auto& named) {
        const auto& [name, picture] = named;
        // A future that is let go waits for its thread, so a picture is kept until its sharper pixels land.
        if (picture.Version == 0) return frame_ - picture.LastUse > kFramesKeptUnused && !picture.Sharper.valid();
        if (picture.LastUse == frame_ - 1) return false;
        const engine::PictureLibrary::Entry* entry = engine::Pictures().Find(name);
        return !entry || entry->Version != picture.Version;
    });
}

}  // namespace platform
