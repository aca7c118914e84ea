#pragma once

#include "driver/game_test.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "fakes.h"
#include "foundation/voices/driver_voices.h"
#include "road/people/passenger_exit_plan.h"
#include "road/road.h"

namespace test {

/// The road with a fake bike and match around it, in a game that has all its lasting objects.
class RoadTest : public GameTest {
protected:
    explicit RoadTest(std::uint64_t seed = 1) { Start("Empty", seed); }

    /// Builds the road. Set the mode of the match before, and give further pools after.
    void Build() {
        engine::SceneTree().FindRoot("Empty")->Instantiate("Ride", [this](game::Node& scene) {
            game::AddVoices(scene, "voices/rider0");
            game::Node& bike = scene.AddChild("Bike");
            game::Node& eye = bike.AddChild("Camera", {0, 3.2f, -6});
            eye.SetLocalEuler({11, 0, 0});
            const game::Road road = game::BuildRoad(scene, eye.Add<game::Camera>());
            Road = &road.Admin;
            ExitPlan = &road.ExitPlan;
            Bike = &bike.Add<FakeBike>(Road->MyLineManager);
            Match = &scene.Add<FakeMatch>(*Road);
        });
    }

    /// A road that holds only what the test places.
    void BuildEmpty() {
        Build();
        Road->ActiveDontMakeEnvironmentObject();
        Step();
    }

    template <class T = game::EnvironmentObject>
    T& Place(game::SpawnKind kind, int lane, float ahead, game::ObstacleType only = game::ObstacleType::None) {
        T* object = dynamic_cast<T*>(Road->Place(kind, lane, Bike->Z() + ahead, only));
        if (!object) throw std::runtime_error("nothing was placed");
        return *object;
    }

    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    /// Moves the bike at once, and takes a step.
    void Advance(float distance) {
        Bike->GetNode().Translate({0, 0, distance});
        Step();
    }

    game::EnvironmentAdmin* Road = nullptr;
    game::PassengerExitPlan* ExitPlan = nullptr;
    FakeBike* Bike = nullptr;
    FakeMatch* Match = nullptr;
};

}  // namespace test
