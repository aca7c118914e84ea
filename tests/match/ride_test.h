#pragma once

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "road/environment_admin.h"
#include "road/people/passenger.h"

namespace test {

/// The scene "Map" with an empty road, for a player who has had the lesson.
class RideTest : public GameTest {
protected:
    /// `prepare` may change the set-up of the match.
    void Open(const std::function<void(game::MainManager&)>& prepare = {}) {
        Store.Values["HLXK-TutorialShowed"] = 1;
        Start("Map");
        if (prepare) {
            prepare(game::MainManager::Instance());
            engine::SceneTree().Load("Map");
            Step(2);
        }
        Run("until loading == false \n clear-road");
    }

    /// Leaves the bike rolling at its lowest speed.
    void StartEngine() { Run("press Gas \n until ride.car == Idle \n release Gas \n wait 2"); }

    game::Passenger& PlacePassenger(float ahead, bool withParcel = false) {
        auto* placed = Road().Place(game::SpawnKind::Passenger, Lane(), Bike().Z() + ahead);
        auto& passenger = dynamic_cast<game::Passenger&>(*placed);
        passenger.WithShipment = withParcel;
        return passenger;
    }

    /// Stops the rolling bike for a new passenger, and lets it roll on.
    game::Passenger& TakePassenger() {
        game::Passenger& passenger = PlacePassenger(5);
        Run("press Brake \n until ride.car == PassengerEntering \n release Brake \n until ride.car == Idle \n wait 2");
        return passenger;
    }

    void CrashAndWait() {
        Bike().Crash(game::CrashType::Forward, nullptr);
        Run("until ride.state != Play \n wait 0.5");
    }

    static game::CoreManager& Match() { return game::CoreManager::Instance(); }
    static game::CarControler& Bike() { return game::CarControler::Instance(); }
    static game::EnvironmentAdmin& Road() { return game::EnvironmentAdmin::Instance(); }
    static int Lane() { return Bike().MyLineController.CurrentLine; }
};

}  // namespace test
