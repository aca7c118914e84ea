/*
 * Checks that a camera move between listed poses lasts in proportion to the way between them. The
 * fixture's first two poses are equal; the third lies two units further along z, turned and with a
 * narrower field of view.
 */
#include "engine/render/camera.h"
#include "minigames/flat_tire/camera_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Pose = FlatTyreCameraManager::CamPos;

class FlatTyreCamera : public test::EngineTest {
protected:
    Node& eye = Root().AddChild("Camera");
    FlatTyreCameraManager& manager = Root().Add<FlatTyreCameraManager>(
        eye.Add<Camera>(),
        std::vector{Pose{{1, 2, 3}, engine::kNoRotation, 40}, Pose{{1, 2, 3}, engine::kNoRotation, 40},
                    Pose{{1, 2, 5}, engine::Euler({0, 90, 0}), 30}});
};

TEST_F(FlatTyreCamera, AMoveTakesItsTimeByTheWayAndOneBetweenEqualPosesEndsAtOnce) {
    manager.ChangeCamera(1);
    Step();
    EXPECT_FALSE(manager.IsMoving());
    EXPECT_EQ(eye.Position(), Vec3(1, 2, 3));

    manager.ChangeCamera(2);
    // Speed acts as seconds per unit: from z 3 to z 5 takes twice Speed.
    Wait(manager.Speed);  // Half of the two units' way.
    EXPECT_TRUE(manager.IsMoving());
    EXPECT_NEAR(eye.Position().z, 4, 0.05f);
    Wait(manager.Speed + 0.1f);
    EXPECT_FALSE(manager.IsMoving());
    EXPECT_EQ(eye.Position(), Vec3(1, 2, 5));
    EXPECT_EQ(manager.MyCamera.FieldOfView, 30);
}

}  // namespace
}  // namespace game
