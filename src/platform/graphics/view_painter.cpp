/*
 * Paints a frame view by view through OpenGL. A view may first have its shadow casters drawn into
 * a depth map, whose matrix goes into the pass values; then the target is bound and cleared, and
 * sorted meshes come before loose vertices. Each draw sets its surface state first and then a
 * shader chosen by its features. The shaders are kept between frames, and the pass number tells
 * which of them still lack the current pass values, so a pass must be begun before anything is
 * drawn in it.
 */
#include "platform/graphics/view_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/graphics/textures.h"

namespace platform {
namespace {

using namespace engine;

bool IsBlended(const Material& surface) {
    return surface.Blend == Blending::Alpha || surface.Blend == Blending::Additive;
}

/// Solid things go from near to far and the backdrops after them, so that few pixels are shaded twice.
std::pair<int, float> Rank(const MeshDraw& draw) {
    // The order of these names is the paint order. Blended things negate their distance to go from
    // far to near: 20 and 5 become -20 and -5, so the farther sorts first.
    enum { kSolid, kSolidDecal, kBackdrop, kBlendedDecal, kBlended };
    const bool blended = IsBlended(*draw.Surface);
    if (draw.Backdrop) return {kBackdrop, 0};
    if (draw.Surface->Decal) return {blended ? kBlendedDecal : kSolidDecal, 0};
    return blended ? std::pair{kBlended, -draw.Distance} : std::pair{kSolid, draw.Distance};
}

bool CastsShadow(const MeshDraw& draw) {
    return draw.CastsShadow && !draw.Backdrop && !draw.Surface->Decal && !IsBlended(*draw.Surface);
}

// A negative determinant means that the transform flips the winding of triangles. For a jointed
// mesh the first bone answers for all.
bool IsMirrored(const MeshDraw& draw) {
    return glm::determinant(glm::mat3(draw.Bones.empty() ? draw.Model : draw.Bones[0])) < 0;
}

bool FillsTarget(const View& view) { return view.Viewport == Vec4(0, 0, 1, 1); }

void Clear(std::optional<Color> color) {
    if (color) glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    // `glClear` leaves depth alone while the depth mask is off, as a blended draw leaves it.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void EnterViewport(const View& view, IVec2 targetSize) {
    const Vec4 share = view.Viewport;
    // Shares count from the top, OpenGL from the bottom: the top half of 800x600, (0, 0, 1, 0.5),
    // starts at (0, 300). Rounding both edges, not the size, lets neighbours meet without a gap:
    // thirds of 100 pixels are 33, 34 and 33 wide.
    const IVec2 from = glm::round(Vec2(share.x, 1 - share.y - share.w) * Vec2(targetSize));
    const IVec2 size = glm::max(IVec2(glm::round(Vec2(share.x + share.z, 1 - share.y) * Vec2(targetSize))) - from, 0);
    glViewport(from.x, from.y, size.x, size.y);
    glScissor(from.x, from.y, size.x, size.y);
    // `glClear` heeds the scissor but not the viewport, so a partial view needs it to spare its
    // neighbours.
    gl::SetEnabled(GL_SCISSOR_TEST, !FillsTarget(view));
}

void BindShadowMap(GLuint depths) {
    glActiveTexture(GL_TEXTURE0 + MeshShader::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ViewPainter::ViewPainter(Textures& textures, DrawStats& stats) : textures_(textures), buffers_(stats) {}

void ViewPainter::Paint(const Frame& frame, GLuint framebuffer, Color blank) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A first view that fills the target with its own background would cover the blank colour
    // anyway.
    if (frame.Views.empty() || !frame.Views[0].Background || !FillsTarget(frame.Views[0])) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Clear(blank);
    }

    for (const View& view : frame.Views) {
        MeshPass pass{.ToClip = view.Projection * view.Rotation,
                      .Ahead = Vec3(glm::transpose(view.Rotation)[2]),
                      .Air = view.Air};
        const bool shadows = frame.Level == Detail::High && std::ranges::any_of(view.Meshes, CastsShadow);
        if (shadows) CastShadows(view, pass);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        EnterViewport(view, frame.Size);
        // Without a background only depth is cleared, so the view is drawn over the colours
        // already there.
        Clear(view.Background);
        // Needed even after `CastShadows`, which began a pass of its own with the shadow map's
        // matrix.
        BeginPass(pass);
        PaintMeshes(view, shadows);
        for (const LooseDraw& loose : view.Loose) {
            if (loose.Vertices.empty()) continue;
            if (SetSurface({.Surface = &loose.Surface}, shadows)) buffers_.Draw(loose.Vertices);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
}

void ViewPainter::BeginPass(const MeshPass& pass) {
    pass_ = pass;
    // Counted up before use, so a new shader, whose `Pass` is 0, never seems up to date.
    ++passNumber_;
    shaderInUse_ = nullptr;
}

void ViewPainter::CastShadows(const View& view, MeshPass& pass) {
    if (!shadowMap_) shadowMap_.emplace();
    // A texture must not be bound for sampling while it is drawn into.
    BindShadowMap(0);
    shadowMap_->Begin(view, pass.Ahead);
    BeginPass({.ToClip = shadowMap_->ToClip()});
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // Models leave out the faces that no camera sees; the sun may see that side.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 64);
    // Goes through meshes out of view too, since their shadows may fall into it.
    for (const MeshDraw& draw : view.Meshes) {
        if (!CastsShadow(draw) || !shadowMap_->Covers(draw)) continue;
        const bool cutout = draw.Surface->Blend == Blending::Cutout;
        const bool textured = cutout && !draw.Surface->Picture.empty();
        if (SetShader(draw, {.Textured = textured, .Cutout = cutout, .DepthOnly = true})) buffers_.Draw(draw.Shape);
    }

    BindShadowMap(shadowMap_->Depths());
    // Brings clip coordinates from -1..1 to the 0..1 of a texture: -1 becomes 0, and 1 stays 1.
    pass.ToShadowMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * shadowMap_->ToClip();
    pass.ShadowTexel = ShadowMap::Texel();
}

void ViewPainter::PaintMeshes(const View& view, bool shadows) {
    order_.clear();
    for (const MeshDraw& draw : view.Meshes) {
        if (draw.InView) order_.push_back(&draw);
    }
    // Being stable, the sort leaves decals and backdrops of equal rank in the order of the view.
    std::ranges::stable_sort(order_, {}, [](const MeshDraw* draw) { return Rank(*draw); });
    for (const MeshDraw* draw : order_) {
        // `shadows` is tested first because the map may not have been made yet.
        if (SetSurface(*draw, shadows && !draw->Backdrop && shadowMap_->Covers(*draw))) buffers_.Draw(draw->Shape);
    }
}

bool ViewPainter::SetSurface(const MeshDraw& draw, bool shadows) {
    const Material& surface = *draw.Surface;
    const bool blended = IsBlended(surface);
    gl::SetEnabled(GL_BLEND, blended);
    glDepthMask(!blended && !draw.Backdrop);
    gl::SetEnabled(GL_CULL_FACE, !surface.TwoSided);
    glFrontFace(IsMirrored(draw) ? GL_CCW : GL_CW);
    gl::SetEnabled(GL_POLYGON_OFFSET_FILL, surface.Decal);
    // The negative offset pulls a decal towards the camera, so that it wins over the surface it
    // lies on.
    glPolygonOffset(-1, -16);
    return SetShader(draw, {.Textured = !surface.Picture.empty(),
                            .Cutout = surface.Blend == Blending::Cutout,
                            .Blended = blended,
                            .Shadowed = shadows && surface.Lit});
}

bool ViewPainter::SetShader(const MeshDraw& draw, MeshFeatures features) {
    if (features.Textured) {
        const Textures::Picture* picture = textures_.Find(draw.Surface->Picture);
        if (!picture) return false;
        glBindTexture(GL_TEXTURE_2D, picture->Id);
    }
    features.Jointed = !draw.Bones.empty();
    // A map never moves its elements, so `shaderInUse_` stays valid as shaders are added.
    Shader& shader = shaders_.try_emplace(features, features).first->second;
    if (std::exchange(shaderInUse_, &shader) != &shader) shader.Program.Use();
    if (std::exchange(shader.Pass, passNumber_) != passNumber_) shader.Program.SetPass(pass_);
    shader.Program.SetDraw(draw, pass_.Air);
    return true;
}

}  // namespace platform
