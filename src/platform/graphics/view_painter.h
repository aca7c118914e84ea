#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/graphics/mesh_buffers.h"
#include "platform/graphics/mesh_shader.h"
#include "platform/graphics/shadow_map.h"

namespace platform {

class Textures;

/// Draws what cameras see.
class ViewPainter {
public:
    ViewPainter(Textures& textures, DrawStats& stats);

    /// Draws the views of `frame` into `framebuffer`, which has a depth buffer, over `blank`.
    void Paint(const engine::Frame& frame, gl::Name framebuffer, engine::Color blank);
    void EndFrame() { buffers_.EndFrame(); }

private:
    struct Shader {
        explicit Shader(const MeshFeatures& features) : Program(features) {}

        MeshShader Program;
        int Pass = 0;  ///< The pass whose values it holds.
    };

    void BeginPass(const MeshPass& pass);
    void CastShadows(const engine::View& view, MeshPass& pass);
    void PaintMeshes(const engine::View& view, bool shadows);
    /// Each sets the driver up for `draw`; false when its picture is missing.
    bool SetSurface(const engine::MeshDraw& draw, bool shadows);
    bool SetShader(const engine::MeshDraw& draw, MeshFeatures features);

    Textures& textures_;
    MeshBuffers buffers_;
    std::optional<ShadowMap> shadowMap_;
    std::map<MeshFeatures, Shader> shaders_;
    const Shader* shaderInUse_ = nullptr;
    MeshPass pass_;
    int passNumber_ = 0;
    std::vector<const engine::MeshDraw*> order_;
};

}  // namespace platform
