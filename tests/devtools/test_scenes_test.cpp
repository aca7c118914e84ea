/*
 * Starts the developers' scenes one at a time and works them with scripted keys and taps, then
 * looks up nodes by name to see the result. A script leaves the scene running, so the next Run
 * carries on with the same clock and the same keys held. Expectations between two scripts
 * therefore depend on all that was played before them.
 */
#include "devtools/checks/motion_checks.h"
#include "devtools/editor/scene_aids.h"
#include "driver/game_test.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

class TestScenes : public test::GameTest {
protected:
    // This must be set before any test calls Start, which launches with these settings.
    TestScenes() { Machine.Launch.Debug = true; }
    static Node& Named(std::string_view name) {
        // The scene must have started and must contain the name, as the results are dereferenced
        // at once.
        return *engine::SceneTree().FindRoot(engine::SceneTree().ActiveName())->FindChild(name);
    }
};

TEST_F(TestScenes, TheServicesAnswer) {
    Start("TestServices", 1, "serve time ahead 3600");
    Run(R"(wait 1
           until text Fps
           key Space
           until text 21:10:0
           expect text 21:9:0:1
           key U
           key V
           key T
           key H
           key K
           expect text موتور
           key Q
           key T
           wait 0.1
           expect sounds contains accident
           focus off
           focus on
           until text Minimiz
           tap Clear
           until not text Minimiz
           tap Show
           until text Showed at)");
}

TEST_F(TestScenes, TheKeyboardBikeStartsRunsAndBrakes) {
    Start("TestMotion");
    const auto conesShown = [] {
        // Only active cones count, since the scene may hold others that are hidden.
        return std::ranges::count_if(Named("Cones").Children(), [](const auto& cone) { return cone->IsActive(); });
    };
    Run("wait 1 \n key A");
    EXPECT_EQ(conesShown(), 1);
    // Space stays down across the next scripts until the one that lets it go.
    Run("key Space down \n wait 0.5");
    auto& bike = Named("Bike").Get<ControlCarTest>();
    EXPECT_EQ(bike.CurrentCarState, CarStatea::Starting);
    EXPECT_GT(Named("Box").Position().y, 1);
    Run("wait 4");
    EXPECT_EQ(bike.Speed(), bike.MaxSpeed);
    Run("key Space up \n wait 2");
    // Letting go slows the bike to its least speed, not to a stop; that takes the brake.
    EXPECT_EQ(bike.Speed(), bike.MinSpeed);
    Run("tap Brake \n wait 1");
    EXPECT_EQ(bike.Speed(), 0);
    Run("key Alt");
    EXPECT_EQ(bike.CurrentCarState, CarStatea::Moving);
}

TEST_F(TestScenes, TheEditorsAidsAssembleCopyFitAndSwitch) {
    Start("TestEditor");
    // The right wheels come first among the parts, and must not end the search.
    Run("wait 1 \n tap Assemble \n expect text Honda_Normal, 8 parts");
    // The side is told by the sign of x, and a left wheel has to end up below zero.
    EXPECT_LT(Named("L_b_wheel").LocalPosition().x, 0);
    EXPECT_EQ(Named("Front_Bumper").Parent()->Name, "Body");
    EXPECT_LT(glm::distance(Named("Post").Get<Collider>().Size, Vec3(0.5f, 2, 0.3f)), 0.001f);

    Named("Copy").Get<Brenzo_CopyPositions>().DoIt();
    // The rotations are compared exactly, because the pose is copied and not worked out again.
    EXPECT_EQ(Named("Copy").FindChild("LeftArm")->LocalRotation(),
              Named("Model").FindChild("LeftArm")->LocalRotation());

    Run("tap Trees \n tap Fog");
    EXPECT_FALSE(Named("Tree").IsActive());
    // The building stays visible, which shows that the switch for trees reaches nothing else.
    EXPECT_TRUE(Named("Building").IsActive());
}

TEST_F(TestScenes, TheTeaserShowsOneOfTheCastAtATime) {
    Start("TestTeaser");
    Run("wait 1 \n key Q \n key T \n key Space \n wait 0.1 \n expect not sounds contains radio_0");
    EXPECT_TRUE(Named("Hoshang").IsActive());
    // The cast was changed by the keys above, so whoever was shown earlier must be hidden by now.
    EXPECT_FALSE(Named("Worker").IsActive() || Named("Logo").IsActive());
}

}  // namespace
}  // namespace game
