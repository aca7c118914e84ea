// What a passenger sends by bike.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

/// A carton, a sack of rice, a crate of melons and a rolled carpet.
inline constexpr int kParcelKinds = 4;

/// Fills `node` with a parcel that stands on its origin and can be carried in two hands.
void BuildParcel(Node& node, int kind);

}  // namespace game::art
