// The interface as flat draws.
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Holds `frame` by reference, so the visitor must not outlive it.
PlacedVisitor DrawInto(Frame& frame) {
    return [&frame](Component& component, const Placement& at) {
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        // Passes over what is not a graphic and graphics wholly outside their mask; without a
        // mask, a graphic is drawn wherever it lies.
        if (!graphic || (at.Mask && !Overlap(*at.Mask, at.OnScreen()))) return;
        graphic->Draw({.ToScreen = at.ToScreen, .Mask = at.Mask, .Opacity = at.Opacity, .Size = at.Size}, frame.Flats);
    };
}

}  // namespace

void ComposeCanvases(const Node& root, Frame& frame) { WalkCanvases(root, frame.Size, DrawInto(frame)); }

void ComposeSheet(const Node& root, Frame& frame) { WalkRects(root, SheetPlacement(frame.Size, 1), DrawInto(frame)); }

}  // namespace engine
