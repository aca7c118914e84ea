#pragma once

#include <span>
#include <vector>

#include "platform/graphics/flats/glyph_atlas.h"
#include "platform/graphics/flats/shapes.h"

namespace platform {

class Textures;

/// Whether an opaque plain box of `flats` covers every pixel of a screen of that size, so that nothing drawn before
/// them can show.
bool HidesScreen(std::span<const engine::FlatDraw> flats, engine::Vec2 screen);

/// Turns flats into triangles in pixels of the screen, in as few runs as their order allows.
/// Masks and fills cut the triangles, so they break no run. Where an opaque box will hide most of what lies under it,
/// that is cut out too.
class FlatBatcher {
public:
    enum class Source { Plain, Atlas, Picture, TiledPicture };

    /// Triangles that one call draws.
    struct Batch {
        Source From;
        gl::Name Texture;
        int VertexCount;
        int Level = 0;  ///< The mip-map level that a picture is sampled from; -1 where it varies over the picture.
    };

    FlatBatcher(const Fonts& fonts, Textures& textures);

    void Build(std::span<const engine::FlatDraw> flats);
    const Triangles& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    void AddAll(std::span<const engine::FlatDraw> flats);
    void AddBox(const engine::FlatDraw& flat);
    void AddIcon(const engine::FlatDraw& flat, char32_t icon);
    void AddPicture(const engine::FlatDraw& flat);
    void AddText(const engine::FlatDraw& flat, float outline, engine::Color color);
    void AddLine(const engine::FlatDraw& flat);

    /// Starts `shape_` as the outline of the box's style around `place`.
    void ShapeBox(const engine::FlatDraw& flat, const Area& place);
    /// Adds to `shape_` a glyph of that font size with its pen at `pen`, both in the flat's units.
    void ShapeGlyph(const engine::FlatDraw& flat, GlyphKey key, engine::Vec2 pen, float size, float outline);
    void Tint(engine::Color color);
    void TintBox(const engine::FlatDraw& flat);
    /// Each moves `shape_`, which is in the flat's own space, to the end of the batches.
    void EmitPlain(const engine::FlatDraw& flat);
    void Emit(const engine::FlatDraw& flat, Source source, gl::Name texture, int level = 0);
    /// Leaves out of `shape_`, now in pixels, what a later flat hides.
    void CutHidden();

    const Fonts& fonts_;
    Textures& textures_;
    GlyphAtlas atlas_;
    Triangles shape_, vertices_;
    std::vector<Batch> batches_;
    /// Where a flat hides what was drawn before it, in pixels, in the order of the flats.
    struct Cover {
        std::size_t Flat;
        Area Place;
    };
    std::vector<Cover> covers_;
    std::size_t flat_ = 0;  ///< The one being added.
};

}  // namespace platform
