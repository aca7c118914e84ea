#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// A ring that empties as a count-down runs. It follows game time, so a pause holds it.
class CircleTime : public Component {
public:
    explicit CircleTime(Image& ring) : ring_(ring) {}

    /// Fills the ring; `OnEndTime` follows once, `seconds` later.
    void Init(float seconds);

    bool Dead = false;  ///< Holds the count-down where it is.
    Event<bool> OnEndTime;

private:
    void Update() override;

    Image& ring_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};

/// Give it a square. What should stand inside the ring goes on its node.
CircleTime& AddCountDownRing(Node& parent, std::string name, const Place& place, Color color = theme::kYellow,
                             float width = 14);

}  // namespace game
