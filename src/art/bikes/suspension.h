#pragma once

#include "art/bikes/bike.h"

namespace game::art {

/// Makes a bike's body answer its animator's parameters: lean, wheelie, dive, squat and tremble. These overlap freely,
/// so they are springs rather than clips.
class Suspension : public Component {
public:
    /// `stand` is shown while the bike is parked.
    Suspension(const Bike& bike, Node& stand);

    /// Stands the bike on its rear wheel at once; for pictures, in which nothing moves.
    void HoldWheelie(float degrees);

private:
    struct Spring {
        float Value = 0;
        float Velocity = 0;

        void Pull(float target, float frequency, float damping);
    };

    void OnDisable() override;
    void Update() override;
    void Pose(Vec3 tremble);

    Bike bike_;
    Node& stand_;
    Vec3 frontRest_;
    Vec3 rearRest_;
    float wheelbase_;
    float clock_ = 0;
    Spring lean_;     ///< Degrees to the left.
    Spring wheelie_;  ///< Degrees.
    Spring dive_;     ///< Degrees nose down on the springs; a squat is negative.
};

/// Adds the animator that plays jolts and falls on `node`.
Animator& AddBodyAnimator(Node& node);

}  // namespace game::art
