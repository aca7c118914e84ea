#pragma once

#include <functional>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

enum class ChunkType { Noraml, Alley, CrossRoad };

/// A tile of road, `art::kTileLength` long from its node along +z. It is in use for as long as it is shown.
class Chunk : public Component {
public:
    explicit Chunk(ChunkType type = ChunkType::Noraml) : MyType(type) {}

    /// Lays it with its start at `position`, as new.
    void Activate(Vec3 position);
    void Deactive() { GetNode().SetActive(false); }
    bool Active() const { return GetNode().IsActive(); }

    float StartZ() const { return GetNode().Position().z; }
    float EndZ() const;
    /// Whether `bike` is more than 20 short of its end.
    bool CheckPlayerPos(const Node& bike) const { return bike.Position().z < EndZ() - 20; }

    /// Clears a crossroad of its crossing cars until it is laid again.
    virtual void DeactiveCars() {}

    const ChunkType MyType;
    /// At the end of `Activate`, for what stands on the tile: a holiday figure, a tunnel's layout.
    Event<> OnActivated;

private:
    /// Resets what a kind of tile keeps.
    virtual void Renew() {}
};

/// Builds a tile of the given variant into an empty node.
using ChunkTemplate = std::function<Chunk&(Node&, int variant)>;

/// A stock of tiles under `parent`, one of each variant below `count`.
std::vector<Chunk*> MakeHiddenChunks(Node& parent, int count, const ChunkTemplate& build);
/// Null when all are in use.
Chunk* FirstHidden(const std::vector<Chunk*>& tiles);

}  // namespace game
