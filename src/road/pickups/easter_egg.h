#pragma once

#include "art/props/pickups.h"
#include "road/objects/environment_object.h"

namespace game {

/// A painted egg of the new year. The match counts those that the bike touches, and opens them when it ends.
class EasterEgg : public EnvironmentObject {
public:
    EasterEgg();

    /// In another colour than the last time.
    void Activate(int lineNumber, float z, LineManager& lines) override;
    void Interact() override;

private:
    void OnTriggerEnter(Collider& other) override;

    const art::Pickup model_;
    int lastSprite_ = -1;
    bool used_ = false;
};

}  // namespace game
