/*
 * Walks a node tree once for its cameras and drawables, then lets the drawables add themselves to
 * one view per camera. Positions given to a view are relative to its eye but keep the world's
 * axes, and the frustum planes are built for that same space. The builder drops quads outside the
 * planes and groups loose triangles by material.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"

namespace engine {
namespace {

struct Cast {
    std::vector<const Camera*> Cameras;
    std::vector<const Drawable*> Drawables;
};

// An inactive node ends the walk there, so nothing beneath it is drawn or used as a camera.
void Gather(const Node& node, Cast& cast) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
            cast.Drawables.push_back(drawable);
        } else if (typeid(*component) == typeid(Camera)) {
            // The exact type was compared, so the static cast holds; a class derived from Camera
            // would not get here.
            cast.Cameras.push_back(static_cast<const Camera*>(component.get()));
        }
    }
    for (const auto& child : node.Children()) Gather(*child, cast);
}

}  // namespace

Frustum::Frustum(const View& view) {
    // GLM stores columns, so the matrix is transposed to make its rows available by index.
    const Mat4 rows = glm::transpose(view.Projection * view.Rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z. Each half becomes a plane
        // whose inner side is not negative: w + x >= 0 and w - x >= 0.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

namespace {

// The second term is how far the box reaches towards the plane's inner side. A box fails only when
// it is wholly behind one plane, so one outside near a corner can still pass. Only the sign
// matters, so the planes need no normalizing.
bool AllAhead(std::span<const Vec4> planes, Vec3 centre, Vec3 halfSize) {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(plane)), halfSize) >= 0;
    });
}

}  // namespace

bool Frustum::Touches(Vec3 centre, Vec3 halfSize) const { return AllAhead(planes_, centre, halfSize); }

bool Frustum::Faces(Vec3 centre, Vec3 halfSize) const {
    return AllAhead(std::span(planes_).first(4), centre, halfSize);  // The last two are the near and far planes.
}

// The view's rotation turns world axes into camera axes, so the first two columns of its transpose
// are the camera's right and up in the world.
ViewBuilder::ViewBuilder(View& view, Detail level)
    : Target(view),
      Level(level),
      Volume(view),
      CameraRight(glm::transpose(view.Rotation)[0]),
      CameraUp(glm::transpose(view.Rotation)[1]) {}

std::vector<Vertex>& ViewBuilder::Loose(const Material& surface) {
    auto& batches = Target.Loose;
    const auto found = std::ranges::find(batches, surface, &LooseDraw::Surface);
    if (found != batches.end()) return found->Vertices;
    // What lies on the ground goes under whatever floats above it.
    return batches.insert(surface.Decal ? batches.begin() : batches.end(), LooseDraw{surface})->Vertices;
}

void ViewBuilder::AddQuad(const Material& surface, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    // The two absolute half-sides add up to the half-size of an upright box around the turned
    // rectangle.
    if (color.A <= 0 || !Volume.Touches(centre, glm::abs(right) + glm::abs(up))) return;
    std::vector<Vertex>& vertices = Loose(surface);
    // Two triangles, starting at the top left: uv y runs down the picture while `up` points up,
    // hence the opposite signs.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vertex corner{.Position = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .Uv = uv};
        corner.SetColor(color);
        vertices.push_back(corner);
    }
}

void ComposeViews(const Node& root, Frame& frame) {
    Cast cast;
    Gather(root, cast);
    // Stable, so cameras of equal order keep the order in which the tree holds them.
    std::ranges::stable_sort(cast.Cameras, {}, &Camera::Order);
    for (const Camera* camera : cast.Cameras) {
        ViewBuilder builder(frame.Views.emplace_back(camera->MakeView(frame.Size)), frame.Level);
        for (const Drawable* drawable : cast.Drawables) {
            if (camera->Sees & MaskOf(drawable->GetNode().Layer)) drawable->Draw(builder);
        }
    }
}

}  // namespace engine
