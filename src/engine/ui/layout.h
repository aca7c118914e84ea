// Inside the interface: where rectangles come to lie, and the walk over all that is drawn.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/rect.h"

namespace engine {

/// A rectangle with all that it inherits worked out.
struct Placement {
    Vec2 Size{0};
    glm::mat3x2 ToScreen{1};
    std::optional<ScreenRect> Mask;
    float Opacity = 1;
    bool Touchable = true;

    /// The placement of a child.
    Placement Within(const Rect& rect) const;

    ScreenRect OnScreen() const;
    /// A pixel in the rectangle's own space; far outside it when the rectangle is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const;
    /// Whether a pixel is in the rectangle, widened by `slack` canvas units, and not masked away.
    bool Contains(Vec2 pixel, float slack = 0) const;
};

bool Overlap(const ScreenRect& a, const ScreenRect& b);

/// A sheet of `pixels`, with `scale` pixels to a canvas unit.
Placement SheetPlacement(Vec2 pixels, float scale);
/// The placement of a node on the present screen.
Placement PlacementOf(const Node& node);
/// `PlacementOf(node).Size`, for less: it climbs only as far as the anchors spread the parent's size.
Vec2 SizeOf(const Node& node);

/// Makes a canvas known to `WalkCanvases`, for as long as it lives.
void RegisterCanvas(Canvas& canvas);

using PlacedVisitor = std::function<void(Component&, const Placement&)>;

/// Visits the enabled components of the active, not wholly clear rectangles from `root` down, back to front, leaving
/// out what lies under further canvases. Nothing need be awake.
void WalkRects(const Node& root, const Placement& parent, const PlacedVisitor& visit);
/// The same for every canvas under `root`, on a screen of `pixels`.
void WalkCanvases(const Node& root, Vec2 pixels, const PlacedVisitor& visit);

/// The pixels to a canvas unit on a screen of `pixels`.
float CanvasScaleFor(Vec2 pixels);

}  // namespace engine
