/*
 * Works out anchors, position and size for the common ways to lay a rectangle in its parent, and
 * stores them on a node: the position in the node's own transform, the rest in `Rect`'s fields.
 * Questions about the finished rectangle are passed to the layout, which answers from the node at
 * each call, so nothing is cached here.
 */
#include "engine/ui/rect.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"

namespace engine {

Place At(Vec2 position, Vec2 size) { return At(anchor::kCentre, position, size); }

Place At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.AnchorMin = anchor, .AnchorMax = anchor, .Position = position, .Size = size};
}

Place Inside(Vec2 anchor, Vec2 margin, Vec2 size) {
    Vec2 position = margin;
    for (const int axis : {0, 1}) {
        // Points from the anchor towards the parent's middle. With anchor 1, margin 20 and size
        // 100 the centre lies at -(20 + 50) = -70, so the outer edge stays 20 inside. At anchor
        // 0.5 the sign is 0.
        const float inwards = glm::sign(0.5f - anchor[axis]);
        if (inwards != 0) position[axis] = inwards * (margin[axis] + size[axis] / 2);
    }
    return At(anchor, position, size);
}

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

// Left 10 and right 30 in a parent 1280 wide give a position of -10 and a size of -40: 1240 wide,
// from 10 to 1250.
Place Fill(float left, float top, float right, float bottom) {
    return {.AnchorMin = anchor::kBottomLeft,
            .AnchorMax = anchor::kTopRight,
            .Position = Vec2(left - right, bottom - top) * 0.5f,
            .Size = -Vec2(left + right, top + bottom)};
}

Place TopBand(float height, float fromTop, float sideMargin) {
    return {.AnchorMin = anchor::kTopLeft,
            .AnchorMax = anchor::kTopRight,
            .Position = {0, -fromTop - height / 2},
            .Size = {-2 * sideMargin, height}};
}

Place BottomBand(float height, float fromBottom, float sideMargin) {
    return {.AnchorMin = anchor::kBottomLeft,
            .AnchorMax = anchor::kBottomRight,
            .Position = {0, fromBottom + height / 2},
            .Size = {-2 * sideMargin, height}};
}

Rect::Rect(const Place& place) { SetPlace(place); }

void Rect::SetPlace(const Place& place) {
    AnchorMin = place.AnchorMin;
    AnchorMax = place.AnchorMax;
    Pivot = place.Pivot;
    Size = place.Size;
    // This writes to the node, which must therefore be reachable already while the constructor
    // runs.
    SetPosition(place.Position);
}

Vec2 Rect::ActualSize() const { return SizeOf(GetNode()); }

glm::mat3x2 Rect::ToScreen() const { return PlacementOf(GetNode()).ToScreen; }

ScreenRect Rect::OnScreen() const { return PlacementOf(GetNode()).OnScreen(); }

Vec2 Rect::FromScreen(Vec2 pixel) const {
    const Placement placement = PlacementOf(GetNode());
    // Local space starts at the bottom left; half the size moves the origin to the centre.
    return placement.ToLocal(pixel) - placement.Size * 0.5f;
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Rect>(place);
    return node;
}

Canvas::Canvas(int order) : Order(order) { RegisterCanvas(*this); }

Node& AddCanvas(Node& parent, std::string name, int order) {
    Node& node = AddRect(parent, std::move(name));
    node.Add<Canvas>(order);
    return node;
}

Vec2 CanvasSize() { return Vec2(Screen().Size) / CanvasScale(); }

float CanvasScale() { return CanvasScaleFor(Screen().Size); }

}  // namespace engine
