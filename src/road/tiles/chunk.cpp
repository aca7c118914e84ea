/*
 * Lays a tile at a given place and keeps stocks of hidden tiles, where a tile's shown or hidden
 * node is the one mark of its being in use.
 */
#include "road/tiles/chunk.h"

#include <algorithm>

#include "art/city/street.h"

namespace game {

void Chunk::Activate(Vec3 position) {
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
    // Renew comes before the event, so subscribers find the tile already placed, shown and reset.
    Renew();
    OnActivated.Raise();
}

float Chunk::EndZ() const { return StartZ() + art::kTileLength; }

std::vector<Chunk*> MakeHiddenChunks(Node& parent, int count, const ChunkTemplate& build) {
    std::vector<Chunk*> tiles;
    for (int variant = 0; variant < count; ++variant) {
        Node& node = parent.AddChild("Tile");
        node.SetActive(false);
        tiles.push_back(&build(node, variant));
    }
    return tiles;
}

Chunk* FirstHidden(const std::vector<Chunk*>& tiles) {
    const auto hidden = std::ranges::find(tiles, false, &Chunk::Active);
    return hidden == tiles.end() ? nullptr : *hidden;
}

}  // namespace game
