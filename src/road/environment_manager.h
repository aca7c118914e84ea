#pragma once

#include <deque>
#include <vector>

#include "foundation/vocabulary.h"
#include "road/line_manager.h"
#include "road/tiles/chunk.h"

namespace game {

class Passenger;
class Pool;

/// Holds the lanes that every placement uses. It can also stream a plain chain of tiles of its own, without sections;
/// a match leaves that chain empty, since `EnvironmentAdmin` lays its road.
class EnvironmentManager : public Component {
public:
    struct Chain {
        ChunkTemplate ChunkNormalsPrefab;
        ChunkTemplate ChunkWhithCharahPrefab;  ///< A crossroad.
        int NormalChunkCount = 0;
        int CrossRoadChunkCount = 0;
        int ChunksCount = 0;  ///< How many are joined at the start.
        float MinCrossRoadTime = 0;
        float MaxCrossRoadTime = 0;
        Pool* EndTripPool = nullptr;
    };

    EnvironmentManager() = default;
    explicit EnvironmentManager(Chain chain);

    LineManager MyLineManager;

    /// Moves the chain on by a tile while `bike` is more than 20 short of the first one's end.
    void CheckPlayerPos(const Node& bike);
    void MakeNewChunk();
    Event<Chunk&> OnMakeLastChunkEvent;
    std::deque<Chunk*> ActiveChunk;

    /// While set, the next plain tile gets a drop-off box for `ExitingPassenger`.
    bool EndTripMake = false;
    Passenger* ExitingPassenger = nullptr;

    /// A lane that it has not given since `RefreshLine`; when all are given, it starts afresh.
    int GiveChanceLine();
    void RefreshLine() { freeLines_.clear(); }

private:
    void Start() override;

    void PlaceEndTrip(float z);

    Chain chain_;
    std::vector<Chunk*> normal_;
    std::vector<Chunk*> crossroads_;
    float endZ_ = 0;
    double lastCrossRoadTime_ = 0;
    std::vector<int> freeLines_;
};

}  // namespace game
