#pragma once

#include "road/objects/obstacle.h"

namespace game {

/// A pothole. It jolts the bike but does not stop it.
class Pit : public Obstacle {
public:
    Pit();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
