/*
 * Lays a chain of tiles end to end and reuses them from two hidden stocks, plain ones and
 * crossroads. Start lays the first stretch; after that CheckPlayerPos adds a tile at the far end
 * whenever the front one reports the bike, and hides that front one. A waiting drop-off box is
 * placed as a new plain tile is laid.
 */
#include "road/environment_manager.h"

#include <algorithm>

#include "road/objects/end_trip.h"
#include "road/spawner/pool.h"
#include "road/tiles/chunk.h"

namespace game {

EnvironmentManager::EnvironmentManager(Chain chain) : chain_(std::move(chain)) {}

void EnvironmentManager::Start() {
    normal_ = MakeHiddenChunks(GetNode(), chain_.NormalChunkCount, chain_.ChunkNormalsPrefab);
    crossroads_ = MakeHiddenChunks(GetNode(), chain_.CrossRoadChunkCount, chain_.ChunkWhithCharahPrefab);
    lastCrossRoadTime_ = Time().Now();
    for (int i = 0; i < chain_.ChunksCount; ++i) MakeNewChunk();
}

void EnvironmentManager::CheckPlayerPos(const Node& bike) {
    if (ActiveChunk.empty() || !ActiveChunk.front()->CheckPlayerPos(bike)) return;
    // The new tile is chosen while the front one is still active, so the stock needs a spare
    // beyond those in the chain.
    MakeNewChunk();
    ActiveChunk.front()->Deactive();
    ActiveChunk.pop_front();
}

void EnvironmentManager::MakeNewChunk() {
    const double waited = Time().Now() - lastCrossRoadTime_;
    // With limits of 10 and 30, a wait of 8 gives no crossroad, 20 leaves it to chance, and 31
    // asks for one. If none is hidden, a plain tile is laid and the wait goes on.
    const bool wantsCrossroad =
        waited > chain_.MinCrossRoadTime && (waited > chain_.MaxCrossRoadTime || Random().Int(0, 2) == 1);
    Chunk* tile = wantsCrossroad ? FirstHidden(crossroads_) : nullptr;
    if (tile) lastCrossRoadTime_ = Time().Now();
    if (!tile) tile = FirstHidden(normal_);
    if (!tile) return;

    tile->Activate({0, 0, endZ_});
    endZ_ = tile->EndZ();
    ActiveChunk.push_back(tile);
    OnMakeLastChunkEvent.Raise(*tile);
    if (EndTripMake && tile->MyType == ChunkType::Noraml) PlaceEndTrip(tile->StartZ());
}

void EnvironmentManager::PlaceEndTrip(float z) {
    auto* box = chain_.EndTripPool ? dynamic_cast<EndTrip*>(chain_.EndTripPool->GetFreeItem()) : nullptr;
    const int lane = MyLineManager.RandomLine();
    // EndTripMake stays set on failure, so the next plain tile tries again.
    if (!box || !box->CanActive(lane, z, MyLineManager)) return;
    box->Activate(lane, z, MyLineManager);
    box->MyPassenger = ExitingPassenger;
    EndTripMake = false;
}

int EnvironmentManager::GiveChanceLine() {
    // Each lane is dealt once before the list is refilled, though a lane may repeat across a
    // refill.
    if (freeLines_.empty()) {
        for (const Line& line : MyLineManager.MyLine) freeLines_.push_back(line.Number);
    }
    const int lane = Random().Pick(freeLines_);
    std::erase(freeLines_, lane);
    return lane;
}

}  // namespace game
