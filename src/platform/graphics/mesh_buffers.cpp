/*
 * Draws triangles from buffers that the driver holds. A mesh is uploaded at its first draw and
 * found again by its address, with a weak pointer to tell whether the mesh at that address is
 * still the same one. Loose triangles share a single buffer that is refilled for each draw. Both
 * paths end in `Count`, which keeps the statistics and decides when to flush.
 */
#include "platform/graphics/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

using engine::Vertex;

/// A software driver does the vertices on this thread and starts the pixels, on its others, only at a flush. Flushing
/// now and then lets the two run side by side.
constexpr int kTrianglesToAFlush = 6000;

// An attribute remembers the buffer that is bound when it is set, so the buffer is bound first.
// Both stay bound afterwards, and `Draw` relies on that to fill them.
void DescribeVertices(GLuint layout, GLuint buffer) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Rgba));
    // The shader multiplies the first of these by 255 to get the bone's index back.
    gl::SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Bone));
}

template <class T>
void Fill(GLenum target, std::span<const T> items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

}  // namespace

// Described once: refilling the buffer replaces its storage but not its name.
MeshBuffers::MeshBuffers(DrawStats& stats) : stats_(stats) { DescribeVertices(looseLayout_, looseVertices_); }

void MeshBuffers::Draw(const engine::MeshRef& mesh) {
    // A new entry has an empty `Source`, which counts as expired, so one test serves for both
    // cases.
    Copy& copy = copies_[mesh.get()];
    if (copy.Source.expired()) {  // New, or at the address of one that has ended.
        copy.Source = mesh;
        DescribeVertices(copy.Layout, copy.Vertices);
        Fill(GL_ARRAY_BUFFER, std::span(mesh->Data().Vertices), GL_STATIC_DRAW);
        // The layout records this binding, so it must be the one bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
        Fill(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->Data().Indices), GL_STATIC_DRAW);
    }
    glBindVertexArray(copy.Layout);
    glDrawElements(GL_TRIANGLES, mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr);
    Count(mesh->TriangleCount());
}

void MeshBuffers::Draw(std::span<const Vertex> triangles) {
    const int count = static_cast<int>(triangles.size());
    glBindVertexArray(looseLayout_);
    // Unlike the index buffer, this binding is not part of the layout.
    glBindBuffer(GL_ARRAY_BUFFER, looseVertices_);
    Fill(GL_ARRAY_BUFFER, triangles, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    Count(count / 3);
}

void MeshBuffers::Count(int triangles) {
    ++stats_.DrawCalls;
    const int before = std::exchange(stats_.Triangles, stats_.Triangles + triangles);
    // Flushes when the total passes a multiple of the limit: from 5900 to 6100 the quotient goes
    // from 0 to 1.
    if (before / kTrianglesToAFlush != stats_.Triangles / kTrianglesToAFlush) glFlush();
}

void MeshBuffers::EndFrame() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.Source.expired(); });
}

}  // namespace platform
