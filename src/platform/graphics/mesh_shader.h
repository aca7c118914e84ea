#pragma once

#include <compare>

#include "engine/render/frame.h"
#include "platform/graphics/gl.h"

namespace platform {

/// What a program for meshes must be able to do. Without a graphics card each feature costs time at every pixel or
/// vertex, so there is one program for each combination in use.
struct MeshFeatures {
    bool Jointed = false;
    bool Textured = false;
    bool Cutout = false;
    bool Blended = false;
    bool Shadowed = false;
    bool DepthOnly = false;

    auto operator<=>(const MeshFeatures&) const = default;
};

/// What all meshes of one pass share.
struct MeshPass {
    engine::Mat4 ToClip{1};
    engine::Vec3 Ahead = engine::kForward;
    engine::Atmosphere Air;
    engine::Mat4 ToShadowMap{1};  ///< To the map's cube from 0 to 1.
    float ShadowTexel = 0;        ///< In units of the world.
};

/// Lights each vertex; only haze, picture and shadow are left to the pixels. Its output is premultiplied.
class MeshShader {
public:
    static constexpr int kShadowUnit = 1;  ///< The picture is on texture unit 0.

    explicit MeshShader(const MeshFeatures& features);

    void Use() const { program_.Use(); }
    void SetPass(const MeshPass& pass) const;
    void SetDraw(const engine::MeshDraw& draw, const engine::Atmosphere& air) const;

private:
    gl::Program program_;
    int rows_, normalMatrix_, tint_, paint_, surface_, uvOffset_, hazeRange_, hazeColor_;
};

}  // namespace platform
