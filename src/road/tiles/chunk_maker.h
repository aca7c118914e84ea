#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "road/sections.h"
#include "road/tiles/chunk.h"

namespace game {

/// The chain of tiles under the bike. It keeps five laid: as the road's reference point leaves the first, one is
/// joined at the far end. It chooses among street, alley and crossroad, and adds the sections that come with them.
class ChunkMaker : public Component {
public:
    /// Makes all tiles under its node, and lays a plain road from `startZ` on.
    explicit ChunkMaker(float startZ);

    /// Joins a tile when one is due; with `plainOnly`, never an alley or a crossroad.
    void Follow(float referenceZ, SectionList& sections, bool plainOnly);
    /// Counts the distance towards the next stretch with a traffic rule.
    void ArmTrafficRule(float ridden);

    /// From the nearest to the furthest.
    const std::deque<Chunk*>& ActivesChunks() const { return chain_; }
    Chunk& LastChunk() const { return *chain_.back(); }
    /// A hidden tile, or null. Finding a crossroad restarts `MakingTimeCrossRoad`.
    Chunk* GetFreeChunk(ChunkType type);

    float MakingTimeCrossRoad = 0;     ///< Seconds since the last crossroad.
    bool CanMakeSection = false;       ///< The next plain tile gets a rule.
    std::optional<ChunkType> Ordered;  ///< Set, it is the next tile's type whatever the rules say.

private:
    void Update() override;

    /// Null when nothing is to be joined in this step.
    Chunk* Choose(const SectionList& sections);
    Chunk* ChooseAlleyOrStreet(const SectionList& sections);
    Chunk* ChooseCrossroad(const SectionList& sections);
    bool NextTileMeets(const SectionList& sections, SectionTypes types) const;
    void Join(Chunk& tile, SectionList& sections);
    static void MakeTrafficSection(Chunk& tile, SectionList& sections);

    std::vector<Chunk*> streets_;
    std::vector<Chunk*> alleys_;
    std::vector<Chunk*> crossroads_;
    std::deque<Chunk*> chain_;
    float riddenSinceRule_ = 0;
};

}  // namespace game
