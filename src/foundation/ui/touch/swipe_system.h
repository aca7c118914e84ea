// Left and right swipes on an invisible panel of the screen. Positions are pixels.
#pragma once

#include "engine/ui/controls.h"
#include "foundation/vocabulary.h"

namespace game {

enum class SwipeX { Right, Left };

/// Tells the drags on a panel as touches.
class TouchPad : public Component {
public:
    explicit TouchPad(engine::DragArea& area);

    /// The finger, where it is, and `Began` (where it came down), `Moved` or `Ended`.
    Event<int, Vec3, engine::TouchPhase> OnTouch;
};

/// Makes at most one swipe of each drag. While one finger is followed, others are ignored.
class SwipeSystem : public Component {
public:
    SwipeSystem(Rect& panel, TouchPad& pad, int minimumPixel);

    int MinimumPixel;  ///< A swipe is longer than the panel's width divided by this.
    Event<SwipeX> OnSwipe;

private:
    void OnTouch(int finger, Vec3 position, engine::TouchPhase phase);

    Rect& panel_;
    bool following_ = false;
    int touchNumber_ = 0;
    Vec3 lastPos_{0};
};

/// A panel that fingers and the keys ← and → swipe. Add it before the buttons that lie over it, and not as their
/// parent.
SwipeSystem& AddSwipePanel(Node& parent, const engine::Place& place = engine::Fill(), int minimumPixel = 24);

}  // namespace game
