#include "platform/graphics/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "platform/graphics/file_assets.h"
#include "platform/graphics/flats/flat_painter.h"
#include "platform/graphics/gl_surface.h"
#include "platform/graphics/textures.h"
#include "platform/graphics/view_painter.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kSamples = 4;
constexpr GLuint kWindowFramebuffer = 0;

/// Smoothed pixels can be resolved only into a buffer of their own format.
GLenum WindowFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

GLuint Resized(std::optional<gl::Target>& target, IVec2 size, GLenum format, int samples) {
    if (!target || target->Size() != size) target.emplace(size, format, samples);
    return target->Id();
}

Pixels Read(GLuint framebuffer, IVec2 size) {
    const std::ptrdiff_t pitch = std::ptrdiff_t{size.x} * 4;
    Pixels pixels{size, std::vector<std::uint8_t>(pitch * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Rgba.data());
    const auto row = [&](int y) { return pixels.Rgba.begin() + y * pitch; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return pixels;
}

template <class Visit>
void ForEachPicture(const Frame& frame, const Visit& visit) {
    for (const View& view : frame.Views) {
        for (const MeshDraw& draw : view.Meshes) visit(draw.Surface->Picture);
        for (const LooseDraw& draw : view.Loose) visit(draw.Surface.Picture);
    }
    for (const FlatDraw& flat : frame.Flats) visit(flat.Style.Picture);
}

/// Premultiplied `top` laid over `bottom`, of the same size.
Pixels Over(const Pixels& top, Pixels bottom) {
    for (std::size_t at = 0; at < bottom.Rgba.size(); at += 4) {
        const int through = 255 - top.Rgba[at + 3];
        for (std::size_t c = 0; c < 4; ++c) {
            bottom.Rgba[at + c] =
                static_cast<std::uint8_t>(top.Rgba[at + c] + (bottom.Rgba[at + c] * through + 127) / 255);
        }
    }
    return bottom;
}

}  // namespace

struct Renderer::State {
    State(FileAssets& assets, std::unique_ptr<GlSurface> hiddenSurface)
        : HiddenSurface(std::move(hiddenSurface)),
          Format(HiddenSurface ? GL_RGBA8 : WindowFormat()),
          Images(assets, [this](const PictureLibrary::Entry& entry) { return Photograph(entry); }),
          Views(Images, Stats),
          Flats(assets.GetFonts(), Images, Stats) {
        glDisable(GL_DITHER);
    }

    void PreparePictures(const Frame& frame) {
        // Files are begun first, so that they are rasterised while the staged pictures are photographed.
        ForEachPicture(frame, [this](const std::string& name) { Images.Prefetch(name); });
        ForEachPicture(frame, [this](const std::string& name) { Images.Prepare(name); });
    }

    /// The views go to `canvas` and from there, if that is another buffer, to `output`. The flats smooth their own
    /// edges, so they are spared the cost of several samples.
    void Paint(const Frame& frame, GLuint canvas, GLuint output, Color blank) {
        Views.Paint(frame, canvas, blank);
        if (canvas != output) {
            const IVec2 size = frame.Size;
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        Flats.Paint(frame.Flats, frame.Size);
    }

    /// A photograph's views are smoothed by drawing them at twice the size and averaging each square of four pixels.
    /// The first of them is on the first screen, and a software rasteriser would first have to build its way of
    /// resolving samples, which takes it longer than all the rest of that picture.
    Pixels Photograph(const PictureLibrary::Entry& entry) {
        Pixels pixels;
        Pictures().Photograph(entry, [&](const Frame& frame) {
            PreparePictures(frame);
            const auto flats = [&] {
                const gl::Target output(frame.Size, GL_RGBA8, 0);
                glBindFramebuffer(GL_FRAMEBUFFER, output.Id());
                glClearColor(0, 0, 0, 0);
                glClear(GL_COLOR_BUFFER_BIT);
                Flats.Paint(frame.Flats, frame.Size);
                return Read(output.Id(), frame.Size);
            };
            if (frame.Views.empty()) {
                pixels = flats();
                return;
            }
            const Frame large{.Size = frame.Size * 2, .Level = frame.Level, .Views = frame.Views};
            const gl::Target canvas(large.Size, GL_RGBA8, 0);
            Views.Paint(large, canvas.Id(), kClear);
            pixels = HalfSize(Read(canvas.Id(), large.Size));
            if (!frame.Flats.empty()) pixels = Over(flats(), std::move(pixels));
        });
        return pixels;
    }

    GLuint Output() { return HiddenSurface ? Resized(Offscreen, Size, Format, 0) : kWindowFramebuffer; }

    std::unique_ptr<GlSurface> HiddenSurface;  ///< Null in a window. First, so that it outlives all that needs it.
    GLenum Format;
    IVec2 Size{1};
    DrawStats Stats;
    Textures Images;
    ViewPainter Views;
    FlatPainter Flats;
    std::optional<gl::Target> Offscreen, Smoothed;
};

Renderer::Renderer(FileAssets& assets) : state_(std::make_unique<State>(assets, std::make_unique<GlSurface>())) {}

Renderer::Renderer(FileAssets& assets, Window&) : state_(std::make_unique<State>(assets, nullptr)) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const Frame& frame) {
    if (frame.Size.x <= 0 || frame.Size.y <= 0) return {};
    State& state = *state_;
    state.PreparePictures(frame);
    state.Stats = {};
    state.Size = frame.Size;

    const GLuint output = state.Output();
    const bool smoothed = frame.Level != Detail::Low && !frame.Views.empty();
    state.Paint(frame, smoothed ? Resized(state.Smoothed, frame.Size, state.Format, kSamples) : output, output, kBlack);

    state.Views.EndFrame();
    state.Images.EndFrame();
    return state.Stats;
}

void Renderer::Finish() { glFinish(); }

Pixels Renderer::ReadPixels() {
    Pixels pixels = Read(state_->Output(), state_->Size);
    for (std::size_t alpha = 3; alpha < pixels.Rgba.size(); alpha += 4) pixels.Rgba[alpha] = 255;
    return pixels;
}

}  // namespace platform
