/*
 * Turns the touches of each step into hits on colliders and spreads them through one event.
 * Cameras, active groups and both events live in a single record per run, which the static
 * functions share. The groups do not filter the rays here: they are stored and announced, and
 * listeners act on them.
 */
#include "foundation/ui/touch/input_manager.h"

#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {
namespace {

struct TouchRouting {
    std::vector<Handle<Camera>> Cameras;
    std::vector<UiGroups> ActiveGroups{UiGroups::General};
    Event<const std::vector<UiGroups>&> OnGroupsChanged;
    Event<Collider&, const MouseOrTouchEvent&> OnHit;
};

TouchRouting& Routing() { return engine::PerRun<TouchRouting>(); }

MouseOrTouchType TypeOf(engine::TouchPhase phase) {
    using enum engine::TouchPhase;
    if (phase == Began) return MouseOrTouchType::TouchOrMouseDown;
    if (phase == Moved || phase == Stationary) return MouseOrTouchType::TouchingOrHold;
    // Whatever is neither a start nor a touch that goes on counts as an up; `Cancel` never comes
    // from here.
    return MouseOrTouchType::DetouchOrMouseUp;
}

}  // namespace

std::vector<Handle<Camera>>& InputManager::InputCamerasArr() { return Routing().Cameras; }

const std::vector<UiGroups>& InputManager::ActiveUI_Groups() { return Routing().ActiveGroups; }

void InputManager::SetActiveUIGroups(std::vector<UiGroups> groups) {
    // Stored before the event goes out, so a listener that asks for the active groups gets the new
    // ones.
    Routing().ActiveGroups = groups;
    OnUIGroupChangeEvent().Raise(groups);
}

Event<const std::vector<UiGroups>&>& InputManager::OnUIGroupChangeEvent() { return Routing().OnGroupsChanged; }

Event<Collider&, const MouseOrTouchEvent&>& InputManager::OnMouseOrTouchEvent() { return Routing().OnHit; }

void InputManager::Update() {
    const std::vector<engine::Touch>& touches = engine::Input().Touches();
    for (int index = 0; index < std::ssize(touches); ++index) {
        // A copy, since a listener may name other cameras.
        for (const Handle<Camera>& camera : std::vector(InputCamerasArr())) {
            if (!camera) continue;
            const engine::Ray ray = camera->ScreenPointToRay(touches[index].Position);
            for (const engine::RayHit& hit : engine::RaycastAll(ray, engine::kEndless, UI_Layers)) {
                // A collider that two cameras see is announced once for each.
                OnMouseOrTouchEvent().Raise(*hit.Target, {TypeOf(touches[index].Phase), hit.Point, index});
            }
        }
    }
}

}  // namespace game
