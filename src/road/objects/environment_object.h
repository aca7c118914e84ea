#pragma once

#include <functional>

#include "foundation/data/necessary_info.h"
#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

struct LineManager;

/// What touching a thing does to the bike: `Stopple` crashes it.
enum class ObstacleField { None, Stopple, NonStopple };

/// Anything that stands or moves on the road. It waits hidden in a pool, is placed on a lane, and is hidden again
/// behind the bike. Hiding frees it for the next placement, so `Activate` resets all that a kind keeps; pending
/// delayed calls are dropped for it.
class EnvironmentObject : public Component {
public:
    explicit EnvironmentObject(ObstacleType type = ObstacleType::None, ObstacleField field = ObstacleField::None);

    /// The bike has touched it.
    virtual void Interact() {}
    /// Places and shows it.
    virtual void Activate(int lineNumber, float z, LineManager& lines);
    /// Shows it again where it stands.
    virtual void RefreshActive();
    /// Whether it may be taken down, with the road's reference point at `referenceZ`.
    virtual bool CanDeactive(float referenceZ) const;
    virtual void Deactive();

    bool Active() const { return GetNode().IsActive(); }
    float Z() const { return GetNode().Position().z; }
    void SetPosition(int lineNumber, float z);
    /// From its node to its far end.
    NecessaryInfo::ZDetail MyZDetail() const { return {Z(), Z() + Length}; }

    /// Whether it may stand there, for the spawners that keep their stretches in `NecessaryInfo::EnvironmentObjectZ`.
    bool CanActive(int lineNumber, float z, const LineManager& lines) const;

    ObstacleType Type;
    ObstacleField Field;
    LineManager* MyLineManager = nullptr;  ///< Null until it is first placed.
    int CurrentLineNumber = 0;
    float Length = 0;  ///< How far a long object reaches beyond its node.

    bool DontSpawnCenterLines = false;
    bool OnlySpawnInLineOne = false;  ///< It stands in lane 0 whatever lane it is listed in.
    bool DeactiveFromBack = true;
    float DistanceDeactiveFromBack = 10;
    bool DeactiveFromForward = false;
    float DistanceDeactiveFromForward = 0;
};

/// Builds a road object into the empty node that it is given. It must not reach for the bike or the match.
using ObjectTemplate = std::function<EnvironmentObject&(Node&)>;

}  // namespace game
