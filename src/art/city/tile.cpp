#include "art/city/tile.h"

#include <algorithm>
#include <map>

#include "art/city/sign_sheet.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/city/surfaces.h"
#include "engine/render/screen.h"

namespace game::art {

using engine::Detail;

namespace {

constexpr Color kShade{0.70f, 0.74f, 0.85f};  ///< What the sky alone leaves of the light on the ground.
constexpr float kLevelStep = 0.004f;
constexpr float kFarDistance = 62;
/// At low detail the town is left out where the haze has all but hidden it.
constexpr float kLowDetailReach = kHazeEnd - 15;

float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The convex outline around the points, running from +x towards +y.
Outline Hull(Outline points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Outline hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 1e-5f)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// The part of `outline` that lies within the hull `window`.
Outline Clipped(Outline outline, const Outline& window) {
    Outline kept;
    for (std::size_t edge = 0; edge < window.size() && !outline.empty(); ++edge) {
        const Vec2 from = window[edge], to = window[(edge + 1) % window.size()];
        kept.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const float insideA = Turn(from, to, a), insideB = Turn(from, to, b);
            if (insideA >= 0) kept.push_back(a);
            if ((insideA >= 0) != (insideB >= 0)) kept.push_back(a + (b - a) * (insideA / (insideA - insideB)));
        }
        std::swap(outline, kept);
    }
    return outline;
}

/// The corners of the box around an outline: least x and y, then greatest.
engine::Vec4 BoxAround(const Outline& outline) {
    Vec2 least = outline.front(), most = least;
    for (const Vec2& point : outline) least = glm::min(least, point), most = glm::max(most, point);
    return {least, most};
}

/// Adds a hull as a face that looks up, with the picture laid on by its place.
void Lay(Shape& shape, const Outline& hull, float y, Color tint) {
    std::vector<Vec3> ring = RingY(hull, kUp * y);
    std::ranges::reverse(ring);
    const std::size_t first = shape.Data.Vertices.size();
    shape.Face(ring, tint);
    for (engine::Vertex& vertex : std::span(shape.Data.Vertices).subspan(first)) {
        vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z) / kRoadRepeat;
        vertex.Normal = kUp;
    }
}

struct Part {
    engine::MeshRef Near;
    engine::MeshRef Far;
    engine::MaterialRef Surface;
    bool CastsShadow = false;
    bool Fades = false;  ///< Of the town, which gives way to the haze; the road runs on to its end.
};

struct TileCache {
    std::map<std::pair<std::string, Detail>, std::vector<Part>> Parts;
};

engine::MeshRef Finished(Shape& shape) {
    return shape.TriangleCount() > 0 ? engine::MakeMesh(std::move(shape.Data)) : nullptr;
}

}  // namespace

Tile::Tile(Detail level) : level_(level), stretches_(level == Detail::Low ? 4 : 2) {}

Tile::Stretch& Tile::StretchAt(float z) {
    const int count = static_cast<int>(stretches_.size());
    return stretches_[std::clamp(static_cast<int>(z / kTileLength * static_cast<float>(count)), 0, count - 1)];
}

void Tile::Add(const Scenery& scenery) {
    const Shape& body = scenery.Bulk.TriangleCount() > 0   ? scenery.Bulk
                        : scenery.Trim.TriangleCount() > 0 ? scenery.Trim
                                                           : scenery.Props;
    Stretch& stretch = StretchAt(body.GetBounds().Centre().z);
    // What juts out comes first, so that the wall behind it need not be shaded.
    if (level_ != Detail::Low) stretch.Near += scenery.Props;
    stretch.Near += level_ == Detail::Low && scenery.CoarseAtLowDetail ? scenery.Coarse : scenery.Trim;
    stretch.Near += scenery.Bulk;
    stretch.Far += scenery.Coarse;
    stretch.Far += scenery.Bulk;
    signs_ += scenery.Signs;

    ground_.insert(ground_.end(), scenery.Ground.begin(), scenery.Ground.end());
    if (level_ == Detail::High) return;  // There the sun casts real shadows.
    for (const std::vector<Vec3>& caster : scenery.Casters) {
        Outline fallen;
        for (const Vec3& point : caster) {
            const Vec3 onGround = point - kSunDirection * (point.y / kSunDirection.y);
            fallen.emplace_back(onGround.x, onGround.z);
        }
        shadows_.push_back(Hull(std::move(fallen)));
    }
}

void Tile::Line(Scenery scenery, Side side, float z, float distance) {
    const float sign = side;
    Add(scenery.Placed({sign * distance, 0, z}, sign * 90));
}

void Tile::AddWater(Vec2 a, Vec2 b, float y) {
    Shape sheet;
    Lay(sheet, Hull({a, {b.x, a.y}, b, {a.x, b.y}}), y, engine::kWhite);
    water_ += sheet.Edited([](engine::Vertex& vertex) { vertex.Uv *= Vec2(2.5f, 2); }).Glowing(0.5f);
}

void Tile::BakeGround() {
    // A shadow is an opaque, darker copy of the ground it falls on: two that overlap look like one, and no layer has to
    // be blended.
    std::vector<engine::Vec4> shadowBoxes;
    for (const Outline& shadow : shadows_) shadowBoxes.push_back(BoxAround(shadow));
    std::ranges::stable_sort(ground_, std::greater{}, &Patch::Level);

    for (const Patch& patch : ground_) {
        if (level_ == Detail::Low && patch.Level == 1) continue;
        const Outline hull = Hull(patch.Corners);
        const engine::Vec4 box = BoxAround(hull);
        const float y = patch.Level * kLevelStep;
        Shape shaded;
        for (std::size_t i = 0; i < shadows_.size(); ++i) {
            const engine::Vec4& other = shadowBoxes[i];
            if (other.x >= box.z || other.z <= box.x || other.y >= box.w || other.w <= box.y) continue;
            Lay(shaded, Clipped(hull, shadows_[i]), y + kLevelStep / 2, patch.Tint * kShade);
        }
        Shape lit;
        Lay(lit, hull, y, patch.Tint);

        if (patch.Asphalt) {
            road_ += shaded;
            road_ += lit;
            continue;
        }
        Stretch& stretch = StretchAt((box.y + box.w) / 2);
        stretch.Near += shaded;
        stretch.Near += lit;
        if (patch.Level == 0 && level_ != Detail::Low) stretch.Far += shaded;
        stretch.Far += lit;
    }
}

void Tile::Show(Node& node, const std::string& name, const std::function<void(Tile&)>& compose) {
    const Detail level = engine::Screen().GetDetail();
    std::vector<Part>& parts = engine::PerRun<TileCache>().Parts[{name, level}];
    if (parts.empty()) {
        Tile tile(level);
        compose(tile);
        tile.BakeGround();
        for (Stretch& stretch : tile.stretches_)
            parts.push_back({Finished(stretch.Near), Finished(stretch.Far), TownMaterial(), true, true});
        parts.push_back({Finished(tile.road_), nullptr, RoadMaterial()});
        parts.push_back({Finished(tile.signs_), nullptr, SignMaterial(), false, true});
        parts.push_back({Finished(tile.water_), nullptr, WaterMaterial(), false, true});
    }
    for (const Part& part : parts) {
        if (!part.Near) continue;
        auto& renderer = node.Add<MeshRenderer>(part.Near, part.Surface);
        renderer.FarShape = part.Far;
        renderer.FarDistance = level == Detail::Low ? kFarDistance * 0.7f : kFarDistance;
        if (level == Detail::Low && part.Fades) renderer.CullDistance = kLowDetailReach;
        renderer.CastsShadow = part.CastsShadow;
    }
}

}  // namespace game::art
