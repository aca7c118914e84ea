#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/input.h"
#include "engine/ui/interface.h"

namespace driver {

class GameUnderTest;

/// The control of that name, if a finger can reach it now.
std::optional<engine::Reachable> FindReachable(const std::string& name);
/// Says why a finger cannot: there is none, or it is hidden, disabled, off the screen or covered.
std::string WhyUnreachable(const std::string& name);

/// The player's fingers. Each gesture takes the steps that it needs, one at least; positions are pixels from the top
/// left. One on a control that is out of reach throws `Failure`.
class Hand {
public:
    explicit Hand(GameUnderTest& game) : game_(game) {}

    void Tap(const std::string& name);
    void TapAt(engine::Vec2 position);
    /// Taps a slider at a share of the way from its least value to its greatest.
    void Slide(const std::string& name, float share);

    /// Lays a finger of its own on a control and leaves it there.
    void Press(const std::string& name);
    /// Lifts that finger, whatever has become of the control.
    void Release(const std::string& name);
    bool IsPressing(const std::string& name) const;

    void Touch(int finger, engine::TouchPhase phase, engine::Vec2 position);
    void Drag(int finger, engine::Vec2 from, engine::Vec2 to, int steps);
    /// A quick stroke across the middle of the screen; `direction` is -1 for left and 1 for right.
    void Swipe(int direction);
    void Strike(engine::Key key);

private:
    engine::Reachable Reach(const std::string& name) const;

    GameUnderTest& game_;
    std::map<std::string, int> fingers_;  ///< By the control that each last pressed.
};

}  // namespace driver
