#include "art/city/sky.h"

#include <cmath>
#include <map>

#include "art/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game::art {

namespace {

// The backdrop is painted on a cylinder around the camera, from back to front. A place on it is a bearing from +z and
// a height, both in degrees.

constexpr Color kHaze = Rgb(0xF1E6D4);
/// Up to here all is haze, so that the houses at the end of the road come out of it unseen.
constexpr float kHazeTop = 3.4f;
/// Above and below this height the sky is one cap, which some camera looking up or down may see from any bearing.
constexpr float kCapFrom = 30;
/// The rest is cut into sectors of this many degrees, and only those in view are drawn.
constexpr float kSector = 20;

constexpr engine::Atmosphere kMorning{.SunDirection = kSunDirection,
                                      .Sun = {0.46f, 0.38f, 0.23f},
                                      .SkyLight = {0.72f, 0.77f, 0.87f},
                                      .GroundLight = {0.80f, 0.75f, 0.74f},
                                      .Haze = kHaze,
                                      .HazeStart = 38,
                                      .HazeEnd = kHazeEnd};

constexpr engine::Atmosphere kUnderground{.SunDirection = {0.1f, -0.9f, 0.4f},
                                          .Sun = {0.3f, 0.29f, 0.24f},
                                          .SkyLight = {0.7f, 0.72f, 0.76f},
                                          .GroundLight = {0.58f, 0.6f, 0.68f},
                                          .Haze = Rgb(0x16263A),
                                          .HazeStart = 20,
                                          .HazeEnd = 140};

struct Spot {
    Vec2 Place;
    Color Tint;
};

/// Adds a convex face whose corners run clockwise, and which fades into the haze below `clearFrom`.
void Paint(Shape& sky, std::initializer_list<Spot> corners, float clearFrom = 0) {
    constexpr float kRadius = 100;
    const auto base = static_cast<std::uint32_t>(sky.Data.Vertices.size());
    for (const auto& [place, tint] : corners) {
        const Vec2 angle = glm::radians(place);
        engine::Vertex& vertex = sky.Data.Vertices.emplace_back();
        vertex.Position = kRadius * Vec3(std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y),
                                         std::cos(angle.x) * std::cos(angle.y));
        vertex.SetColor(clearFrom > 0 ? engine::Lerp(kHaze, tint, (place.y - kHazeTop) / (clearFrom - kHazeTop))
                                      : tint);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        sky.Data.Indices.insert(sky.Data.Indices.end(), {base, base + i - 1, base + i});
    }
}

void PaintAir(Shape& sky) {
    // The bands stop short of the poles, so that the caps can be drawn apart from the sectors.
    constexpr std::array<std::pair<float, Color>, 9> kBands{{{-90, kHaze},
                                                             {-kCapFrom, kHaze},
                                                             {kHazeTop, kHaze},
                                                             {8, Rgb(0xC4E0EC)},
                                                             {14, Rgb(0x86C6F0)},
                                                             {24, Rgb(0x4FA5EA)},
                                                             {kCapFrom, Rgb(0x489DE7)},
                                                             {45, Rgb(0x3789DE)},
                                                             {90, Rgb(0x2F78D0)}}};
    for (float left = 0; left < 360; left += 20) {
        for (std::size_t i = 1; i < kBands.size(); ++i) {
            const auto [low, lowTint] = kBands[i - 1];
            const auto [high, highTint] = kBands[i];
            Paint(sky, {{{left, low}, lowTint},
                        {{left, high}, highTint},
                        {{left + 20, high}, highTint},
                        {{left + 20, low}, lowTint}});
        }
    }
}

void PaintCloud(Shape& sky, Vec2 foot, float size, bool coarse) {
    constexpr std::array<Vec2, 4> kPuffs{{{-1.15f, 0.5f}, {1.2f, 0.45f}, {0.5f, 0.72f}, {-0.35f, 0.95f}}};  // x, radius
    constexpr Color kUnderside = Rgb(0xDDE9F5);
    for (const Vec2& puff : kPuffs) {
        const Vec2 centre = foot + Vec2(puff.x * size, 0);
        const Outline rim = Arc(centre, puff.y * size, 180, 0, coarse ? 4 : 6);
        const auto spot = [&](Vec2 p) {
            return Spot{p, engine::Lerp(kUnderside, engine::kWhite, (p.y - foot.y) * 2 / size)};
        };
        for (std::size_t i = 1; i < rim.size(); ++i) Paint(sky, {spot(centre), spot(rim[i - 1]), spot(rim[i])});
    }
}

struct Range {
    std::function<float(float bearing)> Crest;
    Color Rock;
    float SnowLine;
    int Seed;
};

/// Facets from the crest down to the haze. Each is as bright as it would be on a real slope, which is folded into
/// spurs that run down from every peak.
void PaintRange(Shape& sky, const Range& range, float from, float to, float step) {
    constexpr int kRows = 5;
    constexpr float kClearFrom = 8;
    engine::RandomSource random(range.Seed);
    using Column = std::array<Vec3, kRows + 1>;  // z is how far a corner juts out
    Column last;
    for (float bearing = from; bearing <= to; bearing += step) {
        Column column;
        const float crest = range.Crest(bearing);
        for (int row = 0; row <= kRows; ++row) {
            const float down = static_cast<float>(row) / kRows;
            const float stray = row > 0 && row < kRows && bearing > from && bearing + step <= to ? 1 : 0;
            const Vec2 place(bearing + random.Range(-0.4f, 0.4f) * step * stray,
                             glm::mix(crest, kHazeTop, down + random.Range(-0.07f, 0.07f) * stray));
            column[row] = {place,
                           range.Crest(place.x + std::sin(row * 1.9f) * 0.7f) + random.Range(-0.22f, 0.22f) * step};
        }
        const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
            const Vec3 normal = glm::cross(b - a, c - a);
            const float light = 0.5f - normal.x / normal.z * 0.8f;
            const bool snow = (a.y + b.y + c.y) / 3 + random.Range(-0.6f, 0.6f) > range.SnowLine;
            const Color tint =
                snow ? engine::Lerp(Rgb(0xB4C9EE), Rgb(0xFFFCF4), light * 1.25f)
                     : range.Rock * engine::Lerp(Color{0.84f, 0.88f, 0.98f}, Color{1.16f, 1.08f, 1}, light);
            Paint(sky, {{a, tint}, {b, tint}, {c, tint}}, kClearFrom);
        };
        for (int row = 0; row < kRows && bearing > from; ++row) {
            facet(last[row + 1], last[row], column[row]);
            facet(last[row + 1], column[row], column[row + 1]);
        }
        last = column;
    }
}

/// From 0 to 1 and back in each `period`, with a sharp top at 0.
float Peaks(float x, float period) { return std::abs(glm::fract(x / period) * 2 - 1); }

void PaintAlborz(Shape& sky, float coarseness) {
    const auto high = [](float bearing) {
        const float massif =
            7.5f + 2.2f * Peaks(bearing + 3, 21) + 1.1f * Peaks(bearing + 3, 6) + 0.5f * Peaks(bearing, 3.7f);
        const float summit = std::max(0.f, 2.4f - std::abs(bearing + 3) * 0.42f);
        return glm::mix(massif + summit, 6.f, std::pow(bearing / 180, 2.f));
    };
    const auto low = [](float bearing) { return 5.4f + 1.2f * Peaks(bearing - 5, 12) + 0.6f * Peaks(bearing, 4.5f); };
    // The street shows little more than what lies straight ahead, so the rest is painted coarsely.
    const Range alborz{high, Rgb(0x8E9CCB), 8.7f, 5};
    constexpr std::array<Vec3, 5> kStretches{
        {{-180, -54, 4.5f}, {-54, -18, 2}, {-18, 18, 1}, {18, 54, 2}, {54, 180, 4.5f}}};
    for (const Vec3& stretch : kStretches) PaintRange(sky, alborz, stretch.x, stretch.y, stretch.z * coarseness);
    PaintRange(sky, {low, Rgb(0x9C9FBF), 90, 3}, -24, 24, 2 * coarseness);
}

/// An upright band between two heights, each with its half width: lit on the left, shaded on the right.
void PaintShaft(Shape& sky, float x, Vec2 low, Vec2 high, Color tint, float clearFrom) {
    for (const float side : {-1.f, 1.f}) {
        const Color face = side < 0 ? tint : tint * Color{0.8f, 0.83f, 0.92f};
        const auto rim = [&](Vec2 level, float half) { return Spot{{x + level.x * (side + half) / 2, level.y}, face}; };
        Paint(sky, {rim(low, -1), rim(high, -1), rim(high, 1), rim(low, 1)}, clearFrom);
    }
}

void PaintSkyline(Shape& sky, float coarseness) {
    engine::RandomSource random(2);
    for (float bearing = -180; bearing < 180;
         bearing += random.Range(0.7f, std::abs(bearing) < 20 ? 1.3f : 3) * coarseness) {
        const float half = random.Range(0.3f, 0.6f);
        PaintShaft(sky, bearing, {half, kHazeTop}, {half, random.Range(4.2f, 5.9f)}, Rgb(0xD8CFCB), 5.4f);
    }
}

void PaintTower(Shape& sky) {
    constexpr float kBearing = 3.6f;
    constexpr Color kShaft = Rgb(0xEFE4D2), kPanes = Rgb(0x5F93B8);
    // Half width and height of each level, and the colour of the band that ends there.
    constexpr std::array<Spot, 11> kLevels{{{{0.42f, kHazeTop}, kShaft},
                                            {{0.3f, 6}, kShaft},
                                            {{0.2f, 11.7f}, kShaft},
                                            {{0.85f, 12.6f}, Rgb(0xC9C2BA)},
                                            {{0.98f, 12.8f}, kShaft},
                                            {{0.92f, 13.15f}, kPanes},
                                            {{0.7f, 13.35f}, kShaft},
                                            {{0.42f, 13.75f}, kPanes},
                                            {{0.13f, 13.95f}, kShaft},
                                            {{0.08f, 15.4f}, kShaft},
                                            {{0.02f, 17.2f}, Rgb(0xE8796A)}}};
    for (std::size_t i = 1; i < kLevels.size(); ++i) {
        PaintShaft(sky, kBearing, kLevels[i - 1].Place, kLevels[i].Place, kLevels[i].Tint, 6);
    }
}

/// A coarse sky has half as many facets on the mountains and fewer houses on the skyline.
Shape Sky(bool coarse) {
    constexpr std::array<Vec3, 10> kClouds{{{-9.5f, 15.6f, 1.7f},
                                            {10.5f, 14, 1.4f},
                                            {-27, 19, 2.6f},
                                            {30, 21, 2.8f},
                                            {-60, 17, 3},
                                            {68, 16, 2.6f},
                                            {-110, 20, 3.4f},
                                            {115, 22, 3},
                                            {160, 15, 3},
                                            {-158, 18, 2.6f}}};
    Shape sky;
    PaintAir(sky);
    for (const Vec3& cloud : kClouds) PaintCloud(sky, cloud, cloud.z, coarse);
    PaintAlborz(sky, coarse ? 2 : 1);
    PaintTower(sky);
    PaintSkyline(sky, coarse ? 1.5f : 1);
    return sky;
}

/// Gives the camera the air of the place it is in.
class Weather : public Component {
public:
    Weather(Camera& camera, std::vector<MeshRenderer*> sky) : camera_(&camera), sky_(std::move(sky)) { Apply(); }

private:
    void LateUpdate() override { Apply(); }

    void Apply() {
        if (!camera_) return;
        const bool underground = camera_->GetNode().Position().y < -1;
        if (std::exchange(underground_, underground) == underground) return;
        camera_->Air = underground ? kUnderground : kMorning;
        camera_->Background = camera_->Air.Haze;
        for (MeshRenderer* piece : sky_) piece->SetEnabled(!underground);
    }

    Handle<Camera> camera_;
    std::vector<MeshRenderer*> sky_;
    std::optional<bool> underground_;
};

/// The sky cut by bearing, so that a camera draws little more than it sees; the caps come last. The lowest level of
/// detail has a coarse one.
const std::vector<engine::MeshRef>& SkyPieces() {
    struct Pieces {
        std::map<bool, std::vector<engine::MeshRef>> Meshes;
    };
    const bool coarse = engine::Screen().GetDetail() == engine::Detail::Low;
    std::vector<engine::MeshRef>& meshes = engine::PerRun<Pieces>().Meshes[coarse];
    if (!meshes.empty()) return meshes;
    const Shape whole = Sky(coarse);
    const auto& [vertices, indices] = whole.Data;
    constexpr int kSectors = static_cast<int>(360 / kSector);
    std::vector<engine::MeshData> cut(kSectors + 1);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        Vec3 centre(0);
        bool capped = false;
        for (std::size_t i = first; i < first + 3; ++i) {
            const Vec3 p = vertices[indices[i]].Position;
            centre += p;
            capped = capped || std::abs(p.y) > glm::length(p) * std::sin(glm::radians(kCapFrom + 1));
        }
        const float bearing = glm::degrees(std::atan2(centre.x, centre.z)) + 180;
        const int sector = capped ? kSectors : std::clamp(static_cast<int>(bearing / kSector), 0, kSectors - 1);
        engine::MeshData& piece = cut[sector];
        for (std::size_t i = first; i < first + 3; ++i) {
            piece.Indices.push_back(static_cast<std::uint32_t>(piece.Vertices.size()));
            piece.Vertices.push_back(vertices[indices[i]]);
        }
    }
    for (engine::MeshData& piece : cut) meshes.push_back(engine::MakeMesh(std::move(piece)));
    return meshes;
}

}  // namespace

Node& DressScene(Node& scene, Camera& camera) {
    Node& node = scene.AddChild("Sky");
    const engine::MaterialRef air = engine::MakeMaterial({.Lit = false, .Hazed = false});
    std::vector<MeshRenderer*> pieces;
    for (const engine::MeshRef& mesh : SkyPieces()) {
        MeshRenderer& piece = node.Add<MeshRenderer>(mesh, air);
        piece.Backdrop = true;
        piece.CastsShadow = false;
        pieces.push_back(&piece);
    }
    camera.Far = kHazeEnd;
    node.Add<Weather>(camera, std::move(pieces));
    return node;
}

}  // namespace game::art
