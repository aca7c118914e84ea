/*
 * Draws flats over the bound framebuffer. The batcher turns them into one list of triangles and a
 * list of batches, each a run of consecutive vertices; the painter uploads the triangles once and
 * draws the batches in order, since later ones blend over earlier ones. Four programs share their
 * shader source and differ only in `TEXEL`, the factor that each puts on the vertex colour.
 */
#include "platform/graphics/flats/flat_painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

using Source = FlatBatcher::Source;

// Positions are pixels counted down from the top left. On a screen of 800 by 600, (800, 0) becomes
// (0.5, -0.5) and then (1, 1), the top right corner in clip space.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4((aPosition / uSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Colours are premultiplied, so the atlas's single coverage value may scale all four channels
// alike.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uTexture;
uniform float uLevel;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor * TEXEL; }
)";

}  // namespace

FlatPainter::FlatPainter(const Fonts& fonts, Textures& textures, DrawStats& stats)
    : batcher_(fonts, textures),
      stats_(stats),
      plain_("#define TEXEL 1.0\n", kVertexSource, kFragmentSource),
      atlas_("#define TEXEL texture(uTexture, vUv).r\n", kVertexSource, kFragmentSource),
      // A picture lies level on the screen, so one mip-map level serves all its pixels. The batcher chooses it, which
      // spares the driver doing so at every pixel.
      picture_("#define TEXEL textureLod(uTexture, vUv, uLevel)\n", kVertexSource, kFragmentSource),
      // The bias leans to the sharper of two levels.
      pictureAnyLevel_("#define TEXEL texture(uTexture, vUv, -0.35)\n", kVertexSource, kFragmentSource) {
    // The batcher's levels are whole numbers, so taking the nearest level reads just the one it
    // chose.
    glSamplerParameteri(clamped_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(clamped_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clamped_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, Position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, Uv));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, Color));
}

const gl::Program& FlatPainter::ProgramFor(const FlatBatcher::Batch& batch) const {
    if (batch.From == Source::Plain) return plain_;
    if (batch.From == Source::Atlas) return atlas_;
    return batch.Level < 0 ? pictureAnyLevel_ : picture_;
}

void FlatPainter::Paint(std::span<const engine::FlatDraw> flats, engine::IVec2 size) {
    batcher_.Build(flats);
    const std::span vertices = batcher_.Vertices();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    // For premultiplied colours: half opaque red, (0.5, 0, 0, 0.5), over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program* program : {&plain_, &atlas_, &picture_, &pictureAnyLevel_}) {
        program->Use();
        glUniform2f(program->Uniform("uSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    }

    // Batches of 6 and 12 vertices start at 0 and 6; the final 18 makes 6 triangles.
    int first = 0;
    for (const FlatBatcher::Batch& batch : batcher_.Batches()) {
        const gl::Program& program = ProgramFor(batch);
        program.Use();
        if (&program == &picture_) glUniform1f(program.Uniform("uLevel"), static_cast<float>(batch.Level));
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
        // Tiles must repeat, so they go without the clamping sampler and follow the texture's own
        // settings.
        glBindSampler(0, batch.From == Source::Picture ? GLuint{clamped_} : 0);
        glDrawArrays(GL_TRIANGLES, first, batch.VertexCount);
        first += batch.VertexCount;
        ++stats_.DrawCalls;
    }
    // A sampler left bound would override the settings of whatever texture is drawn from this unit
    // next.
    glBindSampler(0, 0);
    stats_.Triangles += first / 3;
}

}  // namespace platform
