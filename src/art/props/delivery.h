// What a courier carries, and what he carries it in.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

struct Bike;

/// The room between the bed's rails, up to the top of its tail gate.
inline constexpr Vec3 kLoadBedRoom{1.2f, 0.5f, 1.0f};

/// Fits a railed bed behind the rider. Returns a node at the middle of its floor.
Node& AddLoadBed(const Bike& bike);

/// Fills `node` with a taped carton, a cube of one unit around the origin. Any number is a `look`.
void BuildCarton(Node& node, int look);

/// Fills `node` with a green tick or a red cross on a disc, one unit across and seen from -z.
void BuildVerdict(Node& node, bool tick);

}  // namespace game::art
