#pragma once

#include "foundation/data/menu_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

enum class CameraStates { Init, Off, Starting, Idel, Acceleration, Braking, Crash, DriverOut };

/// Jolts the camera in one of two ways.
class CameraShake : public Component {
public:
    /// Moves its own node, which nothing else may move.
    CameraShake();

    void Shake();

private:
    Animator& animator_;
};

/// The camera of a ride. Its node trails the bike, so the view draws back with speed; below it an animator glides
/// between the framings that the bike's state and the chosen view ask for.
class CameraSystem : public Component {
    // The animator moves the first two, and the mount stands at one and looks at the other.
    Node& eye_;
    Node& aim_;
    Node& mount_;

public:
    CameraSystem();

    /// Follows the place of `target` and the rotation of `base`, from the first `UpdateTransfrom` on.
    void SetTarget(const Node& target, const Node& base);
    /// Takes the camera off the rig for good and fixes it to `body`, for the rider's own view.
    void MountOn(Node& body, Vec3 place);

    void ChangeState(CameraStates state);
    /// `ChangeState`, and starts following.
    void UpdateTransfrom(CameraStates state);
    CameraStates CurrentCameraState() const { return state_; }
    /// Stores the view and glides to it, also during a pause.
    void ChangeView(CameraMode mode);
    /// How fast it glides between framings.
    void ChangeSpeed(float speed);

    /// Takes the back view a little to the side, from where a wheelie can be seen.
    bool SwingOut = false;

    Animator& CameraParentAnimator;  ///< Heeds the int "State" and the bool "BackView".
    CameraShake& MyCameraShake;
    Camera& GameMainCamera;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Handle<const Node> target_;
    Handle<const Node> base_;
    CameraStates state_ = CameraStates::Init;
    bool following_ = false;
    float swing_ = 0;
    float fieldOfView_ = 0;
};

/// Eases its node onto another, closing 9/60 of the gap in each step of play. It stands still while the game does.
class CameraLerp : public Component {
public:
    explicit CameraLerp(const Node& cameraPos) : cameraPos_(cameraPos) {}

private:
    void LateUpdate() override;

    Handle<const Node> cameraPos_;
};

}  // namespace game
