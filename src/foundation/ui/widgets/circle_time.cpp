/*
 * Drains the ring as time passes: Update adds each frame's delta to the elapsed time and, one
 * update after that reaches the duration, stops and raises the event.
 */
#include "foundation/ui/widgets/circle_time.h"

namespace game {

void CircleTime::Init(float seconds) {
    ring_.SetFill(1);
    duration_ = seconds;
    elapsed_ = 0;
    running_ = true;
    Dead = false;
}

void CircleTime::Update() {
    if (!running_) return;
    // A duration of 0 goes straight to the end, so the division below never meets it.
    if (elapsed_ < duration_) {
        if (!Dead) elapsed_ += Time().Delta();
        ring_.SetFill((duration_ - elapsed_) / duration_);
    } else {
        // Cleared before the event, so that a handler may call Init again.
        running_ = false;
        OnEndTime.Raise(true);
    }
}

CircleTime& AddCountDownRing(Node& parent, std::string name, const Place& place, Color color, float width) {
    Image& ring = theme::AddRing(parent, std::move(name), place, color, width);
    return ring.GetNode().Parent()->Add<CircleTime>(ring);
}

}  // namespace game
