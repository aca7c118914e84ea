/*
 * Hides and shows the bike by turns while `IsOn` holds, and tells its listeners when that begins
 * and ends.
 */
#include "match/bike/ghost_blink.h"

#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "match/bike/bike_rig.h"

namespace game {
namespace {

constexpr int kToggles = 20;
constexpr float kSecondsPerToggle = 0.2f;

}  // namespace

void GhostBlink::Begin() {
    StopRoutines();
    // Shows what an interrupted run may have left hidden, before its list is thrown away.
    Draw(true);
    // Gathered now, so that a passenger on the pillion blinks too.
    const Node& model = rig_.Model.GetNode();
    renderers_.clear();
    for (MeshRenderer* mesh : model.FindAll<MeshRenderer>()) renderers_.emplace_back(mesh);
    for (engine::BlobShadow* shadow : model.FindAll<engine::BlobShadow>()) renderers_.emplace_back(shadow);
    StartRoutine(Blink());
}

Routine GhostBlink::Blink() {
    on_ = true;
    OnChanged.Raise();
    // Odd toggles hide and even ones show, so the twentieth, after 4 seconds, leaves the bike
    // visible.
    for (int toggle = 1; toggle <= kToggles; ++toggle) {
        co_await Seconds(kSecondsPerToggle);
        Draw(toggle % 2 == 0);
    }
    on_ = false;
    OnChanged.Raise();
}

void GhostBlink::Draw(bool drawn) const {
    for (const Handle<Component>& renderer : renderers_) {
        // Something gathered at the start may be gone before the blinking ends.
        if (renderer) renderer->SetEnabled(drawn);
    }
    rig_.BackLights.SwitchOff(drawn);
}

}  // namespace game
