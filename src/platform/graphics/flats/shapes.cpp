/*
 * Builds boxes, rings and quads as triangle lists, and cuts such lists along straight lines.
 * Outline computes its points on demand for a given inset, and equal indexes on two contours
 * belong together, so AddBands can join contours into fading strips and AddInside can fill the
 * innermost one. The cutters all come down to Clip, which interpolates position, uv and colour at
 * a cut, so fades and textures run on unchanged. The Add functions append to a list, whereas the
 * cutters work on the whole list they are given.
 */
#include "platform/graphics/flats/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace platform {
namespace {

using engine::FillMode;
using engine::Vec2;
using engine::Vec4;

constexpr int kMostCornerSegments = 20;

/// A line that runs round a box, `Inset` inside its outline.
struct Contour {
    // Negative for a contour outside the outline.
    float Inset;
    float Alpha;
};

/// The points of a box's contours, counter-clockwise from the right side. All contours have the same number.
class Outline {
public:
    explicit Outline(const RoundBox& box)
        : pixel_(box.Pixel),
          centre_((box.Place.Min + box.Place.Max) * 0.5f),
          half_(box.Place.Size() * 0.5f),
          deepest_(std::min(half_.x, half_.y)),
          radius_(std::max(std::min(box.Radius, deepest_), 0.0f)) {
        // Enough to stay within half a pixel of the circle, which the fading edge hides.
        const float segments = std::min<float>(std::ceil(std::sqrt(radius_ / box.Pixel) * 0.8f), kMostCornerSegments);
        // Radius 25 at pixel 1 gives 4 segments and so 5 points to a corner. Radius 0 gives no
        // segments and one point, which is why the division below guards against zero.
        perCorner_ = static_cast<int>(segments) + 1;
        for (int i = 0; i < perCorner_; ++i) {
            const float angle = engine::kPi / 2 * static_cast<float>(i) / std::max(segments, 1.0f);
            arc_[i] = {std::cos(angle), std::sin(angle)};
        }
    }

    int Count() const { return perCorner_ * 4; }
    float Pixel() const { return pixel_; }

    // The corner number wraps, so index Count() is the first point again. AddBands needs that to
    // close its loop, and AddInside to count past the end.
    FlatVertex At(int index, Contour contour) const {
        constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const int corner = index / perCorner_ % 4;
        const int step = index % perCorner_;
        // The signs in kCorners mirror one quarter arc into all four corners. Mirroring reverses
        // the direction in every other corner, so there the arc is read backwards to keep the walk
        // counter-clockwise.
        const Vec2 outwards = arc_[corner % 2 == 0 ? step : perCorner_ - 1 - step];
        // Beyond the middle of the shorter side a contour would turn inside out, so it stops
        // there.
        const float inset = std::min(contour.Inset, deepest_);
        // The radius shrinks with the inset, which keeps the arcs concentric: radius 8 at inset 2
        // becomes 6 about the same centre. A sharp corner stays sharp, even on a contour outside
        // the outline.
        const float radius = radius_ > 0 ? std::max(radius_ - inset, 0.0f) : 0;
        return {.Position = centre_ + kCorners[corner] * (half_ - inset - radius + outwards * radius),
                .Color = Vec4(contour.Alpha)};
    }

private:
    float pixel_;
    Vec2 centre_, half_;
    float deepest_, radius_;
    int perCorner_;
    std::array<Vec2, kMostCornerSegments + 1> arc_;
};

/// Leaves out the quad where it has no area: where corners meet without a straight side between them, as on a disc.
void AddCell(Triangles& out, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c, const FlatVertex& d,
             float pixel) {
    // The lambda returns twice the area of a triangle, and this limit is compared with that
    // doubled value.
    const float least = pixel * pixel * 1e-4f;
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
    };
    if (area(a.Position, b.Position, c.Position) > least) out.insert(out.end(), {a, b, c});
    if (area(c.Position, b.Position, d.Position) > least) out.insert(out.end(), {c, b, d});
}

void AddBands(Triangles& out, const Outline& outline, std::span<const Contour> contours) {
    for (std::size_t band = 0; band + 1 < contours.size(); ++band) {
        FlatVertex a = outline.At(0, contours[band]), b = outline.At(0, contours[band + 1]);
        for (int i = 1; i <= outline.Count(); ++i) {
            const FlatVertex c = outline.At(i, contours[band]), d = outline.At(i, contours[band + 1]);
            AddCell(out, a, b, c, d, outline.Pixel());
            a = c;
            b = d;
        }
    }
}

/// In strips from side to side, which are cheaper to fill than a fan's long slivers.
void AddInside(Triangles& out, const Outline& outline, Contour contour) {
    // Index `top` is the first point of the upper left corner, and the one before it, a full round
    // on, is the last of the upper right. One index goes up while the other goes down, so each
    // pair is level. A sharp box has 4 points and gives a single quad, from the pairs 1, 4 and 2,
    // 3.
    const int top = outline.Count() / 4;
    for (int left = top, right = top + outline.Count() - 1; left + 1 < right; ++left, --right) {
        const FlatVertex a = outline.At(left, contour), b = outline.At(right, contour);
        const FlatVertex c = outline.At(left + 1, contour), d = outline.At(right - 1, contour);
        AddCell(out, a, b, c, d, outline.Pixel());
    }
}

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
    return {glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t), glm::mix(a.Color, b.Color, t)};
}

/// Keeps what lies on that side of `point` to which `inwards` points.
void Clip(Triangles& triangles, Vec2 point, Vec2 inwards) {
    const auto depth = [&](const FlatVertex& v) { return glm::dot(v.Position - point, inwards); };
    // Spares the copy when nothing is cut, and returns at once for an empty list.
    if (std::ranges::all_of(triangles, [&](const FlatVertex& v) { return depth(v) >= 0; })) return;

    Triangles kept;
    kept.reserve(triangles.size());
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        // One line leaves a triangle with four corners at most: two that are kept and two
        // crossings.
        std::array<FlatVertex, 4> corners;
        int count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const FlatVertex &from = triangles[first + i], &to = triangles[first + (i + 1) % 3];
            const float a = depth(from), b = depth(to);
            if (a >= 0) corners[count++] = from;
            // One depth is negative and the other is not, so the divisor is never zero. Depths of
            // 3 and -1 give 0.75 of the way.
            if ((a >= 0) != (b >= 0)) corners[count++] = Between(from, to, a / (a - b));
        }
        for (int i = 2; i < count; ++i) kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
    }
    triangles = std::move(kept);
}

void ClipToSector(Triangles& triangles, Vec2 centre, float turns) {
    const float angle = turns * 2 * engine::kPi;
    // The hand points along (sin, cos), clockwise from the top, and this is a quarter turn back
    // from it. At 0.25 turns the hand points right, and what lies above it is kept.
    const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
    // A straight cut cannot bound a sector of more than half a turn, so the halves are cut apart.
    // Up to 0.5 the hand cuts the right half and the left stays empty; beyond that the right half
    // stays whole and the hand cuts the left.
    Triangles leftHalf = turns > 0.5f ? triangles : Triangles{};
    Clip(triangles, centre, {1, 0});
    Clip(leftHalf, centre, {-1, 0});
    Clip(turns > 0.5f ? leftHalf : triangles, centre, behindHand);
    triangles.insert(triangles.end(), leftHalf.begin(), leftHalf.end());
}

}  // namespace

void AddQuad(Triangles& out, const Area& place, const Area& uv) {
    const FlatVertex a{place.Min, uv.Min}, b{{place.Max.x, place.Min.y}, {uv.Max.x, uv.Min.y}};
    const FlatVertex d{place.Max, uv.Max}, c{{place.Min.x, place.Max.y}, {uv.Min.x, uv.Max.y}};
    out.insert(out.end(), {a, b, c, c, b, d});
}

void AddRoundBox(Triangles& out, const RoundBox& box, float softness) {
    const auto add = [&out](const Outline& outline, std::initializer_list<Contour> contours) {
        AddBands(out, outline, contours);
        AddInside(out, outline, std::data(contours)[contours.size() - 1]);
    };
    // This fade straddles the outline, half a pixel to each side, whereas the soft one below
    // starts at the outline.
    if (softness <= box.Pixel) return add(Outline(box), {{-box.Pixel / 2, 0}, {box.Pixel / 2, 1}});

    // A blurred outline has no sharp corners, and hides coarse ones.
    const Outline blurred({box.Place, std::max(box.Radius, softness), std::max(box.Pixel * 2, softness / 4)});
    // Alpha rises by 0.14, 0.72 and 0.14, which eases the fade at both ends. In a wide box 10 high
    // with softness 8, the last two insets both stop at 5, so alpha peaks at 0.86.
    add(blurred, {{0, 0}, {softness * 0.25f, 0.14f}, {softness * 0.75f, 0.86f}, {softness, 1}});
}

void AddHiddenEdgeBox(Triangles& out, const RoundBox& box) { AddInside(out, Outline(box), {0, 1}); }

void AddRing(Triangles& out, const RoundBox& box, float width) {
    const float fade = box.Pixel / 2;
    const float alpha = std::min(width / box.Pixel, 1.0f);  // What is thinner than a pixel is drawn paler.
    const float inner = std::max(width, box.Pixel);
    // Width 0.5 at pixel 1 gives alpha 0.5 and insets -0.5, 0.5, 0.5 and 1.5. The middle band then
    // has no area, and AddCell drops it.
    AddBands(out, Outline(box),
             std::array<Contour, 4>{{{-fade, 0}, {fade, alpha}, {inner - fade, alpha}, {inner + fade, 0}}});
}

void ClipTo(Triangles& triangles, const Area& area) {
    Clip(triangles, area.Min, {1, 0});
    Clip(triangles, area.Min, {0, 1});
    Clip(triangles, area.Max, {-1, 0});
    Clip(triangles, area.Max, {0, -1});
}

void CutAway(Triangles& triangles, const Area& hole) {
    // Each step moves what lies beyond one edge into the result and passes on only the remainder.
    // So the pieces do not overlap, and translucent colours are not blended twice. What is left
    // after the fourth step lies inside the hole and is dropped.
    Triangles rest = std::exchange(triangles, {});
    const auto keepBeyond = [&](Vec2 edge, Vec2 outwards) {
        Triangles beyond = rest;
        Clip(beyond, edge, outwards);
        triangles.insert(triangles.end(), beyond.begin(), beyond.end());
        Clip(rest, edge, -outwards);
    };
    keepBeyond(hole.Min, {-1, 0});
    keepBeyond(hole.Max, {1, 0});
    keepBeyond(hole.Min, {0, -1});
    keepBeyond(hole.Max, {0, 1});
}

void ClipToFill(Triangles& triangles, const Area& box, FillMode mode, float amount) {
    if (mode == FillMode::Whole || amount >= 1) return;
    if (amount <= 0) return triangles.clear();
    // Each straight cut looks at one axis only. For a box from x 0 to 200, filled from the left by
    // 0.25, the line stands at x 50 and keeps what is left of it.
    const Vec2 filled = box.Size() * amount;
    switch (mode) {
        case FillMode::FromLeft: return Clip(triangles, box.Min + filled, {-1, 0});
        case FillMode::FromRight: return Clip(triangles, box.Max - filled, {1, 0});
        case FillMode::FromBottom: return Clip(triangles, box.Min + filled, {0, -1});
        case FillMode::FromTop: return Clip(triangles, box.Max - filled, {0, 1});
        case FillMode::Clockwise: return ClipToSector(triangles, (box.Min + box.Max) * 0.5f, amount);
        case FillMode::Whole: return;
    }
}

}  // namespace platform
