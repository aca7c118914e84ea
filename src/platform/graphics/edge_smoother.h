#pragma once

#include "engine/core/math.h"
#include "platform/graphics/gl.h"

namespace platform {

/// Smooths the stepped edges of a picture drawn with one sample a pixel. It finds where brightness jumps, follows
/// the jump along to both of its ends and blends each pixel with its neighbour across it by how far the true edge
/// would pass through it. On a software rasteriser that costs far less than several samples a pixel, with which
/// every pixel of the views is tested, written and cleared four times over.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// The colour and depth to draw into, at `size`. Its pixels last until the next call.
    gl::Name Canvas(engine::IVec2 size);
    /// Draws the canvas, smoothed, over the whole of `framebuffer`, whose depths it uses up, and leaves depth testing
    /// off.
    void Smooth(gl::Name framebuffer);

private:
    gl::Program marker_, smoother_;
    gl::VertexArray noAttributes_;
    gl::Texture color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
    engine::IVec2 size_{0};
};

}  // namespace platform
