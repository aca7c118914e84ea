#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// A slow car in one of the two lanes. Some swerve into the other lane, once, when the player comes near; some only
/// wobble as if they would.
class Minigame_LayiBazi_Car : public Component {
public:
    /// `body` is the car's own animator, and `wobble` follows the bool "L".
    Minigame_LayiBazi_Car(Animator& body, Animator& wobble) : body_(body), wobble_(wobble) {}

    void SetPos(Vec3 position);
    void GoToNextLine();
    /// It was hit.
    void Stop();

    /// The lane it is in, or is swerving into.
    float LaneX() const { return targetPos_; }

private:
    void Update() override;
    void Indicate(float direction);

    Animator& body_;
    Animator& wobble_;
    float speed_ = 0;
    bool maySwerve_ = false;
    bool swerving_ = false;
    float targetPos_ = 0;
    float swerveShare_ = 0;
    float swerveRate_ = 0;
};

/// An obstacle that may slide across the road as the player comes. Touching it ends the game.
class TopDownObstacle : public Component {
public:
    explicit TopDownObstacle(const Node& player) : player_(player) {}

    void Activate(float z);
    void Deactive();

    Event<> OnTouched;

private:
    void Update() override;
    void OnTriggerEnter(Collider&) override { OnTouched.Raise(); }

    const Node& player_;
    bool canMove_ = true;
    float distance_ = 0;
    float goPosition_ = 0;
    float elapsed_ = 0;
};

}  // namespace game
