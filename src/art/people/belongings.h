// What figures hold.
#pragma once

#include "art/people/look.h"

namespace game::art {

/// In the space of a hand that hangs down with its palm at the origin.
Shape PropShape(const Look& look);

}  // namespace game::art
