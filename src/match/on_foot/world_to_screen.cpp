/*
 * Points at a followed node that the camera cannot see. Each late update hides the marker or sets
 * it at the nearer side edge and turns its pointer outward.
 */
#include "match/on_foot/world_to_screen.h"

#include "engine/render/camera.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/theme.h"

namespace game {

void WorldToScreen::LateUpdate() {
    const bool needed = target_ && !camera_.CanSee(target_->Position(), 0);
    marker_.GetNode().SetActive(needed);
    if (!needed) return;

    const Vec2 canvas = engine::CanvasSize();
    // Camera space still tells left from right for a target behind the camera.
    const float side = camera_.GetNode().ToLocal(target_->Position()).x < 0 ? -1 : 1;
    // Its height is kept clear of the controls below and the coin board above.
    const float y = MathHelper::WorldPointToScreenPoint(target_->Position(), canvas, &camera_).y;
    // On a canvas 1920 wide, the 200 wide marker is centred at 860 or -860, flush with the edge.
    marker_.SetPosition({side * (canvas.x - marker_.Size.x) / 2, std::clamp(y, -canvas.y / 10, canvas.y / 10)});
    // Right gives 0 degrees, left gives 180.
    pointer_.SetLocalEuler({0, 0, 90 - side * 90});
}

WorldToScreen& BuildParcelArrow(Node& canvas, const Camera& camera) {
    Node& marker = AddRect(canvas, "ParcelArrow", At({0, 0}, {200, 200}));
    Node& pointer = AddPicture(marker, "Pointer", Fill(16), "hud/pointer").GetNode();
    engine::AddPulse(pointer, 1.1f, 0.7f);
    AddPicture(marker, "Parcel", At({0, 0}, {64, 64}), "hud/box");
    marker.SetActive(false);
    return canvas.Add<WorldToScreen>(camera, marker.Get<Rect>(), pointer);
}

}  // namespace game
