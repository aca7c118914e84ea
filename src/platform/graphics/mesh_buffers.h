#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "platform/graphics/gl.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// Hands triangles to the graphics driver, which keeps a copy of each mesh for as long as the mesh lives.
/// The attributes are: 0 position, 1 normal, 2 uv, 3 colour, 4 bone, glow, paint and gloss.
class MeshBuffers {
public:
    /// Counts what it draws in `stats`.
    explicit MeshBuffers(DrawStats& stats);

    void Draw(const engine::MeshRef& mesh);
    void Draw(std::span<const engine::Vertex> triangles);
    /// Frees the copies of meshes that have ended.
    void EndFrame();

private:
    struct Copy {
        std::weak_ptr<const engine::Mesh> Source;
        gl::VertexArray Layout;
        gl::Buffer Vertices, Indices;
    };

    void Count(int triangles);

    DrawStats& stats_;
    std::unordered_map<const engine::Mesh*, Copy> copies_;
    gl::VertexArray looseLayout_;
    gl::Buffer looseVertices_;
};

}  // namespace platform
