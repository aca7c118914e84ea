#pragma once

#include "foundation/vocabulary.h"

namespace game {

class CrossroadChunk;

/// A car of a cross street. It drives the way its node faces whenever nothing is just ahead of it, and comes round
/// again once it is out of sight. It crashes a bike that it touches; then all the cars of that crossroad stand.
class CrossRoadCar : public Component {
public:
    /// Its node, a child of the tile's, stands where it is to start. The street runs `reach` to either side.
    CrossRoadCar(CrossroadChunk& tile, float reach);

    /// Shows it at its start, in that body.
    void Renew(Node& model);
    bool CheckForward() const;

    float Speed = 0;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    CrossroadChunk& tile_;
    Collider& collider_;
    const Vec3 start_;
    const float reach_;
    float catchSpeed_ = 0;  ///< Its speed when it moves; drawn anew at each stop.
};

}  // namespace game
