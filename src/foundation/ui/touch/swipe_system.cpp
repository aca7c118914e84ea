/*
 * Turns drags on a panel into single swipes to the left or right. `TouchPad` passes a drag on as
 * touches, and `SwipeSystem` follows one finger until it has gone far enough or lifts.
 * `AddSwipePanel` puts both on the panel's node with the drag area, each listening to the one
 * before.
 */
#include "foundation/ui/touch/swipe_system.h"

#include <cmath>

namespace game {

using engine::Pointer;
using engine::TouchPhase;

TouchPad::TouchPad(engine::DragArea& area) {
    area.OnBeginDrag.Subscribe(*this, [this](const Pointer& pointer) {
        // From where it came down, or a flick that is over in one step would have no length.
        OnTouch.Raise(pointer.Finger, {pointer.PressPosition, 0}, TouchPhase::Began);
    });
    area.OnDrag.Subscribe(*this, [this](const Pointer& pointer) {
        OnTouch.Raise(pointer.Finger, {pointer.Position, 0}, TouchPhase::Moved);
    });
    area.OnEndDrag.Subscribe(*this, [this](const Pointer& pointer) {
        OnTouch.Raise(pointer.Finger, {pointer.Position, 0}, TouchPhase::Ended);
    });
}

SwipeSystem::SwipeSystem(Rect& panel, TouchPad& pad, int minimumPixel) : MinimumPixel(minimumPixel), panel_(panel) {
    pad.OnTouch.Subscribe(*this, &SwipeSystem::OnTouch);
}

void SwipeSystem::OnTouch(int finger, Vec3 position, TouchPhase phase) {
    if (phase == TouchPhase::Began && !following_) {
        following_ = true;
        touchNumber_ = finger;
        lastPos_ = position;
    }
    if (!following_ || finger != touchNumber_) return;

    // `lastPos_` is set only at the start, so this is the whole way since the press. Up and down
    // do not count.
    const float travel = position.x - lastPos_.x;
    // A panel 1920 pixels wide with a `MinimumPixel` of 24 needs more than 80.
    const bool swiped = std::abs(travel) > panel_.OnScreen().Size().x / static_cast<float>(MinimumPixel);
    // Settled before the event goes out. After a swipe the rest of the drag is ignored until a new
    // `Began`.
    following_ = !swiped && phase != TouchPhase::Ended;
    if (swiped) OnSwipe.Raise(travel > 0 ? SwipeX::Right : SwipeX::Left);
}

SwipeSystem& AddSwipePanel(Node& parent, const engine::Place& place, int minimumPixel) {
    Node& panel = engine::AddRect(parent, "SwipePanel", place);
    auto& area = panel.Add<engine::DragArea>();
    area.ArrowKeysSwipe = true;
    return panel.Add<SwipeSystem>(panel.Get<Rect>(), panel.Add<TouchPad>(area), minimumPixel);
}

}  // namespace game
