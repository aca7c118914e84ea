#pragma once

#include <optional>

#include "engine/render/frame.h"
#include "engine/scene/node.h"

namespace engine {

/// Looks along its node's +z. Every shown and enabled camera is drawn, in rising `Order`, under the interface.
class Camera : public Component {
public:
    /// The drawn camera of the lowest order, or null. It is also where sounds are heard from.
    static Camera* Main();

    float FieldOfView =
        55;  ///< Vertical, in degrees. A view narrower than `NarrowestAspect` sees more above and below.
    float NarrowestAspect = 0;
    float OrthographicSize = 0;  ///< Above 0: no perspective, and this is half the view's height in units.
    float Near = 0.3f;
    float Far = 250;
    int Order = 0;
    LayerMask Sees = kAllLayers;
    Vec4 Viewport{0, 0, 1, 1};  ///< x, y, width and height as shares of the screen, from the top left.
    std::optional<Color> Background = Rgb(0xF3E6CF);  ///< None for a cut-out portrait, or a view over another.
    Atmosphere Air;

    /// Screen points are pixels from the top left.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The pixel in x and y; in z the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point `distance` ahead of the camera that is seen at `pixel`.
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    /// Whether any of the ball around `centre` is in view.
    bool CanSee(Vec3 centre, float radius) const;

    /// An empty view through this camera onto a target of that size.
    View MakeView(IVec2 targetSize) const;

private:
    void Awake() override;

    Mat4 Projection(IVec2 targetSize) const;
};

}  // namespace engine
