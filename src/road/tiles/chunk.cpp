#include "road/tiles/chunk.h"

#include "art/city/street.h"

namespace game {

void Chunk::Activate(Vec3 position) {
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
    Renew();
    OnActivated.Raise();
}

float Chunk::EndZ() const { return StartZ() + art::kTileLength; }

}  // namespace game
