// The body of the player's in-game phone, for whatever runs on it.
#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

inline constexpr Vec2 kHandsetSize{480, 690};

struct Handset {
    Node& Body;    ///< The whole phone: move or shake this.
    Node& Screen;  ///< What lies under the status bar: 44 narrower and 104 lower than the body. It masks.
};

/// An upright phone whose status bar tells the device's time. It keeps touches from what lies beneath.
Handset AddHandset(Node& parent, std::string name, const Place& place);

}  // namespace game
