/*
 * Packs glyph coverage into one single-channel texture, in rows. The first lookup of a key
 * rasterises and uploads it, and later ones return the remembered slot. Empty slots are remembered
 * as well, so a glyph that found no room stays empty until Clear forgets the slots and starts
 * again at the first row.
 */
#include "platform/graphics/flats/glyph_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {

using engine::IVec2;

GlyphAtlas::GlyphAtlas(const Fonts& fonts) : fonts_(fonts) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Clear();
}

void GlyphAtlas::Clear() {
    constexpr int kSolidSide = 2;
    slots_.clear();
    // kSolidUv lies on the corner shared by these four texels, so linear filtering there mixes
    // nothing but 255s.
    Write({0, 0}, IVec2(kSolidSide), std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255));
    cursor_ = {kSolidSide, 0};
    rowHeight_ = kSolidSide;
    overflowed_ = false;
}

GlyphAtlas::Slot GlyphAtlas::Find(const GlyphKey& key) {
    const auto [entry, isNew] = slots_.try_emplace(key);
    if (isNew) entry->second = Add(fonts_.Rasterise(key));
    return entry->second;
}

GlyphAtlas::Slot GlyphAtlas::Add(const GlyphBitmap& glyph) {
    const IVec2 size = glyph.Size + 2;
    if (glyph.Coverage.empty() || size.x > kSize) return {};
    // The next row starts below the tallest slot of this one, and its own height is counted from
    // zero.
    if (cursor_.x + size.x > kSize) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (cursor_.y + size.y > kSize) {
        overflowed_ = true;
        return {};
    }

    // The zeros of the rim also overwrite texels left from before a Clear, which does not wipe the
    // texture.
    std::vector<std::uint8_t> rimmed(size.x * size.y);
    for (int y = 0; y < glyph.Size.y; ++y) {
        std::copy_n(&glyph.Coverage[y * glyph.Size.x], glyph.Size.x, &rimmed[(y + 1) * size.x + 1]);
    }
    Write(cursor_, size, rimmed);
    // Half of the rim is left out, so that filtering never reaches a neighbour.
    const Slot slot{engine::Vec2(cursor_) + 0.5f, engine::Vec2(size) - 1.0f, engine::Vec2(glyph.Offset) - 0.5f};
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return slot;
}

void GlyphAtlas::Write(IVec2 place, IVec2 size, const std::vector<std::uint8_t>& coverage) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The rows are tightly packed, while GL by default expects each to start at a multiple of four
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
}

}  // namespace platform
