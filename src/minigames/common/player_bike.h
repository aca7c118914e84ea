#pragma once

#include "art/bikes/bike.h"

namespace game {

/// The player's own bike and rider as a minigame shows them: running, with the engine's sound and the rider's voice.
class PlayerBikeModel : public Component {
public:
    /// Builds them into its node.
    PlayerBikeModel();

    /// Units a second; the wheels and the engine's note follow. It stands a fallen bike up.
    void SetSpeed(float speed);
    /// -1 to the left, 1 to the right.
    void Lean(int side);
    /// Falls, and the engine stops.
    void Crash();

private:
    void Update() override;

    art::Bike bike_;
    AudioSource& engine_;
    float speed_ = 0;
};

}  // namespace game
