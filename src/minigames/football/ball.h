#pragma once

#include "road/pickups/lane_pickup.h"

namespace game {

/// A football in a lane, during the football event. Taking it adds to the board's row; riding past it ends the row.
class Ball : public LanePickup {
public:
    Ball();

private:
    void Reward() override;
    void Passed() override;
};

}  // namespace game
