/*
 * Turns a renderer's settings and its node's pose into a `MeshDraw` for one view, or into nothing.
 * `Draw` sets the matrices, measures the box they give around the camera, and lists the draw only
 * if it passes the tests of detail, distance and view. `IsVisible` sends the same `Draw` through a
 * throwaway view and looks whether anything was listed.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Out of view, only what stands this near can throw a shadow that is seen.
constexpr float kShadowReach = 40;

const Material kPlain;

Bounds Placed(const Bounds& box, const Mat4& matrix) {
    const Vec3 centre = matrix * Vec4(box.Centre(), 1);
    // Absolute values keep the box upright yet large enough for any turn: a half size of (1, 2, 3)
    // turned a quarter about z gives (2, 1, 3).
    const Vec3 half = glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * (box.Size() * 0.5f);
    return {centre - half, centre + half};
}

/// The box around all that `draw` shows.
Bounds Extent(const MeshDraw& draw) {
    const auto& boxes = draw.Shape->BoneBounds();
    std::optional<Bounds> all;
    for (std::size_t i = 0; i < std::min(draw.Bones.size(), boxes.size()); ++i) {
        // Hidden bones, collapsed by `Draw`, would stretch the box to a point where nothing is
        // drawn.
        if (Vec3(draw.Bones[i][0]) == Vec3(0)) continue;
        const Bounds box = Placed(boxes[i], draw.Bones[i]);
        all = all ? Bounds{glm::min(all->Min, box.Min), glm::max(all->Max, box.Max)} : box;
    }
    return all ? *all : Placed(draw.Shape->GetBounds(), draw.Model);
}

}  // namespace

MeshRenderer::MeshRenderer(MeshRef shape, MaterialRef surface) : Shape(std::move(shape)), Surface(std::move(surface)) {
    if (Surface) Pictures().Check(Surface->Picture);
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    if (!camera || !IsLive()) return false;
    View view = camera->MakeView(Screen().Size);
    // At `High`, `Draw` would also list shadow casters that are out of view.
    ViewBuilder builder(view, Detail::Normal);
    Draw(builder);
    return !view.Meshes.empty();
}

void MeshRenderer::Draw(ViewBuilder& view) const {
    if (!Shape || view.Level < MinDetail) return;
    const Pose& pose = GetNode().WorldPose();
    MeshDraw draw{.Shape = Shape,
                  .Surface = Surface ? Surface.get() : &kPlain,
                  .Model = pose.Matrix(Backdrop ? pose.Position : view.Target.Eye),
                  .Tint = Tint,
                  .Paint = Paint,
                  .CastsShadow = CastsShadow && !Backdrop,
                  .Backdrop = Backdrop};
    for (const Handle<Node>& bone : Bones) {
        // Shrunk to a point, a hidden bone's triangles cover nothing.
        const Pose collapsed{pose.Position, kNoRotation, Vec3(0)};
        // A hidden bone gets a matrix too, so that the indices still match each vertex's `Bone`.
        draw.Bones.push_back((bone && bone->IsShown() ? bone->WorldPose() : collapsed).Matrix(view.Target.Eye));
    }

    if (Backdrop) {
        const Bounds box = Placed(Shape->GetBounds(), draw.Model);
        if (!view.Volume.Faces(box.Centre(), box.Size() * 0.5f)) return;
    } else {
        const Bounds extent = Extent(draw);
        // The camera is the origin, so this measures to the box's nearest point, and gives 0 from
        // inside it.
        draw.Distance = glm::length(glm::clamp(Vec3(0), extent.Min, extent.Max));
        draw.InView = view.Volume.Touches(extent.Centre(), extent.Size() * 0.5f);
        const bool shades = view.Level == Detail::High && CastsShadow && draw.Distance < kShadowReach;
        if (draw.Distance > CullDistance || !(draw.InView || shades)) return;
        // The default 60 becomes 30 at low detail. The box above is that of `Shape`, even when
        // `FarShape` is drawn.
        if (FarShape && draw.Distance > FarDistance * (view.Level == Detail::Low ? 0.5f : 1)) draw.Shape = FarShape;
    }
    view.Target.Meshes.push_back(std::move(draw));
}

}  // namespace engine
