/*
 * Works out where rectangles land on the screen. A `Placement` carries size, transform, opacity,
 * touchability and mask from parent to child, and `Within` makes each step down. `WalkCanvases`
 * sorts the registered canvases back to front and lets `WalkRects` visit their components in
 * drawing order, while `PlacementOf` and `SizeOf` climb from a single node instead. Local
 * coordinates start at the bottom left with y upwards; pixels start at the top left with y
 * downwards.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Canvases announce themselves, so that no walk has to search the world for them.
struct KnownCanvases {
    // Handles of destroyed canvases stay until the next registration, so whoever reads this has to
    // test each one.
    std::vector<Handle<Canvas>> All;
};

/// What a canvas starts from: the whole screen, faded and locked as the rectangles above it are.
Placement ScreenUnder(const Node* parent, Vec2 pixels) {
    Placement screen = SheetPlacement(pixels, CanvasScaleFor(pixels));
    // Takes only opacity and touchability from the ancestors; their position and size do not
    // affect a canvas.
    for (; parent; parent = parent->Parent()) {
        if (const Rect* rect = parent->Find<Rect>()) {
            screen.Opacity *= rect->Opacity;
            screen.Touchable = screen.Touchable && rect->Touchable;
        }
    }
    return screen;
}

bool IsActiveUnder(const Node& node, const Node& root) {
    for (const Node* at = &node; at && at->IsActive(); at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

/// The sibling indices from the top of the tree down to `node`; these compare in tree order.
std::vector<std::ptrdiff_t> TreePath(const Node& node) {
    if (!node.Parent()) return {};
    std::vector<std::ptrdiff_t> path = TreePath(*node.Parent());
    const auto& siblings = node.Parent()->Children();
    // The first child's third child has the path {0, 2}, which sorts after its parent's {0} and
    // before {1}.
    path.push_back(std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) - siblings.begin());
    return path;
}

std::vector<const Canvas*> CanvasesBackToFront(const Node& root) {
    std::vector<const Canvas*> canvases;
    for (const Handle<Canvas>& known : PerRun<KnownCanvases>().All) {
        const Canvas* canvas = known.Get();
        if (canvas && canvas->IsEnabled() && IsActiveUnder(canvas->GetNode(), root)) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        // A higher `Order` comes later and so on top; equal ones fall back on the order in the
        // tree.
        return a->Order != b->Order ? a->Order < b->Order : TreePath(a->GetNode()) < TreePath(b->GetNode());
    });
    return canvases;
}

}  // namespace

Placement Placement::Within(const Rect& rect) const {
    const Pose& pose = rect.GetNode().LocalPose();
    // `Size` adds to the span between the anchors. In a parent of 400x300, anchors (0, 0) and (1,
    // 0), size (-20, 50), pivot (0.5, 0) and no offset give a span of (400, 0), a pivot at (200,
    // 0), a size of 380x50 and a corner at (10, 0).
    const Vec2 span = (rect.AnchorMax - rect.AnchorMin) * Size;
    const Vec2 pivot = rect.AnchorMin * Size + span * rect.Pivot + Vec2(pose.Position);
    const Vec2 right = Vec2(pose.Rotation * kRight) * pose.Scale.x;
    const Vec2 up = Vec2(pose.Rotation * kUp) * pose.Scale.y;

    Placement child = *this;
    child.Size = glm::max(span + rect.Size, Vec2(0));
    const Vec2 corner = pivot - right * (rect.Pivot.x * child.Size.x) - up * (rect.Pivot.y * child.Size.y);
    // The columns are the child's right axis, its up axis and its bottom left corner, all in
    // pixels.
    child.ToScreen = {ToScreen * Vec3(right, 0), ToScreen * Vec3(up, 0), ToScreen * Vec3(corner, 1)};
    child.Opacity *= Clamp01(rect.Opacity);
    child.Touchable = Touchable && rect.Touchable;
    return child;
}

ScreenRect Placement::OnScreen() const {
    const Vec2 centre = ToScreen * Vec3(Size * 0.5f, 1);
    // Half the upright box around the rectangle, which may be turned: 100x40 turned by 90 degrees
    // gives 40x100.
    const Vec2 half = (glm::abs(ToScreen[0]) * Size.x + glm::abs(ToScreen[1]) * Size.y) * 0.5f;
    return {centre - half, centre + half};
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
    const glm::mat2 axes(ToScreen[0], ToScreen[1]);
    // A rectangle scaled to nothing has no inverse; the far-off point makes `Contains` fail.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return Vec2(-1e9f);
    return glm::inverse(axes) * (pixel - ToScreen[2]);
}

bool Placement::Contains(Vec2 pixel, float slack) const {
    // `slack` widens the rectangle but not the mask.
    if (Mask && !Mask->Contains(pixel)) return false;
    const Vec2 local = ToLocal(pixel);
    return local.x >= -slack && local.y >= -slack && local.x <= Size.x + slack && local.y <= Size.y + slack;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

Placement SheetPlacement(Vec2 pixels, float scale) {
    // Flips y: for 1280x720 pixels at scale 2 the size is 640x360, (0, 0) lands on pixel (0, 720)
    // and (640, 360) on (1280, 0).
    return {.Size = pixels / scale, .ToScreen = {Vec2(scale, 0), Vec2(0, -scale), Vec2(0, pixels.y)}};
}

Placement PlacementOf(const Node& node) {
    const bool top = !node.Parent() || node.Find<Canvas>();
    // This climb ignores masks, so the result has none; the walks are what fill in `Mask`.
    const Placement parent = top ? ScreenUnder(node.Parent(), Screen().Size) : PlacementOf(*node.Parent());
    const Rect* rect = node.Find<Rect>();
    return rect ? parent.Within(*rect) : parent;
}

Vec2 SizeOf(const Node& node) {
    // A rectangle pinned to one point of its parent has its own size, whatever the parent's; interface code asks for
    // sizes in every step, so this spares the climb to the canvas for most of them.
    const Rect* rect = node.Find<Rect>();
    if (rect && rect->AnchorMin == rect->AnchorMax) return glm::max(rect->Size, Vec2(0));
    const bool top = !node.Parent() || node.Find<Canvas>();
    const Vec2 parent = top ? CanvasSize() : SizeOf(*node.Parent());
    // The same sum as in `Placement::Within`; the two have to agree.
    return rect ? glm::max((rect->AnchorMax - rect->AnchorMin) * parent + rect->Size, Vec2(0)) : parent;
}

void RegisterCanvas(Canvas& canvas) {
    auto& all = PerRun<KnownCanvases>().All;
    std::erase_if(all, [](const Handle<Canvas>& known) { return !known; });
    all.emplace_back(canvas);
}

void WalkRects(const Node& root, const Placement& parent, const PlacedVisitor& visit) {
    const Rect* rect = root.Find<Rect>();
    Placement placement = rect ? parent.Within(*rect) : parent;
    // Skips the whole subtree, so what has faded out entirely takes no touches either.
    if (placement.Opacity <= 0) return;

    for (const auto& component : root.Components()) {
        if (component.get() != rect && component->IsEnabled()) visit(*component, placement);
    }
    // Comes after the visits above, so a mask cuts the children but not the node's own graphics. A
    // turned rectangle masks with its upright box.
    if (rect && rect->Masks) {
        const ScreenRect own = placement.OnScreen();
        const ScreenRect outer = placement.Mask.value_or(own);
        const Vec2 min = glm::max(own.Min, outer.Min);
        // Masks that do not meet give an empty one and not an inverted one: 0 to 100 inside 150 to
        // 200 becomes 150 to 150.
        placement.Mask = ScreenRect{min, glm::max(min, glm::min(own.Max, outer.Max))};
    }
    for (const auto& child : root.Children()) {
        // A nested canvas is left out because `WalkCanvases` visits it in its own turn.
        if (child->IsActive() && !child->Find<Canvas>()) WalkRects(*child, placement, visit);
    }
}

void WalkCanvases(const Node& root, Vec2 pixels, const PlacedVisitor& visit) {
    for (const Canvas* canvas : CanvasesBackToFront(root)) {
        const Node& node = canvas->GetNode();
        WalkRects(node, ScreenUnder(node.Parent(), pixels), visit);
    }
}

float CanvasScaleFor(Vec2 pixels) {
    // At least one pixel, since `SheetPlacement` divides by the scale. The smaller ratio lets the
    // whole canvas fit: twice its width and three times its height give 2, with height to spare.
    const Vec2 ratio = glm::max(pixels, Vec2(1)) / kCanvasSize;
    return std::min(ratio.x, ratio.y);
}

}  // namespace engine
