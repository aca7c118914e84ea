/*
 * Moves the camera from where it is now to a chosen pose, blending place, turn and field of view
 * by one share of the time.
 */
#include "minigames/flat_tire/camera_manager.h"

#include "engine/render/camera.h"

namespace game {

// Needs at least one pose, as at(0) throws on an empty list.
FlatTyreCameraManager::FlatTyreCameraManager(Camera& camera, std::vector<CamPos> poses)
    : MyCamera(camera), CamPoses(std::move(poses)), from_(CamPoses.at(0)), to_(from_) {
    Take(from_);
}

void FlatTyreCameraManager::ChangeCamera(int pose) {
    from_ = Present();
    to_ = CamPoses.at(pose);
    elapsed_ = 0;
    moving_ = true;
}

// Takes over the place and the turn, but keeps the field of view the pose had.
void FlatTyreCameraManager::AgainCapture(int pose) {
    const CamPos now = Present();
    CamPoses.at(pose) = {now.Pos, now.Rot, CamPoses.at(pose).FieldOfView};
}

void FlatTyreCameraManager::Update() {
    if (!moving_) return;
    elapsed_ += Time().Delta();
    // Time follows distance: 2 units take 0.7 seconds. Poses at one place take none, and the share
    // of 1 then avoids dividing by zero.
    const float seconds = Speed * glm::distance(from_.Pos, to_.Pos);
    moving_ = elapsed_ < seconds;
    const float share = moving_ ? elapsed_ / seconds : 1;
    Take({engine::Lerp(from_.Pos, to_.Pos, share), engine::Lerp(from_.Rot, to_.Rot, share),
          engine::Lerp(from_.FieldOfView, to_.FieldOfView, share)});
}

FlatTyreCameraManager::CamPos FlatTyreCameraManager::Present() const {
    return {MyCamera.GetNode().Position(), MyCamera.GetNode().Rotation(), MyCamera.FieldOfView};
}

void FlatTyreCameraManager::Take(const CamPos& pose) {
    MyCamera.GetNode().SetPosition(pose.Pos);
    MyCamera.GetNode().SetRotation(pose.Rot);
    MyCamera.FieldOfView = pose.FieldOfView;
}

}  // namespace game
