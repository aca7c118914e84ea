// What a menu can put on the spots of the street stage. Each is built into a spot, around a vehicle that stands on the
// spot's origin.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {
enum class CarType;
}

namespace game::art {

/// A tiled turntable that sways slowly. Returns the node to stand things on.
Node& BuildTurntable(Node& spot);

/// From the turntable to where a bike that rolls off it has left the picture.
inline constexpr Vec3 kTurntableRunUp{0, 0, 7};

struct Workshop {
    std::vector<Node*> Wrecks;  ///< Crashed cars that wait for their turn; show one or none.
    Node& Stain;                ///< The oil under them.
};

/// A mechanic's pitch for `StreetStage::Yard`: a booth with its tools, tyres and drums, and the man himself.
Workshop BuildWorkshop(Node& spot);

/// The club's entrance for `StreetStage::Forecourt`: a carpet, ropes and two guests.
void BuildRedCarpet(Node& spot);

/// A courier on his loaded bike, among the parcels that still wait for him: for `StreetStage::Kerb`.
void BuildCourier(Node& spot, CarType bike, int rider);

/// Fills `node` with a riderless bike whose wheels turn as it is moved.
void BuildShowBike(Node& node, CarType type);

}  // namespace game::art
