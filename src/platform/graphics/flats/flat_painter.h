#pragma once

#include "platform/graphics/flats/flat_batcher.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// Draws the interface.
class FlatPainter {
public:
    FlatPainter(const Fonts& fonts, Textures& textures, DrawStats& stats);

    /// Draws over the bound framebuffer, which is of that size.
    void Paint(std::span<const engine::FlatDraw> flats, engine::IVec2 size);

private:
    const gl::Program& ProgramFor(const FlatBatcher::Batch& batch) const;

    FlatBatcher batcher_;
    DrawStats& stats_;
    gl::Program plain_, atlas_, picture_, pictureAnyLevel_;
    gl::Sampler clamped_;
    gl::VertexArray layout_;
    gl::Buffer vertices_;
};

}  // namespace platform
