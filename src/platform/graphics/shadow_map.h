#pragma once

#include "engine/render/frame.h"
#include "platform/graphics/gl.h"

namespace platform {

/// The depths that the sun sees of the part of a view that is near its camera.
class ShadowMap {
public:
    static constexpr int kSize = 1536;

    ShadowMap();

    /// Aims at what lies before the camera of `view`, and makes the emptied map the target of drawing.
    void Begin(const engine::View& view, engine::Vec3 ahead);
    /// Whether the shadow of `draw` may fall on the map.
    bool Covers(const engine::MeshDraw& draw) const;

    /// From the view's space to the map's clip space.
    const engine::Mat4& ToClip() const { return toClip_; }
    /// The width of one texel in the world.
    static float Texel();
    gl::Name Depths() const { return depths_; }

private:
    gl::Texture depths_;
    gl::Framebuffer framebuffer_;
    engine::Mat4 toClip_{1};
};

}  // namespace platform
