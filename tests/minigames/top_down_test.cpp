/*
 * Plays the top-down ride, once by a simple automatic driver and once by script. Weave reads the
 * bike and the cars from the running game and raises the steering event until its time is up or
 * the game is over.
 */
#include "minigames/top_down/top_down.h"

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "minigames/top_down/top_down_bike.h"
#include "minigames/top_down/top_down_traffic.h"

namespace game {
namespace {

class TopDown : public test::GameTest {
protected:
    static const TopDownGamePlay::Things& Parts() { return TopDownGamePlay::Instance().Parts; }

    /// Keeps to the lane that the next car leaves free, with no foresight of a swerve.
    void Weave(float seconds) {
        auto& steering = *engine::SceneTree().World().FindAll<TopDownCarController>().at(0);
        for (int step = 0; step < seconds * 60 && !TopDownGamePlay::Instance().IsGameOver(); ++step, Step()) {
            const Vec3 bike = Parts().Car.GetNode().Position();
            const auto ahead = [&bike](const Minigame_LayiBazi_Car* car) {
                const float gap = car->GetNode().Position().z - bike.z;
                // Cars more than 3.8 behind count as passed and get a huge distance, so the
                // minimum picks the nearest car alongside or ahead.
                return gap > -3.8f ? gap : 1e9f;
            };
            // The free lane mirrors the car's: with the car at 2.6 and the bike at 2, the way is
            // -4.6.
            const float way = -std::ranges::min(Parts().Cars, {}, ahead)->LaneX() - bike.x;
            if (std::abs(way) > 1.6f) steering.OnChangePositionEvent.Raise(way);
        }
    }
};

TEST_F(TopDown, ThereIsAlwaysAGapThatCanBeReachedHoweverLongTheLessonTook) {
    for (int seed = 1; seed <= 6; ++seed) {
        Start("TopDown", seed);
        // The lesson lasts from 2 s for seed 1 to 37 s for seed 6.
        Run("wait " + std::to_string(seed * seed + 1) + "\n tap Left");
        Weave(200);
        EXPECT_FALSE(TopDownGamePlay::Instance().IsGameOver()) << "seed " << seed;
        Run("expect text 200");
    }
}

TEST_F(TopDown, AnEarlyTouchSteersButLeavesTheLessonAndTheShoulderIsNoRefuge) {
    Start("TopDown");
    Run("wait 0.3 \n drag 0 1000 400 1000 400 0.5 \n expect node.Bike.x > 4 \n expect node.Lesson.shown == true");
    Run("wait 1 \n press Right \n until button Again within 6 \n expect node.Bike.x <= 5.2");
    Run("remember points stored.HLXK-LayiBazimngams \n expect $points > 0");

    TopDownGamePlay::Instance().Refresh();
    TopDownGamePlay::Instance().GoMenu();
    // Although Refresh and GoMenu are both called, the points are paid once.
    Run("expect coins == 1000 + 20 * $points");
}

}  // namespace
}  // namespace game
