#pragma once

#include "road/objects/obstacle.h"

namespace game {

/// A ramp, with its foot at the node. Arrows before it bring the bike to the speed at which the flight clears the road
/// works beyond it and passes through an arc of coins, which it borrows from the spawner's pool.
class JumpRoad : public Obstacle {
public:
    JumpRoad();

    void Activate(int lineNumber, float z, LineManager& lines) override;
    /// Takes down the coins that still hang on it.
    void Deactive() override;

private:
    void OnTriggerEnter(Collider& other) override;

    void AddArrows();
    void BeginRunUp();
    void HangCoins();

    Node& coinParent_;
    bool canRunUp_ = true;
    bool canJump_ = true;
};

}  // namespace game
