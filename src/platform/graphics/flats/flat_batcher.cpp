#include "platform/graphics/flats/flat_batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/graphics/textures.h"

namespace platform {
namespace {

using namespace engine;

/// Up to this many pixels, a plain shape costs less with the atlas's needless fetch than with a call of its own.
constexpr float kSmallShape = 12000;
/// Up to this size in pixels, glyphs are rasterised as drawn and set on the pixel grid. Larger ones are scaled.
constexpr float kLargestExactGlyph = 72;
constexpr float kLargestGlyph = 384;
/// Pictures lean to the sharper of two mip-map levels. Where the painter leaves the choice to the driver, that leans by
/// 0.35 on an estimate of its own; the batcher leans a little further, so that nothing comes out more blurred.
constexpr float kLevelBias = -0.45f;
/// A box hides what lies under it only where it covers at least this many pixels, and this share of that.
constexpr float kLeastCover = 1000;
constexpr float kLeastShareCovered = 0.5f;

/// Pixels to a unit, along each of the flat's axes.
Vec2 Scale(const FlatDraw& flat) { return {glm::length(flat.ToScreen[0]), glm::length(flat.ToScreen[1])}; }
float Largest(Vec2 v) { return std::max(v.x, v.y); }
float Smallest(Vec2 v) { return std::min(v.x, v.y); }
float PixelWidth(const FlatDraw& flat) { return 1 / Largest(Scale(flat)); }

bool IsLevel(const FlatDraw& flat) { return std::abs(flat.ToScreen[0].y) + std::abs(flat.ToScreen[1].x) < 1e-4f; }

/// Neither turned, mirrored nor squashed.
bool IsUpright(const FlatDraw& flat) {
    return IsLevel(flat) && flat.ToScreen[0].x > 0 && std::abs(flat.ToScreen[0].x + flat.ToScreen[1].y) < 1e-3f;
}

bool IsVisible(const FlatDraw& flat) {
    const Vec2 scale = Scale(flat);
    const float all = scale.x + scale.y + flat.ToScreen[2].x + flat.ToScreen[2].y + flat.Size.x + flat.Size.y;
    return flat.Opacity > 0.002f && std::isfinite(all) && Smallest(scale) > 1e-4f;
}

Vec4 Premultiplied(Color color) { return Vec4(color.R, color.G, color.B, 1) * Clamp01(color.A); }

/// Where the whole picture lies when it is fitted to a box; for tiles, where the first lies.
Area Fitted(PictureFit fit, Vec2 box, Vec2 picture) {
    const auto centred = [&](float scale) {
        return Area{(box - picture * scale) * 0.5f, (box + picture * scale) * 0.5f};
    };
    switch (fit) {
        case PictureFit::Contain: return centred(Smallest(box / picture));
        case PictureFit::Cover: return centred(Largest(box / picture));
        case PictureFit::Tile: return {{0, 0}, picture * (box.y / picture.y)};
        case PictureFit::Stretch:
        case PictureFit::Slice: break;
    }
    return {{0, 0}, box};
}

/// The level that the driver would choose all over a picture drawn upright at that size in pixels.
int LevelOf(const Textures::Picture& picture, Vec2 pixels) {
    const Vec2 texels = picture.OwnSize * picture.Scale;
    const float lambda = std::log2(Largest(texels / pixels)) + kLevelBias;
    const int deepest = static_cast<int>(std::log2(Largest(texels)));
    if (!(lambda > 0.5f)) return 0;
    return std::min(static_cast<int>(std::ceil(std::min(lambda, 30.0f) + 0.5f)) - 1, deepest);
}

/// A box of one or two opaque colours, neither turned nor partly filled: inside its outline nothing beneath shows.
bool IsOpaquePlainBox(const FlatDraw& flat) {
    const BoxStyle& style = flat.Style;
    const bool opaque = style.Tint.A >= 1 && style.BottomTint.value_or(kWhite).A >= 1 && flat.Opacity >= 1;
    const bool whole = style.Fill == FillMode::Whole || style.FillAmount >= 1;
    return flat.What == FlatDraw::Kind::Box && opaque && whole && style.Picture.empty() && IsLevel(flat) &&
           IsVisible(flat);
}

/// Whole pixels of the screen that an opaque plain box covers with nothing of what lies beneath showing through.
std::optional<Area> OpaqueInside(const FlatDraw& flat) {
    if (!IsOpaquePlainBox(flat)) return {};
    const BoxStyle& style = flat.Style;
    // A round corner leaves less than a third of its radius uncovered along the diagonal; the outline fades within a
    // pixel, and a soft one over its softness.
    const float inset = std::min(style.Radius, Smallest(flat.Size) / 2) * 0.3f + style.Softness + 2 * PixelWidth(flat);
    const Vec2 a = flat.ToScreen * Vec3(Vec2(inset), 1), b = flat.ToScreen * Vec3(flat.Size - inset, 1);
    Area inside{glm::ceil(glm::min(a, b)), glm::floor(glm::max(a, b))};
    if (flat.Mask) inside = {glm::max(inside.Min, flat.Mask->Min), glm::min(inside.Max, flat.Mask->Max)};
    const Vec2 size = inside.Size();
    if (size.x <= 0 || size.y <= 0 || size.x * size.y < kLeastCover) return {};
    return inside;
}

bool Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.Min, b.Max)) && glm::all(glm::lessThan(b.Min, a.Max));
}

float AreaOf(const Area& area) { return area.Size().x * area.Size().y; }

/// Lays the part `uv` of a picture, counted from its bottom left, over `place`.
void MapPicture(Triangles& triangles, const Area& place, const Area& uv) {
    for (FlatVertex& vertex : triangles) {
        const Vec2 share = glm::mix(uv.Min, uv.Max, (vertex.Position - place.Min) / place.Size());
        vertex.Uv = {share.x, 1 - share.y};
    }
}

void MapSlices(Triangles& triangles, Vec2 box, Vec2 picture, float border) {
    const Vec2 inBox(std::min(border, Smallest(box) / 2));
    const Vec2 inPicture = glm::min(border / picture, 0.5f);
    const std::array<Vec2, 4> cuts{Vec2(0), inBox, box - inBox, box};
    const std::array<Vec2, 4> uvs{Vec2(0), inPicture, 1.0f - inPicture, Vec2(1)};
    const Triangles whole = std::exchange(triangles, {});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Area cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (Smallest(cell.Size()) <= 0) continue;
            Triangles piece = whole;
            ClipTo(piece, cell);
            MapPicture(piece, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            triangles.insert(triangles.end(), piece.begin(), piece.end());
        }
    }
}

}  // namespace

bool HidesScreen(std::span<const FlatDraw> flats, Vec2 screen) {
    return std::ranges::any_of(flats, [screen](const FlatDraw& flat) {
        if (!IsOpaquePlainBox(flat)) return false;
        // Along an edge at the screen's border the outline fades outside the pixels; a round or soft corner must lie
        // wholly off the screen. Pixel centres half a pixel in are covered in full.
        const float margin =
            (std::min(flat.Style.Radius, Smallest(flat.Size) / 2) + flat.Style.Softness) * Largest(Scale(flat));
        const Vec2 a = flat.ToScreen * Vec3(0, 0, 1), b = flat.ToScreen * Vec3(flat.Size, 1);
        const Area place{glm::min(a, b), glm::max(a, b)};
        const bool covers = glm::all(glm::lessThanEqual(place.Min, Vec2(-margin))) &&
                            glm::all(glm::greaterThanEqual(place.Max, screen + margin));
        const bool unmasked = !flat.Mask || (glm::all(glm::lessThanEqual(flat.Mask->Min, Vec2(0))) &&
                                             glm::all(glm::greaterThanEqual(flat.Mask->Max, screen)));
        return covers && unmasked;
    });
}

FlatBatcher::FlatBatcher(const Fonts& fonts, Textures& textures) : fonts_(fonts), textures_(textures), atlas_(fonts) {}

void FlatBatcher::Build(std::span<const FlatDraw> flats) {
    AddAll(flats);
    if (!atlas_.HasOverflowed()) return;
    atlas_.Clear();  // Most of it is sizes that something passed through as it grew.
    AddAll(flats);
}

void FlatBatcher::AddAll(std::span<const FlatDraw> flats) {
    vertices_.clear();
    batches_.clear();
    covers_.clear();
    for (std::size_t i = 0; i < flats.size(); ++i) {
        const std::optional<Area> inside = OpaqueInside(flats[i]);
        if (inside) covers_.push_back({i, *inside});
    }
    for (flat_ = 0; flat_ < flats.size(); ++flat_) {
        const FlatDraw& flat = flats[flat_];
        if (!IsVisible(flat)) continue;
        switch (flat.What) {
            case FlatDraw::Kind::Box: AddBox(flat); break;
            case FlatDraw::Kind::Line: AddLine(flat); break;
            case FlatDraw::Kind::Text:
                if (flat.Stroke > 0)
                    AddText(flat, flat.Stroke, flat.OutlineColor.WithAlpha(flat.OutlineColor.A * flat.Ink.A));
                AddText(flat, 0, flat.Ink);
                break;
        }
    }
}

void FlatBatcher::AddBox(const FlatDraw& flat) {
    const BoxStyle& style = flat.Style;
    if (Smallest(flat.Size) <= 0) return;
    const Area whole{{0, 0}, flat.Size};
    if (style.Tint.A > 0 || style.BottomTint.value_or(kClear).A > 0) {
        if (style.Picture.empty()) {
            ShapeBox(flat, whole);
            TintBox(flat);
            EmitPlain(flat);
        } else if (const std::optional<char32_t> icon = fonts_.Icon(style.Picture)) {
            AddIcon(flat, *icon);
        } else {
            AddPicture(flat);
        }
    }
    if (style.Edge > 0 && style.EdgeColor.A > 0) {
        AddRing(shape_, {whole, style.Radius, PixelWidth(flat)}, style.Edge);
        Tint(style.EdgeColor);
        EmitPlain(flat);
    }
}

void FlatBatcher::AddIcon(const FlatDraw& flat, char32_t icon) {
    const float side = Smallest(flat.Size);
    ShapeGlyph(flat, {.Character = icon, .IsIcon = true}, (flat.Size + Vec2(-side, side)) * 0.5f, side, 0);
    TintBox(flat);
    Emit(flat, Source::Atlas, atlas_.Id());
}

void FlatBatcher::AddPicture(const FlatDraw& flat) {
    const BoxStyle& style = flat.Style;
    const Textures::Picture* picture = textures_.Find(style.Picture);
    if (!picture) return;
    const Area place = Fitted(style.Fit, flat.Size, picture->OwnSize);
    const bool sliced = style.Fit == PictureFit::Slice;
    textures_.Sharpen(style.Picture, Largest(Scale(flat) * (sliced ? Vec2(1) : place.Size() / picture->OwnSize)));

    ShapeBox(flat, style.Fit == PictureFit::Contain ? place : Area{{0, 0}, flat.Size});
    if (sliced) {
        MapSlices(shape_, flat.Size, picture->OwnSize, style.SliceBorder);
    } else {
        MapPicture(shape_, place, {{0, 0}, {1, 1}});
    }
    TintBox(flat);
    Emit(flat, style.Fit == PictureFit::Tile ? Source::TiledPicture : Source::Picture, picture->Id,
         sliced ? -1 : LevelOf(*picture, place.Size() * Scale(flat)));
}

void FlatBatcher::AddText(const FlatDraw& flat, float outline, Color color) {
    for (const PlacedGlyph& glyph : flat.Glyphs) {
        ShapeGlyph(flat, {.Character = glyph.Character}, glyph.Pen, flat.FontSize, outline);
    }
    Tint(color);
    Emit(flat, Source::Atlas, atlas_.Id());
}

void FlatBatcher::AddLine(const FlatDraw& flat) {
    if (flat.Points.empty() || flat.Stroke <= 0) return;
    const float radius = flat.Stroke / 2;
    // One pill from each point to the next; a lone point is a dot.
    for (std::size_t i = flat.Points.size() > 1 ? 1 : 0; i < flat.Points.size(); ++i) {
        const Vec2 from = flat.Points[i > 0 ? i - 1 : 0];
        const float length = glm::distance(from, flat.Points[i]);
        const Vec2 along = length > 0 ? (flat.Points[i] - from) / length : Vec2(1, 0);
        const std::size_t first = shape_.size();
        AddRoundBox(shape_, {{Vec2(-radius), {length + radius, radius}}, radius, PixelWidth(flat)});
        for (FlatVertex& vertex : std::span(shape_).subspan(first)) {
            vertex.Position = from + along * vertex.Position.x + Vec2(-along.y, along.x) * vertex.Position.y;
        }
    }
    Tint(flat.Ink);
    EmitPlain(flat);
}

void FlatBatcher::ShapeBox(const FlatDraw& flat, const Area& place) {
    const BoxStyle& style = flat.Style;
    const float pixel = PixelWidth(flat);
    // Hard edges let level rectangles meet without a seam.
    if (style.Radius <= 0 && style.Softness <= 0 && IsLevel(flat) && Smallest(place.Size()) >= 2 * pixel) {
        return AddQuad(shape_, place);
    }
    // Under an opaque edge the box stops short, or its colour would show in the edge's fading rim. There the edge
    // covers its outline, which needs no fading rim of its own.
    const bool underEdge = style.EdgeColor.A >= 1 && style.Edge >= 1.5f * pixel;
    const float inset = underEdge ? pixel * 0.75f : 0;
    const RoundBox box{{place.Min + inset, place.Max - inset}, style.Radius - inset, pixel};
    if (underEdge && style.Softness <= pixel && place.Min == Vec2(0) && place.Max == flat.Size) {
        return AddHiddenEdgeBox(shape_, box);
    }
    AddRoundBox(shape_, box, style.Softness);
}

void FlatBatcher::ShapeGlyph(const FlatDraw& flat, GlyphKey key, Vec2 pen, float size, float outline) {
    const float scale = Largest(Scale(flat));
    const float drawnSize = size * scale;
    if (!(drawnSize >= 1)) return;

    float texel = 1 / scale;
    if (IsUpright(flat) && drawnSize <= kLargestExactGlyph) {
        key.Size = RoundToInt(drawnSize);
        const Vec2 onScreen = flat.ToScreen * Vec3(pen, 1);
        const float x = std::round(onScreen.x * GlyphKey::kSteps) / GlyphKey::kSteps;
        const Vec2 onGrid{key.IsIcon ? std::round(x) : std::floor(x), std::round(onScreen.y)};
        key.Shift = key.IsIcon ? 0 : RoundToInt((x - onGrid.x) * GlyphKey::kSteps);
        pen += (onGrid - onScreen) * Vec2(texel, -texel);
    } else {
        key.Size = RoundToInt(std::min(std::exp2(std::ceil(std::log2(drawnSize) * 4) / 4), kLargestGlyph));
        texel = size / static_cast<float>(key.Size);
    }
    key.Outline = RoundToInt(outline / texel * GlyphKey::kSteps);

    const GlyphAtlas::Slot slot = atlas_.Find(key);
    if (slot.Size.x == 0) return;
    const Vec2 down{texel, -texel};
    constexpr float kUvPerTexel = 1.0f / GlyphAtlas::kSize;
    AddQuad(shape_, {pen + slot.Offset * down, pen + (slot.Offset + slot.Size) * down},
            {slot.Place * kUvPerTexel, (slot.Place + slot.Size) * kUvPerTexel});
}

void FlatBatcher::Tint(Color color) {
    const Vec4 factor = Premultiplied(color);
    for (FlatVertex& vertex : shape_) vertex.Color *= factor;
}

void FlatBatcher::TintBox(const FlatDraw& flat) {
    if (!flat.Style.BottomTint) return Tint(flat.Style.Tint);
    const Vec4 top = Premultiplied(flat.Style.Tint), bottom = Premultiplied(*flat.Style.BottomTint);
    for (FlatVertex& vertex : shape_) vertex.Color *= Lerp(bottom, top, vertex.Position.y / flat.Size.y);
}

void FlatBatcher::EmitPlain(const FlatDraw& flat) {
    const Vec2 pixels = flat.Size * Scale(flat);
    const bool followsPlain = !batches_.empty() && batches_.back().From == Source::Plain;
    if (followsPlain || pixels.x * pixels.y > kSmallShape) return Emit(flat, Source::Plain, 0);
    for (FlatVertex& vertex : shape_) vertex.Uv = GlyphAtlas::kSolidUv;
    Emit(flat, Source::Atlas, atlas_.Id());
}

void FlatBatcher::Emit(const FlatDraw& flat, Source source, gl::Name texture, int level) {
    if (flat.What == FlatDraw::Kind::Box)
        ClipToFill(shape_, {{0, 0}, flat.Size}, flat.Style.Fill, flat.Style.FillAmount);
    for (FlatVertex& vertex : shape_) {
        vertex.Position = flat.ToScreen * Vec3(vertex.Position, 1);
        vertex.Color *= Clamp01(flat.Opacity);
    }
    if (flat.Mask) ClipTo(shape_, {flat.Mask->Min, flat.Mask->Max});
    CutHidden();
    if (shape_.empty()) return;

    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->From != source || last->Texture != texture || last->Level != level) {
        batches_.push_back({source, texture, 0, level});
    }
    batches_.back().VertexCount += static_cast<int>(shape_.size());
    vertices_.insert(vertices_.end(), shape_.begin(), shape_.end());
    shape_.clear();
}

void FlatBatcher::CutHidden() {
    if (shape_.empty()) return;
    Area bounds{shape_[0].Position, shape_[0].Position};
    for (const FlatVertex& vertex : shape_) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    const auto later = std::ranges::upper_bound(covers_, flat_, {}, &Cover::Flat);
    for (auto cover = later; cover != covers_.end() && !shape_.empty(); ++cover) {
        const Area& hole = cover->Place;
        if (!Overlap(hole, bounds)) continue;
        // A small hole would cut many triangles to spare few pixels, which costs more than it saves.
        const Area overlap{glm::max(hole.Min, bounds.Min), glm::min(hole.Max, bounds.Max)};
        if (AreaOf(overlap) < kLeastShareCovered * AreaOf(bounds)) continue;
        CutAway(shape_, hole);
    }
}

}  // namespace platform
