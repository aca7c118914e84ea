/*
 * Passes the hits on one collider on as down, hold, up and cancel events. `ApplyGroups` switches
 * the collider and the subscription to hits together. `OnHit` remembers a touch that has not
 * ended, and `LateUpdate` cancels it when a step goes by without a hit.
 */
#include "foundation/ui/touch/ui_object.h"

#include "engine/physics/physics.h"

namespace game {

UiObject::UiObject(Collider& collider, UiGroups group) : MyUI_Group(group), collider_(collider) {
    collider_.SetEnabled(false);
}

void UiObject::OnEnable() {
    InputManager::OnUIGroupChangeEvent().Subscribe(*this, &UiObject::ApplyGroups);
    // The event tells only of later changes, so the present groups are applied by hand.
    ApplyGroups(InputManager::ActiveUI_Groups());
}

void UiObject::OnDisable() {
    InputManager::OnUIGroupChangeEvent().Unsubscribe(*this);
    ApplyGroups({});
    // Dropped without a cancel: disabling ends a touch silently.
    unfinished_.reset();
}

void UiObject::LateUpdate() {
    if (!unfinished_ || lastHitStep_ == Time().StepCount()) return;
    MouseOrTouchEvent cancel = *unfinished_;
    cancel.type = MouseOrTouchType::Cancel;
    // Cleared before the listeners run; `cancel` is a copy and outlasts this.
    unfinished_.reset();
    Announce(cancel);
}

void UiObject::ApplyGroups(const std::vector<UiGroups>& groups) {
    collider_.SetEnabled(false);
    // Starting from nothing keeps a group that stays active from being subscribed again on each
    // change.
    InputManager::OnMouseOrTouchEvent().Unsubscribe(*this);
    for (const UiGroups group : groups) {
        if (group != MyUI_Group) continue;
        collider_.SetEnabled(true);
        InputManager::OnMouseOrTouchEvent().Subscribe(*this, &UiObject::OnHit);
    }
}

void UiObject::OnHit(Collider& collider, const MouseOrTouchEvent& hit) {
    // The event carries the hits on all targets, so each picks out its own.
    if (&collider != &collider_) return;
    lastHitStep_ = Time().StepCount();
    unfinished_ = hit;
    if (hit.type == MouseOrTouchType::DetouchOrMouseUp) unfinished_.reset();
    Announce(hit);
}

void UiObject::Announce(const MouseOrTouchEvent& event) {
    const auto raise = [&event](const Event<Vec3, int>& kind) { kind.Raise(event.pos, event.mouseOrTouchIndex); };
    switch (event.type) {
        case MouseOrTouchType::TouchOrMouseDown: raise(OnTouchOrMouseDownEvent); break;
        case MouseOrTouchType::TouchingOrHold: raise(OnTouchingOrHoldEvent); break;
        case MouseOrTouchType::DetouchOrMouseUp: raise(OnDetouchOrMouseUpEvent); break;
        case MouseOrTouchType::Cancel: raise(OnCancelEvent); break;
        case MouseOrTouchType::None: break;
    }
    OnTouchOrMouseEvent.Raise(event);
}

}  // namespace game
