#pragma once

#include <cstdint>
#include <optional>

#include "foundation/ui/touch/input_manager.h"

namespace game {

/// A touch target of the 3D scene. It keeps its collider on only while it is enabled and its group is active.
///
/// The first step without a hit after a down or a hold brings one cancel: the finger slid off, or the group went
/// inactive. None follows an up.
class UiObject : public Component {
public:
    explicit UiObject(Collider& collider, UiGroups group = UiGroups::General);

    UiGroups MyUI_Group;

    /// Each with the point that was hit and the touch's index.
    Event<Vec3, int> OnTouchOrMouseDownEvent;
    Event<Vec3, int> OnTouchingOrHoldEvent;
    Event<Vec3, int> OnDetouchOrMouseUpEvent;
    Event<Vec3, int> OnCancelEvent;
    /// After each of those.
    Event<const MouseOrTouchEvent&> OnTouchOrMouseEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ApplyGroups(const std::vector<UiGroups>& groups);
    void OnHit(Collider& collider, const MouseOrTouchEvent& hit);
    void Announce(const MouseOrTouchEvent& event);

    Collider& collider_;
    std::optional<MouseOrTouchEvent> unfinished_;  ///< The last hit, unless that was an up.
    std::int64_t lastHitStep_ = 0;
};

}  // namespace game
