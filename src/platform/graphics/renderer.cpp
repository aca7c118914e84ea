#include "platform/graphics/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "platform/graphics/edge_smoother.h"
#include "platform/graphics/file_assets.h"
#include "platform/graphics/flats/flat_batcher.h"
#include "platform/graphics/flats/flat_painter.h"
#include "platform/graphics/gl_surface.h"
#include "platform/graphics/textures.h"
#include "platform/graphics/view_painter.h"

namespace platform {
namespace {

using namespace engine;

constexpr GLuint kWindowFramebuffer = 0;

GLuint Resized(std::optional<gl::Target>& target, IVec2 size) {
    if (!target || target->Size() != size) target.emplace(size, GL_RGBA8);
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

    /// How the views' edges are smoothed. The flats smooth their own, so they are spared the cost in any case.
    enum class Smoothing { None, Pass };

    void Paint(const Frame& frame, GLuint output, Color blank, Smoothing smoothing) {
        const IVec2 size = frame.Size;
        // Under a page that covers the whole screen, as the loading page does, the views would be drawn for nothing.
        const Frame bare{.Size = size, .Level = frame.Level};
        const bool hidden = !frame.Views.empty() && HidesScreen(frame.Flats, Vec2(size));
        if (frame.Views.empty() || hidden) smoothing = Smoothing::None;
        switch (smoothing) {
            case Smoothing::None: Views.Paint(hidden ? bare : frame, output, blank); break;
            case Smoothing::Pass:
                Views.Paint(frame, Edges.Canvas(size), blank);
                Edges.Smooth(output);
                Stats.DrawCalls += 2;  // One triangle each.
                Stats.Triangles += 2;
                break;
        }
        Flats.Paint(frame.Flats, size);
    }

    /// A photograph's views are smoothed by drawing them at twice the size and averaging each square of four pixels,
    /// so that their outline is smooth in the alpha too. The first of them is on the first screen, and a software
    /// rasteriser would first have to build its way of resolving samples, which takes it longer than all the rest.
    Pixels Photograph(const PictureLibrary::Entry& entry) {
        Pixels pixels;
        Pictures().Photograph(entry, [&](const Frame& frame) {
            PreparePictures(frame);
            const auto paint = [&](const Frame& flat) {
                const gl::Target output(frame.Size, GL_RGBA8, gl::Target::Depth::None);
                Paint(flat, output.Id(), kClear, Smoothing::None);
                return Read(output.Id(), frame.Size);
            };
            if (frame.Views.empty()) {
                pixels = paint(frame);
                return;
            }
            const Frame large{.Size = frame.Size * 2, .Level = frame.Level, .Views = frame.Views};
            const gl::Target canvas(large.Size, GL_RGBA8);
            Views.Paint(large, canvas.Id(), kClear);
            pixels = HalfSize(Read(canvas.Id(), large.Size));
            if (!frame.Flats.empty())
                pixels = Over(paint({.Size = frame.Size, .Flats = frame.Flats}), std::move(pixels));
        });
        return pixels;
    }

    GLuint Output() { return HiddenSurface ? Resized(Offscreen, Size) : kWindowFramebuffer; }

    std::unique_ptr<GlSurface> HiddenSurface;  ///< Null in a window. First, so that it outlives all that needs it.
    IVec2 Size{1};
    DrawStats Stats;
    Textures Images;
    ViewPainter Views;
    FlatPainter Flats;
    EdgeSmoother Edges;
    std::optional<gl::Target> Offscreen;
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
    state.Paint(frame, output, kBlack, frame.Level == Detail::Low ? State::Smoothing::None : State::Smoothing::Pass);

    state.Views.EndFrame();
    state.Images.EndFrame();
    return state.Stats;
}

void Renderer::Finish() { glFinish(); }

bool Renderer::AwaitPictures() { return state_->Images.AwaitSharpening(); }

Pixels Renderer::ReadPixels() {
    Pixels pixels = Read(state_->Output(), state_->Size);
    for (std::size_t alpha = 3; alpha < pixels.Rgba.size(); alpha += 4) pixels.Rgba[alpha] = 255;
    return pixels;
}

}  // namespace platform
