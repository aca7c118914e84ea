/*
 * Rides the bike through scripts and checks wear, starting, braking, wheelies, lanes, near misses,
 * jumps and the camera. The scripts press controls and wait, while the C++ side sets limits and
 * part values beforehand and reads exact numbers afterwards. Limits are worked out from the parts,
 * so AgainInit has to run before changed parts show in them; tests that want a short start write
 * to Limits directly.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "match/bike/bike_rig.h"
#include "match/camera/camera_system.h"
#include "match/ride_test.h"

namespace game {
namespace {

using DrivingTest = test::RideTest;

TEST_F(DrivingTest, WornPartsSlowTheBikeLengthenItsBrakingAndDelayItsStart) {
    Open();
    const CarItem& car = Bike().MyCar;
    const DrivingLimits fresh = Bike().Limits;
    EXPECT_FLOAT_EQ(fresh.MaxSpeed, car.Driving.MaxSpeed * 0.8f * 1.12f * 1.08f);

    for (const Consumables part : AllOf<Consumables>()) car.SetPartValue(part, 0);
    Bike().AgainInit();
    const DrivingLimits worn = Bike().Limits;
    // With worn parts the factors 1.12 and 1.08 are gone, and 0.8 of the car's own speed remains.
    EXPECT_FLOAT_EQ(worn.MaxSpeed, car.Driving.MaxSpeed * 0.8f);
    // Speed divided by braking rate gives the time to stop: worn, it must be more than 1.3 times
    // as long, although the bike is slower.
    EXPECT_GT(worn.MaxSpeed / worn.BrakeReduceSpeed, 1.3f * fresh.MaxSpeed / fresh.BrakeReduceSpeed);
    EXPECT_EQ(worn.StartingCarTime, 10.5f);
}

TEST_F(DrivingTest, WearFollowsTheRepairmanAndStopsAtZero) {
    Open();
    const CarItem& car = Bike().MyCar;
    DataBase& data = DataBase::Instance();
    struct Case {
        float Ratio, Before, After;
    };
    // One use takes 0.1 times the ratio: 50 falls to 49.9, or to 49.8 at ratio 2. 0.15 less 0.2
    // stops at zero, and the last 0.08 is used up as well, although half of 0.1 would leave 0.03.
    for (const Case c : {Case{1, 50, 49.9f}, {2, 50, 49.8f}, {2, 0.15f, 0}, {0.5f, 0.08f, 0}}) {
        data.MyRepairMans[data.CurrentRepairMan()].Ratio = c.Ratio;
        car.SetPartValue(Consumables::Oil, c.Before);
        Bike().MyConsumer.UseOil();
        EXPECT_FLOAT_EQ(car.OilValue(), c.After) << c.Ratio << " on " << c.Before;
    }
}

TEST_F(DrivingTest, CrankingAddsUpOverPressesAndACaughtEngineRunsWithoutGas) {
    Open();
    Bike().Limits.StartingCarTime = 2;
    // 1.5 of 2 seconds give a rate of 0.75, which survives two seconds without gas. Another 0.7
    // fills it to 1, and the engine catches a moment later by itself; the battery still reads 100
    // before that.
    Run("press Gas \n wait 1.5 \n release Gas \n wait 2 \n expect ride.car == Off");
    EXPECT_EQ(Bike().MyCar.PileValue(), 100);
    EXPECT_NEAR(Bike().GetStartingRate(), 0.75f, 0.01f);  // The start button's ring.
    Run("press Gas \n wait 0.7 \n release Gas \n expect ride.car == Off");
    EXPECT_EQ(Bike().GetStartingRate(), 1);
    Run("until ride.car == Idle within 0.8");
    EXPECT_LT(Bike().MyCar.PileValue(), 100);
    EXPECT_EQ(Bike().GetStartingRate(), 0);
}

TEST_F(DrivingTest, AQuickEnginesSecondCatchDoesNotTakeTheGasAway) {
    Open();
    Bike().Limits.StartingCarTime = 0.5f;
    // The second press follows the catch at once, so a late second catch would drop the bike from
    // SpeedUp to Idle.
    Run("press Gas \n until ride.car == Idle \n release Gas \n press Gas \n wait 1 \n expect ride.car == SpeedUp");
}

TEST_F(DrivingTest, AFlatBatteryStallsAndTheOldBrakingDoesNotWearThePadsAgain) {
    Open();
    StartEngine();
    Run("press Gas \n wait 3 \n release Gas \n press Brake \n wait 1 \n release Brake");
    // Read after the one time the brake was used; the stall below brings the bike to zero without
    // the brake and must leave this value as it is.
    const float pads = Bike().MyCar.BreakePadValue();
    EXPECT_LT(pads, 100);

    Bike().MyCar.SetPartValue(Consumables::Pile, 0);
    Run("press Gas \n until ride.car == Off within 120 \n expect ride.speed == 0");
    EXPECT_EQ(Bike().MyCar.BreakePadValue(), pads);
    EXPECT_LT(Bike().MyCar.OilValue(), 100);
}

TEST_F(DrivingTest, GasAgainstTheBrakeChargesATakeOff) {
    Open();
    StartEngine();
    Run("press Brake \n until ride.speed == 0 \n press Gas \n wait 1 \n expect ride.speed == 0 \n release Brake");
    // One second of gas against the brake gives a take-off at a fifth of the top speed.
    EXPECT_NEAR(Bike().Speed(), Bike().MaxSpeed() / 5, 0.2f);
}

TEST_F(DrivingTest, TheFreeWheelieRunsOutAndRefills) {
    Open();
    StartEngine();
    Run(R"(press FreeWheelie
           wait 2.9
           expect ride.wheelie == true
           wait 0.2
           expect ride.car == Idle
           release FreeWheelie
           wait 5)");
    // The free wheelie lasts about three seconds, and five seconds of rest bring its rate to half.
    // That is not enough for a new one, but the ordinary wheelie does not depend on it and
    // outlasts four seconds.
    EXPECT_NEAR(Bike().GetAirTireTimeRate(), 0.5f, 0.02f);
    Run(R"(press FreeWheelie
           expect ride.wheelie == false
           release FreeWheelie
           press Wheelie
           wait 4
           expect ride.wheelie == true)");
}

TEST_F(DrivingTest, LanesChangeOnlyOnTheRoadAndAtSpeed) {
    Open();
    Run("swipe right \n expect ride.lane == 0");
    StartEngine();
    Run("swipe left \n expect ride.lane == 0");
    // The bike starts in lane 0 and must end in lane 3, so the fourth swipe changes nothing.
    for (int i = 0; i < 4; ++i) Run("swipe right");
    Run("wait 0.3 \n expect ride.lane == 3");
    EXPECT_EQ(Bike().CarTransform().Position().x, Bike().MyLineController.X(3));
}

TEST_F(DrivingTest, ANearMissPaysOnceForACar) {
    Open();
    StartEngine();
    const auto swerveBehind = [this](EnvironmentObject& car, float gap) {
        car.SetPosition(0, Bike().Z() + gap);
        Bike().OnChangeLineClick(CarControler::kRight);
        Run("wait 0.4");
        car.SetPosition(0, Bike().Z() + 30);
        Run("swipe left \n wait 0.4");
        return Match().MatchCoin;
    };
    // The limit lies between gaps of 4.5 and 6. The same object is used throughout, since a car
    // pays once; the try at 6 must not use that up.
    EnvironmentObject& car = *Road().Place(SpawnKind::Car, 0, Bike().Z() + 30);
    EXPECT_EQ(swerveBehind(car, 6), 0);
    EXPECT_EQ(swerveBehind(car, 4.5f), 50);
    EXPECT_EQ(swerveBehind(car, 4.5f), 50);
}

TEST_F(DrivingTest, AJumpFliesOverABlockAtDoubleSpeed) {
    Open();
    StartEngine();
    const float start = Bike().Z();
    Run("place Beton 0 5");
    Bike().Jump();
    Run("until ride.car != Jump \n expect ride.car == Idle");
    // The flight covers twice the lowest speed times its duration. The second block, met after
    // landing, shows that the protection ends with the jump.
    EXPECT_NEAR(Bike().Z() - start, 2 * Bike().MinSpeed() * CarControler::kJumpSeconds, 0.5f);
    Run("place Beton 0 5 \n until ride.car == Crash within 2");
}

TEST_F(DrivingTest, TheCameraFramesAFallASecondLateAndANewRideOpensInTheChosenView) {
    Open();
    CameraSystem& camera = Match().MyCameraSystem;
    StartEngine();
    EXPECT_EQ(camera.CurrentCameraState(), CameraStates::Idel);
    EXPECT_EQ(camera.CameraParentAnimator.GetInteger("State"), 1);

    // The camera must switch between 0.9 and 1.1 seconds after the crash.
    Run("place Beton 0 6 \n until ride.car == Crash \n wait 0.9");
    EXPECT_EQ(camera.CurrentCameraState(), CameraStates::Idel);
    Run("wait 0.2");
    EXPECT_EQ(camera.CurrentCameraState(), CameraStates::Crash);
    EXPECT_EQ(camera.CameraParentAnimator.GetInteger("State"), 4);

    camera.ChangeView(CameraMode::SideView);
    EXPECT_FALSE(camera.CameraParentAnimator.GetBool("BackView"));
    Run("expect stored.HLXK-CameraMode == 1");
    engine::SceneTree().Load("Map");
    Run("until loading == false");
    // Match is asked again, because the loaded scene has a camera system of its own.
    EXPECT_FALSE(Match().MyCameraSystem.CameraParentAnimator.GetBool("BackView"));
}

TEST_F(DrivingTest, TheCameraHoldsStillAHundredThousandUnitsOn) {
    Open();
    StartEngine();
    // Near 100000 neighbouring floats lie 1/128 apart, about 0.008, far more than the 0.0001
    // allowed below, so the gap holds still only if it is worked out more finely than that.
    Bike().CarTransform().SetZ(100000);
    Run("wait 8");
    const auto gap = [] {
        return Bike().CarTransform().WorldPose().Position.z -
               Match().MyCameraSystem.GameMainCamera.GetNode().WorldPose().Position.z;
    };
    const double first = gap();
    for (int step = 0; step < 30; ++step) {
        Step();
        ASSERT_NEAR(gap(), first, 1e-4);
    }
}

}  // namespace
}  // namespace game
