#pragma once

#include "foundation/vocabulary.h"

namespace game {

class PlayerBikeModel;
class UiObject;

/// Says, in each step that a finger is on the ground or on one of the two arrows, at which x of the world it steers.
class TopDownCarController : public Component {
public:
    TopDownCarController(UiObject& ground, const Button& left, const Button& right);

    Event<float> OnChangePositionEvent;

private:
    void Update() override;

    const Button& left_;
    const Button& right_;
};

/// The lesson over the road. Steering closes it, but not in its first second.
class TopDownTutorial : public Component {
public:
    explicit TopDownTutorial(TopDownCarController& input);

    void Activate();
    void Deactivate() { GetNode().SetActive(false); }
    bool IsActive() const { return GetNode().IsActive(); }

private:
    double activateTime_ = 0;
};

enum class TopDownCarStateLive { Dead, Live };

/// The player's bike: it gains speed once the lesson is over, and takes the camera along.
class TopDownCarMove : public Component {
public:
    TopDownCarMove(TopDownCarController& controller, const TopDownTutorial& tutorial, PlayerBikeModel& bike,
                   Node& camera);

    void Crash();

    TopDownCarStateLive CurrentLive = TopDownCarStateLive::Live;
    Event<> OnContact;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    const TopDownTutorial& tutorial_;
    PlayerBikeModel& bike_;
    Node& camera_;
    float targetPos_;
    float gameTime_ = 0;
};

}  // namespace game
