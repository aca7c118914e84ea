// The interface is a tree of anchored rectangles under a `Canvas`.
//
// Canvas units have +x right and +y up. The canvas is scaled until 1280×720 just fits the screen and then covers all of
// it: at 4:3 it is 1280×960, at 21:9 it is 1680×720. Later siblings lie over earlier ones.
#pragma once

#include <glm/mat3x2.hpp>
#include <string>

#include "engine/scene/node.h"

namespace engine {

inline constexpr Vec2 kCanvasSize{1280, 720};

/// Points of a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent. The anchors span a part of the parent; `Size` is added to that span, and the
/// pivot lies `Position` away from the same point of the span.
struct Place {
    Vec2 AnchorMin = anchor::kCentre;
    Vec2 AnchorMax = anchor::kCentre;
    Vec2 Pivot = anchor::kCentre;
    Vec2 Position{0};
    Vec2 Size{0};
};

/// A rectangle whose centre lies `position` from the parent's centre.
Place At(Vec2 position, Vec2 size);
/// A rectangle whose centre lies `position` from a point of the parent.
Place At(Vec2 anchor, Vec2 position, Vec2 size);
/// A rectangle inside a corner or side of the parent, `margin` away from it: `Inside(anchor::kTopRight, {20, 20},
/// size)`. Along an axis on which the anchor is centred, the margin is a plain offset. The pivot is the rectangle's
/// centre.
Place Inside(Vec2 anchor, Vec2 margin, Vec2 size);
/// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);
/// The parent's whole width, along its top or bottom.
Place TopBand(float height, float fromTop = 0, float sideMargin = 0);
Place BottomBand(float height, float fromBottom = 0, float sideMargin = 0);

/// Makes its node a rectangle of the interface. The node's local x and y are the place's `Position`; its scale and its
/// turn about z act around the pivot. So clips move pages as they move models. A node without one passes its parent's
/// rectangle on.
class Rect : public Component {
public:
    explicit Rect(const Place& place = Fill());

    void SetPlace(const Place& place);
    Vec2 Position() const { return GetNode().LocalPosition(); }
    void SetPosition(Vec2 position) { GetNode().SetLocalPosition({position, 0}); }

    Vec2 AnchorMin{0};
    Vec2 AnchorMax{0};
    Vec2 Pivot{0};
    Vec2 Size{0};

    float Opacity = 1;      ///< Of all below it too. At 0 nothing there is drawn or touched.
    bool Touchable = true;  ///< When false, fingers pass through it and all below it.
    bool Masks = false;     ///< What lies below it is drawn and touched only inside it.

    /// Width and height in canvas units, anchors included.
    Vec2 ActualSize() const;
    /// From the rectangle's own space, (0, 0) at its bottom left, to pixels from the screen's top left.
    glm::mat3x2 ToScreen() const;
    ScreenRect OnScreen() const;
    /// A screen pixel in canvas units from the rectangle's centre: what `At` takes to put a child there.
    Vec2 FromScreen(Vec2 pixel) const;
};

/// A new child with a `Rect`.
Node& AddRect(Node& parent, std::string name, const Place& place = Fill());

/// The root of an interface tree. It covers the screen wherever its node hangs, also below another canvas, and lies
/// over canvases of a lower order (of the same order: over earlier ones in the tree).
class Canvas : public Component {
public:
    explicit Canvas(int order = 0);

    int Order;
};

/// A new child with a `Canvas` and a `Rect`.
Node& AddCanvas(Node& parent, std::string name, int order = 0);

/// The size of every canvas on the present screen, and the pixels to one of its units.
Vec2 CanvasSize();
float CanvasScale();

}  // namespace engine
