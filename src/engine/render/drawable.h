#pragma once

#include <array>

#include "engine/render/frame.h"
#include "engine/scene/node.h"

namespace engine {

/// The six planes around what a view shows, in the view's space.
class Frustum {
public:
    explicit Frustum(const View& view);
    bool Touches(Vec3 centre, Vec3 halfSize) const;
    /// Whether the box lies in the view's directions, however near or far it is.
    bool Faces(Vec3 centre, Vec3 halfSize) const;

private:
    std::array<Vec4, 6> planes_;
};

/// What a drawable adds itself to.
class ViewBuilder {
public:
    ViewBuilder(View& view, Detail level);

    View& Target;
    const Detail Level;
    const Frustum Volume;
    const Vec3 CameraRight;
    const Vec3 CameraUp;

    /// A place of the world in the view's space.
    Vec3 Relative(DVec3 place) const { return place - Target.Eye; }
    /// The loose triangles of this surface, to append to.
    std::vector<Vertex>& Loose(const Material& surface);
    /// Appends a rectangle of the whole picture around `centre`; `right` and `up` reach to its sides.
    void AddQuad(const Material& surface, Vec3 centre, Vec3 right, Vec3 up, Color color);
};

/// A component that cameras see, while it is shown and enabled.
class Drawable : public Component {
public:
    virtual void Draw(ViewBuilder& view) const = 0;
};

/// Adds to `frame` a view for each camera under `root`, of the drawables under `root`.
void ComposeViews(const Node& root, Frame& frame);

}  // namespace engine
