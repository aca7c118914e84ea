/*
 * Plays the hints: a hand whose routine taps or drags in an endless loop, an arrow steered by two
 * opposite animator flags, and a drawer that toggles. Asking again for a hand that is already
 * showing changes nothing, so its motion does not start over.
 */
#include "minigames/flat_tire/hints.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"

namespace game {

void TutFinger::Active(State kind, Vec2 first, Vec2 second) {
    if (GetNode().IsActive()) return;
    GetNode().SetActive(true);
    GetNode().SetLocalPosition({first, 0});
    SetDown(false);
    StartRoutine(kind == State::OnePos ? Tap() : Drag(first, second));
}

void TutFinger::SetDown(bool down) { hand_.SetPicture(down ? "flat_tire/finger_down" : "flat_tire/finger_up"); }

Routine TutFinger::Tap() {
    for (bool down = true;; down = !down) {
        co_await Seconds(0.5f);
        SetDown(down);
    }
}

Routine TutFinger::Drag(Vec2 from, Vec2 to) {
    // Time grows with distance, which keeps the speed the same for any drag: 250 units at 0.004
    // take 1 second.
    const float seconds = LerpTime * glm::distance(from, to);
    co_await Seconds(1);
    while (true) {
        GetNode().SetLocalPosition({from, 0});
        co_await Seconds(0.25f);
        SetDown(true);
        for (float elapsed = 0; elapsed < seconds;) {
            co_await engine::NextStep();
            elapsed += Time().Delta();
            GetNode().SetLocalPosition({engine::Lerp(from, to, elapsed / seconds), 0});
        }
        SetDown(false);
        co_await Seconds(0.5f);
    }
}

void JackHint::Active(bool right) {
    GetNode().SetActive(true);
    animator_.SetBool("Right", right);
    animator_.SetBool("Left", !right);
}

void FlatTyreBox::OpenBox() {
    boxOpen_ = !boxOpen_;
    drawer_.SetBool("Show", boxOpen_);
}

}  // namespace game
