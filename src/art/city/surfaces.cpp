/*
 * Computes the road and water pictures from noise and holds the materials that use them. A painter
 * turns a place in the picture, 0 to 1 each way, into a colour; `Define` runs it over the pixels
 * and stores the result by name. The first request for a material here builds `Surfaces`, with the
 * first road and the water; another road is painted when `SetRoadTexture` first lays it.
 */
#include "art/city/surfaces.h"

#include <algorithm>
#include <cmath>

#include "art/city/sign_sheet.h"
#include "art/city/street.h"
#include "engine/core/log.h"
#include "engine/render/pictures.h"

namespace game::art {

namespace {

constexpr engine::IVec2 kRoadPixels{128, 256};
constexpr const char* kWater = "street/water";

/// A number from -1 to 1 that belongs to a place of a grid.
float Scatter(int x, int y) {
    // Unsigned arithmetic wraps, so a place gets the same number each time and nothing is stored.
    // The low 16 bits are scaled: 0 gives -1, 0x7FFF gives 0.
    std::uint32_t bits = x * 374761393u + y * 668265263u + 1442695041u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 0x7FFF - 1;
}

/// Soft blotches from -1 to 1, `cells` of them over a picture, which join up at its edges.
float Blotches(Vec2 uv, engine::IVec2 cells) {
    const Vec2 place = uv * Vec2(cells);
    const engine::IVec2 cell(place);
    const Vec2 share = glm::smoothstep(Vec2(0), Vec2(1), place - Vec2(cell));
    // The remainder joins the edges: with 7 cells, uv.x 0.95 lies in cell 6, and its right
    // neighbour is (6 + 1) % 7, cell 0 again.
    const auto at = [&](int x, int y) { return Scatter((cell.x + x) % cells.x, (cell.y + y) % cells.y); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

/// The shade of one lane: gritty, polished pale along the tyres' tracks and darker between them.
float Asphalt(Vec2 uv, float wear) {
    // Two waves, palest at uv.x 0.25 and 0.75. The picture is as wide as a lane, so each lane gets
    // a pair of tracks.
    const float tracks = -std::cos(uv.x * 4 * engine::kPi);
    return 1 + Scatter(uv.x * kRoadPixels.x, uv.y * kRoadPixels.y) * 0.045f +
           wear * (tracks * 0.022f + Blotches(uv, {7, 3}) * 0.025f);
}

Color Worn(Vec2 uv) { return Rgb(0x767780).Shaded(Asphalt(uv, 1)); }
Color Fresh(Vec2 uv) { return Rgb(0x5A5E6A).Shaded(Asphalt(uv, 0.5f)); }

/// Bleached by the sun and crazed with cracks.
Color Aged(Vec2 uv) {
    // A crack runs where the blotches pass through zero: there the shade falls to 0.74, and from
    // 1/30 off zero it is back at 1.
    const float crack = std::abs(Blotches(uv, {5, 9}) + Blotches(uv, {11, 19}) * 0.3f);
    const float crazing = engine::Lerp(0.74f, 1.f, std::min(crack * 30, 1.f));
    return Rgb(0x8D8B88).Shaded(Asphalt(uv, 1.6f) * crazing);
}

Color Setts(Vec2 uv) {
    constexpr int kAcross = 4, kAlong = 12;
    const int row = static_cast<int>(uv.y * kAlong);
    const Vec2 place(uv.x * kAcross + row % 2 * 0.5f, uv.y * kAlong);
    const Vec2 inside = 0.5f - glm::abs(glm::fract(place) - 0.5f);
    // Odd rows are shifted by half a stone, so the picture's edge cuts one in two; the remainder
    // gives both halves the same tone (place.x 4.3 counts as 0).
    const float tone = Scatter(static_cast<int>(place.x) % kAcross, row);
    const float joint = engine::Lerp(0.72f, 1.f, std::min(inside.x * 16, inside.y * 10));
    return engine::Lerp(Rgb(0x85807F), Rgb(0x9C8C80), tone * 0.5f + 0.5f).Shaded(Asphalt(uv, 0.4f) * joint);
}

Color Ripples(Vec2 uv) {
    const float wave = Blotches(uv, {3, 6}) + Blotches(uv, {6, 14}) * 0.5f;
    return engine::Lerp(Rgb(0x39A9D6), Rgb(0xD9F6FF), wave * 1.3f - 0.2f);
}

void Define(const std::string& name, engine::IVec2 size, Color (*paint)(Vec2 uv)) {
    engine::Pixels pixels{size};
    pixels.Rgba.reserve(size.x * size.y * 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = paint((Vec2(x, y) + 0.5f) / Vec2(size));
            for (const float channel : {color.R, color.G, color.B, 1.f}) {
                pixels.Rgba.push_back(static_cast<std::uint8_t>(engine::Clamp01(channel) * 255));
            }
        }
    }
    engine::Pictures().Define(name, std::move(pixels));
}

/// The name of a road's picture, which is made if it is not there yet.
std::string RoadPicture(std::size_t index) {
    // In the order of `kRoadTextures`, since one index picks both the name and the painter.
    constexpr std::array<Color (*)(Vec2), kRoadTextures.size()> kPainters{Worn, Aged, Setts, Fresh};
    const std::string name = std::string("Textures/") + kRoadTextures[index];
    if (!engine::Pictures().Find(name)) Define(name, kRoadPixels, kPainters[index]);
    return name;
}

struct Surfaces {
    // Members are set before this body runs, so `Water` already names the picture that is defined
    // here.
    Surfaces() { Define(kWater, {32, 64}, Ripples); }

    engine::MaterialRef Road = engine::MakeMaterial({.Picture = RoadPicture(0)});
    engine::MaterialRef Town = engine::MakeMaterial();
    engine::MaterialRef Water = engine::MakeMaterial({.Picture = kWater});
};

}  // namespace

engine::MaterialRef RoadMaterial() { return engine::PerRun<Surfaces>().Road; }
engine::MaterialRef TownMaterial() { return engine::PerRun<Surfaces>().Town; }
engine::MaterialRef WaterMaterial() { return engine::PerRun<Surfaces>().Water; }

// The same four that `Tile::Show` draws with; a material added there belongs here too.
std::vector<engine::MaterialRef> SceneryMaterials() {
    return {TownMaterial(), RoadMaterial(), WaterMaterial(), SignMaterial()};
}

void SetRoadTexture(const std::string& name) {
    const auto found = std::ranges::find(kRoadTextures, name);
    if (found == kRoadTextures.end()) engine::ReportProblem("unknown road surface " + name);
    // The material is shared, so this changes tiles that already stand as well.
    RoadMaterial()->Picture = RoadPicture(found == kRoadTextures.end() ? 0 : found - kRoadTextures.begin());
}

}  // namespace game::art
