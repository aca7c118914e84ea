/*
 * Rides for half an hour by script while a listener on the engine's steps notes which kinds of
 * road objects appear and how long the bike goes without covering 20 units. At the end the listed
 * kinds must all have been met, and the longest halt must stay under its limit.
 */
#include <set>

#include "foundation/data/enum_names.h"
#include "ride_test.h"

namespace {

using namespace game;
using LongRideTest = test::RideTest;

TEST_F(LongRideTest, HalfAnHourMeetsEveryKindAndIsNeverStuck) {
    Store.Values["HLXK-TutorialShowed"] = 1;
    Start("Map");

    std::set<std::string> met;
    float markZ = 0;
    int stepsAtMark = 0, longestHalt = 0;
    struct : engine::Tracked {
    } watcher;
    Driver().Game.OnStepped.Subscribe(watcher, [&](auto) {
        // Steps without a running match are skipped, because Road and Bike need one.
        if (!CoreManager::Find()) return;
        for (const EnvironmentObject* object : Road().ActiveEnvironments()) {
            if (object->Active()) met.insert(object->GetNode().Parent()->Name);
        }
        // The count starts again after 20 units in either direction; the limit below, 45 * 60, is
        // 2700 steps.
        longestHalt = std::max(longestHalt, ++stepsAtMark);
        if (std::abs(Bike().Z() - markZ) < 20) return;
        markZ = Bike().Z();
        stepsAtMark = 0;
    });
    Run("ride 1800");

    using enum SpawnKind;
    for (const SpawnKind kind : {Obstacle, Passenger, Ambulance, Police, Bump, Passer, Car, Beggar, Pit, Coin, Helmet,
                                 MetroIntro, JumpRoad, EasterEgg}) {
        EXPECT_TRUE(met.contains(NameOf(kind))) << NameOf(kind);
    }
    // A red light, or a crash with all its pages, takes less than this.
    EXPECT_LT(longestHalt, 45 * 60);
}

}  // namespace
