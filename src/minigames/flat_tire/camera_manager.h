#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// Moves a camera evenly between set poses. It starts in the first.
class FlatTyreCameraManager : public Component {
public:
    struct CamPos {
        Vec3 Pos;
        Quat Rot;
        float FieldOfView;
    };

    FlatTyreCameraManager(Camera& camera, std::vector<CamPos> poses);

    /// Sets off from wherever the camera is. A move with no way to go ends at once.
    void ChangeCamera(int pose);
    bool IsMoving() const { return moving_; }

    // For setting poses up by eye.
    void Capture() { CamPoses.push_back(Present()); }
    void AgainCapture(int pose);
    void Clear() { CamPoses.clear(); }

    Camera& MyCamera;
    std::vector<CamPos> CamPoses;
    float Speed = 0.35f;  ///< Seconds for each unit of the way.

private:
    void Update() override;
    CamPos Present() const;
    void Take(const CamPos& pose);

    CamPos from_;
    CamPos to_;
    float elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace game
