#pragma once

#include <map>

#include "platform/graphics/fonts.h"
#include "platform/graphics/gl.h"

namespace platform {

/// One texture of coverage that holds the letters and icons in use, each at the size it is drawn.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    /// A place that is fully covered, so that plain shapes can share a draw call with letters.
    static constexpr engine::Vec2 kSolidUv{1.0f / kSize, 1.0f / kSize};

    /// In pixels. It has a clear rim, for smooth edges when it is turned or scaled.
    struct Slot {
        engine::Vec2 Place{0};
        engine::Vec2 Size{0};  ///< Zero when there is nothing to draw.
        engine::Vec2 Offset{0};
    };

    explicit GlyphAtlas(const Fonts& fonts);

    /// An empty slot when there is no room left.
    Slot Find(const GlyphKey& key);
    bool HasOverflowed() const { return overflowed_; }
    void Clear();
    gl::Name Id() const { return texture_; }

private:
    Slot Add(const GlyphBitmap& glyph);
    void Write(engine::IVec2 place, engine::IVec2 size, const std::vector<std::uint8_t>& coverage);

    const Fonts& fonts_;
    gl::Texture texture_;
    std::map<GlyphKey, Slot> slots_;
    engine::IVec2 cursor_{0};  ///< Slots are set in rows, from the left.
    int rowHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace platform
