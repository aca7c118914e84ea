// What the delivery version puts on the road: boxes to pick up, and the posts where they are handed over.
#pragma once

#include "road/objects/environment_object.h"
#include "road/pickups/lane_pickup.h"

namespace game {

/// A box waiting in a lane. Riding through it, from 3 before it to 2 past it, puts a box on the bed.
class Nissan_EO_Box : public LanePickup {
public:
    Nissan_EO_Box();

private:
    void Reward() override;
};

/// A post: a gold stopping zone under a gate. Standing in it hands the boxes over, one every 0.2 seconds, for the
/// coins of each. The rider says one line at a post: pleased when he delivered, sorry when he rode past with a load.
class Nissan_EO_PostEnd : public EnvironmentObject {
public:
    static constexpr float kLength = 12;
    static constexpr float kSecondsPerBox = 0.2f;
    static constexpr float kMostSpeed = 1;        ///< At which the bike still counts as standing.
    static constexpr float kPassedBeyondEnd = 3;  ///< How far past the end the rider notices a missed post.

    Nissan_EO_PostEnd();

    void Activate(int lineNumber, float z, LineManager& lines) override;
    void Interact() override {}

    /// The far end of the zone.
    float EndZ() const { return endPosition_.Position().z; }
    /// The bike stands in the zone, or rides through it.
    bool IsChecking() const { return isChecking_; }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Node& endPosition_;
    bool tellDialogue_ = false;
    bool isChecking_ = false;
    float time_ = 0;
};

}  // namespace game
