#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Base of all that the player handles. A press takes it when nothing else is in hand; that finger then holds it until
/// it lifts, or the tool itself ends the touch.
///
/// Touches land on an upright sheet at the node. Of sheets that overlap, the one with the greater `depth` is taken.
class HandTool : public Component {
protected:
    /// The sheet is `reach` across and lies `depth` towards the player.
    HandTool(float reach, float depth);

    bool IsHeld() const { return index_ >= 0; }
    /// As if the finger had lifted.
    void LetGo();
    /// Lets go without `Released`.
    void EndTouch();
    void SetReach(float reach);
    /// Moves the node to the touch's y and z, at a fixed x and no lower than `lowest`.
    void FollowFinger(Vec3 touch, float x, float lowest = 0);
    /// The direction from `centre` to the touch, in degrees that grow clockwise as the player sees it.
    static float AngleOf(Vec3 touch, const Node& centre);
    /// From `last` to `now`, which then becomes `last`. 0 across the wrap-around.
    static float TurnStep(float& last, float now);

private:
    /// Says whether it takes the touch.
    virtual bool Pressed(Vec3 touch) = 0;
    virtual void Held(Vec3 touch) = 0;
    virtual void Released() = 0;

    void OnDisable() override { EndTouch(); }

    Collider& sheet_;
    float reach_;
    int index_ = -1;
};

}  // namespace game
