/*
 * Tests the police menu and the police ride. The menu tests walk through the vehicle and gun pages
 * by script and read choices, coins and flags back from the singletons. The ride tests load the
 * map with the patrol standing, place a car beside it, step until the check finds it out, then
 * hold it at set gaps to try aiming, firing and scoring. Hold expects a suspect already caught out
 * by CatchOut.
 */
#include <cmath>

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "minigames/police/police_data_base.h"
#include "minigames/police/police_menu.h"
#include "minigames/police/police_mode_system.h"
#include "minigames/police/police_widgets.h"
#include "minigames/police/stolled_car.h"

namespace game {
namespace {

using SuspectState = StolledCar::StolledCarState;

class PoliceMenu : public test::GameTest {
protected:
    void Open() {
        Start("Menu_PoliceVersion");
        Run("until button PolicePlay \n wait 0.5");
    }
    static MainManager& Main() { return MainManager::Instance(); }
};

TEST_F(PoliceMenu, AStoredChoiceBeyondTheCatalogueReadsAsTheFirst) {
    // The 2 stored further down is accepted as a vehicle, so 3 tries the first number past the
    // end, and 99 and -1 lie further out on either side.
    for (const int stored : {3, 99, -1}) {
        Store.Values["PoliceCurrentCar"] = Store.Values["PoliceCurrentGun"] = stored;
        Open();
        EXPECT_EQ(PoliceDataBase::Instance().CurrentCar(), 0) << stored;
        EXPECT_EQ(PoliceDataBase::Instance().CurrentGun(), 0) << stored;
        Run("tap PolicePlay \n until button ChooseCar \n expect not button PreviousCar");
    }
    Store.Values["PoliceCurrentCar"] = 2;
    Open();
    EXPECT_EQ(PoliceDataBase::Instance().CurrentCar(), 2);
}

TEST_F(PoliceMenu, AnItemIsUnlockedOnceForExactlyItsPrice) {
    Open();
    const PoliceDataBase::Gun& shotgun = PoliceDataBase::Instance().Guns[1];
    ASSERT_GT(shotgun.Price, 0);
    Run("tap PolicePlay \n until button ChooseCar \n tap ChooseCar \n until button ChooseGun \n tap NextGun");

    // One coin short: the tap brings up a dialog, and declining it must leave both the coins and
    // the lock as they were.
    Main().SetCoin(shotgun.Price - 1);
    Run("tap ChooseGun \n until dialog == 1 \n tap DialogNo \n until dialog == null");
    EXPECT_EQ(Main().Coin(), shotgun.Price - 1);
    EXPECT_FALSE(shotgun.IsUnlocked());

    Main().SetCoin(shotgun.Price);
    // With exactly the price, this tap spends the coins and unlocks the gun, nothing more. It
    // takes a second tap on the same button to choose the gun and open the map.
    Run("tap ChooseGun \n wait 0.3");
    EXPECT_EQ(Main().Coin(), 0);
    EXPECT_TRUE(shotgun.IsUnlocked());
    EXPECT_EQ(PoliceDataBase::Instance().CurrentGun(), 0) << "unlocking is not choosing";

    Run("tap ChooseGun \n until scene == Map");
    EXPECT_EQ(Main().Coin(), 0);
    EXPECT_EQ(PoliceDataBase::Instance().CurrentGun(), 1);
}

TEST_F(PoliceMenu, TheVehicleSetsUpARideInFullConditionBeforeTheGunIsChosen) {
    Open();
    const CarItem& entry = *PoliceDataBase::Instance().Cars[0].GetCarItem();
    // The worn oil and the two flags of other games are set beforehand, so the checks below can
    // pass only if the menu overwrites them.
    entry.SetPartValue(Consumables::Oil, 12);
    Main().IsNissanGame = Main().MiniGameNoneBrake = true;
    // The gun page is left without a choice, so whatever is set up afterwards was done when the
    // vehicle was chosen.
    Run("tap PolicePlay \n until button ChooseCar \n tap ChooseCar \n until button ChooseGun \n tap BackGun");
    Run("until button ChooseCar \n tap BackCar \n until button PolicePlay");
    EXPECT_TRUE(Main().IsPoliceGame);
    EXPECT_FALSE(Main().IsNissanGame || Main().MiniGameNoneBrake || Main().IsVIPGame);
    EXPECT_EQ(Main().CurrentMacth.Car.Name, entry.Name);
    EXPECT_EQ(entry.OilValue(), 100);
}

/// A police ride on the first vehicle with the first gun, the patrol standing with its engine off.
class PoliceRide : public test::GameTest {
protected:
    PoliceRide() {
        Start("Menu_PoliceVersion");
        Run("until button PolicePlay");
        // The ride is prepared before the map is loaded, which takes the place of walking through
        // the choice pages.
        PreparePoliceRide();
        SceneLoader::Instance().Load(Scenes::Map);
        Run("until scene == Map");
    }

    /// The black page and the loading tip are gone.
    void WaitForTheRoad() { Run("until loading == false \n until button Gas"); }

    static PoliceModeSystem& Patrol() { return PoliceModeSystem::Instance(); }
    static StolledCar& Suspect() { return Patrol().Suspect(); }
    static float PatrolZ() { return CarControler::Instance().Z(); }

    /// A stolen car that has been found out, beside the patrol.
    void CatchOut() {
        WaitForTheRoad();
        Run("place Suspect 1 0");
        Run("until patrol.suspect == Escape within 5");
    }

    /// Keeps the suspect `gap` ahead of the standing patrol for `seconds`, with the fire button held or not.
    void Hold(float gap, float seconds, bool firing = false) {
        firing ? Patrol().OnShootClickDown() : Patrol().OnShootClickUp();
        // Sixty steps make a second. Rounding keeps a small float error from dropping a step: 0.1
        // s gives 6.
        for (int step = 0; step < std::lround(seconds * 60); ++step) {
            const Vec3 at = Suspect().GetNode().Position();
            // Put back before each step, because the step itself may move the car. Only z is
            // forced; x and y stay as the game left them.
            Suspect().GetNode().SetPosition({at.x, at.y, PatrolZ() + gap});
            Step();
        }
        // The trigger is let go at the end, so that firing does not reach into whatever the test
        // does next.
        Patrol().OnShootClickUp();
    }
};

TEST_F(PoliceRide, AnInnocentCarIsCheckedOnceAndAStolenOneFlees) {
    WaitForTheRoad();
    Run("place Innocent 1 0 \n until patrol.scanning == true within 1 \n until patrol.scanning == false within 5");
    EXPECT_EQ(Suspect().CurrentState, SuspectState::Off);
    Run("wait 1 \n expect patrol.scanning == false");

    Run("place Suspect 1 0 \n until patrol.suspect == Escape within 5");
    Run("wait 0.5 \n expect patrol.suspect == Escape");
}

TEST_F(PoliceRide, MovingOffStopsACheckAndStoppingAgainStartsItAfresh) {
    WaitForTheRoad();
    Run("place Suspect 1 2 \n until patrol.scanning == true within 1 \n press Gas \n until ride.speed > 0 within 3");
    Run("expect patrol.scanning == false \n release Gas \n press Brake \n until patrol.scanning == true within 5");
    // If more than 0.2 s of the first check had been kept, the suspect would be found out by now.
    Run("wait " + std::to_string(PatrolTuning::Instance().MaxAnalyseTime - 0.2f));
    EXPECT_EQ(Suspect().CurrentState, SuspectState::Off) << "the check began again from nothing";
    Run("until patrol.suspect == Escape within 0.5");
}

TEST_F(PoliceRide, ShotsHitOnlyOnceTheMarkIsLockedAndAWreckScoresOnce) {
    CatchOut();
    Hold(3, 1);
    Hold(9, 0.1f);  // Away and back: the lock starts again.
    // Added to the first second of aiming, this would pass the lock time by 0.8 s. The suspect is
    // still unhurt because the spell at gap 9 cleared the count.
    Hold(3, PoliceShootTarget::kLockSeconds - 0.2f, true);
    EXPECT_EQ(Suspect().CurrentState, SuspectState::Locked);
    EXPECT_EQ(Suspect().CurrentHealth, 1) << "the mark was not locked yet";

    const PoliceDataBase::Gun& gun = PoliceDataBase::Instance().ChosenGun();
    // Damage is a share of the full health of 1, rounded up to whole shots: a damage of 0.3 would
    // need 4 hits.
    const int hits = static_cast<int>(std::ceil(1 / gun.Damage));
    // The time has room for one reload fewer than there are hits, plus a small rest, so the
    // suspect must still be one hit short. The further reload time below brings the wreck.
    Hold(3, 0.3f + gun.ReloadTime * static_cast<float>(hits - 1) - 0.1f, true);
    EXPECT_EQ(Suspect().CurrentState, SuspectState::Locked) << "a hit short of the wreck";
    Hold(3, gun.ReloadTime, true);
    ASSERT_EQ(Suspect().CurrentState, SuspectState::Crashed);
    const float score = Patrol().CurrentScore();
    // A wreck's worth varies between 500 and 999 times EachCarScore, so the test sets bounds and
    // then compares with the score it has read.
    EXPECT_GE(score, 500 * PatrolTuning::Instance().EachCarScore);
    EXPECT_LE(score, 999 * PatrolTuning::Instance().EachCarScore);

    // However long the patrol keeps close and fires, the wreck counts once.
    Hold(3, PoliceShootTarget::kLockSeconds + gun.ReloadTime * 3, true);
    EXPECT_EQ(Patrol().CurrentScore(), score);
}

TEST_F(PoliceRide, AMarkPutAwayLosesTheLockThatWasComing) {
    CatchOut();
    Hold(3, 2);
    Hold(9, 0.2f);
    EXPECT_EQ(Suspect().CurrentState, SuspectState::Escape);
    Hold(3, 1.5f);
    EXPECT_FALSE(Patrol().Aim().TargetIsLocked()) << "the first lock would have come by now";
    // With the 1.5 s just held this makes kLockSeconds + 0.1 at the near gap, so a lock counted
    // from the return is due.
    Hold(3, PoliceShootTarget::kLockSeconds - 1.4f);
    EXPECT_TRUE(Patrol().Aim().TargetIsLocked());
}

TEST_F(PoliceRide, TheNextSuspectIsNotHitBeforeTheMarkLocksOnIt) {
    CatchOut();
    Hold(3, PoliceShootTarget::kLockSeconds + 0.1f);
    ASSERT_TRUE(Patrol().Aim().TargetIsLocked());
    // The suspect is placed and found out again while the old lock still stands; that lock must
    // not carry over to it.
    CatchOut();
    EXPECT_FALSE(Patrol().Aim().IsAiming());
    Hold(3, PoliceShootTarget::kLockSeconds - 0.2f, true);
    EXPECT_EQ(Suspect().CurrentHealth, 1);
}

TEST_F(PoliceRide, TheSuspectCrashesThePatrolOnlyAfterTheGrace) {
    // There is no wait for the road here: the two overlap right at the start of the ride, when
    // contact must not yet crash the patrol.
    Run("place Suspect 0 0 \n wait 0.2 \n expect ride.car == Off");
    // After the grace the suspect is first taken 30 ahead and then put back on the patrol, so the
    // contact begins anew instead of going on from the first one.
    Run("wait 3 \n place Suspect 2 30 \n wait 0.2 \n place Suspect 0 0 \n until ride.state == GameOver within 3");
    Run("until button ResultsMenu within 5 \n expect patrol.score == 0");
}

TEST_F(PoliceRide, TheSirenGoesOnAndOffWithTheHorn) {
    WaitForTheRoad();
    Run("press Gas \n until ride.speed > 0 within 5 \n release Gas \n tap Horn \n wait 0.2 \n expect patrol.siren == true");
    EXPECT_TRUE(engine::SceneTree().FindRoot("Map")->FindChild("Beacons")->IsActive());
    Run("tap Horn \n wait 0.2 \n expect patrol.siren == false");
}

TEST_F(PoliceRide, TheMatchLetsGoOfARideThatHasGone) {
    WaitForTheRoad();
    const CoreManager& match = CoreManager::Instance();
    EXPECT_EQ(match.PoliceSystemClass.Get(), &Patrol());
    Patrol().GetNode().Destroy();
    // The reference is read one step after Destroy, by which time it must be null.
    Step();
    EXPECT_EQ(match.PoliceSystemClass.Get(), nullptr);
}

}  // namespace
}  // namespace game
