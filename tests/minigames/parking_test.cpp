/*
 * Parks the bike at chosen distances from the middle of the bay and checks the outcome and the
 * pay. The fixture loads the scene and taps Move; PressAt then steps until the bike is near
 * enough, parks it and steps on until the result is known.
 */
#include "minigames/parking/parking.h"

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

class Parking : public test::GameTest {
protected:
    Parking() {
        Start("MiniGamePark");
        Run("until button Move \n tap Move");
    }

    static Node& Named(std::string_view name) { return *engine::SceneTree().FindRoot("MiniGamePark")->FindChild(name); }
    static ParkMiniGame& Vehicle() { return Named("Bike").Get<ParkMiniGame>(); }

    /// Presses when the bike has come this near to the middle of the gap.
    ParkState PressAt(float before) {
        while (Named("Bike").Position().z < Named("Bay").Position().z - before) Step();
        Vehicle().Park();
        while (Vehicle().CurrentParkState() == ParkState::GotoPark) Step();
        return Vehicle().CurrentParkState();
    }
};

TEST_F(Parking, CanBeWonAtEverySpeedWithAMomentToSpareOnEitherSide) {
    int wins = 0;
    for (float speed = 2; speed <= 9; ++speed) {
        for (const float secondsEarly : {0.1f, -0.08f}) {
            Vehicle().Speed = speed;
            // The margin is one of time, so the distance grows with speed: at speed 5 the press
            // comes 2.8 + 0.5 = 3.3 before the middle, then 2.8 - 0.4 = 2.4.
            ASSERT_EQ(PressAt(2.8f + speed * secondsEarly), ParkState::Parked) << speed << " " << secondsEarly;
            Run("expect text " + std::to_string(++wins) + "\n until button Park");
        }
    }
}

TEST_F(Parking, ATurnEndsOnceAndItsCoinsArePaidOnce) {
    PressAt(2.8f);
    // The turn has already ended, so ending it again must not disturb the next one.
    Vehicle().EndPark(false);
    Run("until button Park");
    EXPECT_EQ(PressAt(9), ParkState::Crash);
    Run("until button Menu \n expect stored.HLXK-ParkDoblmngams == 10 \n expect coins == 1000");

    auto& game = engine::SceneTree().FindRoot("MiniGamePark")->Get<MiniGamePark>();
    game.GoMenu();
    game.GoMenu();
    Run("expect coins == 1300");
}

TEST_F(Parking, APlayerWhoNeverPressesMeetsTheRoadWorks) {
    Run("until button Again within 20 \n expect coins == 1000");
}

}  // namespace
}  // namespace game
