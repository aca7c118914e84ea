// The delivery version inside a drive scene.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

class CoreManager;
class EnvironmentAdmin;
class Nissan_BoxManager;

/// What the rider reads over the road: how many boxes ride on the bed, and what to do next.
class DeliveryBoard : public Component {
public:
    /// How far ahead a post is announced.
    static constexpr float kPostInSight = 160;
    static constexpr float kLossShownSeconds = 1.5f;

    DeliveryBoard(Nissan_BoxManager& load, const EnvironmentAdmin& road, Label& count, Label& hint, Animator& bounce);

private:
    void Update() override;
    std::string Hint() const;

    Nissan_BoxManager& load_;
    const EnvironmentAdmin& road_;
    Label& count_;
    Label& hint_;
    Animator& bounce_;
    double lostAt_ = -1e9;
};

/// Fits the bed to the bike of `match`, and adds the boxes, the stocks of road boxes and posts, and the board. The
/// bumps, pits and ramps of `match` shake boxes off. When the scene ends, all that the ride's bike stored is removed.
void BuildDeliveryRide(Node& root, EnvironmentAdmin& road, CoreManager& match);

}  // namespace game
