/*
 * Browses, repairs and rides bikes from the garage and enters maps from its panels. OpenWith
 * prepares the player's bikes before the garage opens, and the tests then press buttons by script
 * and compare the shown bike, the models on the turntable and the match handed to the ride.
 * Several presses are made on purpose while a change or a notice is still running, so the short
 * waits between steps matter.
 */
#include "foundation/data/data_base.h"
#include "menus/garage/select_car_panel.h"
#include "menus/menu_scene.h"
#include "menus/menu_test.h"

namespace game {
namespace {

class GarageTest : public test::MenuTest {
protected:
    /// Opens the garage on the first bike, with these beside it.
    void OpenWith(std::initializer_list<CarType> further) {
        OpenFirstPage();
        for (const CarType type : further) Player().AddCar(type);
        // Bikes are added and the first one selected before OpenGarage, so that the garage opens
        // with the full row and at index 0.
        Player().SetLastCarSelected(0);
        OpenGarage();
    }

    static int Shown() { return MenuScene::Instance().SelectCarPanelScript.SelectedCarNumber(); }
    static std::size_t ModelsIn(const char* slot) {
        return MenuScene::Instance().GetNode().SceneRoot().FindChild("Turntable")->FindChild(slot)->Children().size();
    }
};

TEST_F(GarageTest, PressesDuringAChangeAddUpAndStopAtTheLastBike) {
    OpenWith({CarType::Honda, CarType::Vespa, CarType::Harley});
    // Four presses with just three bikes ahead. The first change is still running when the number
    // is read, so it is 1; 0.6 seconds later the waiting presses have brought it to 3, and the
    // fourth adds nothing.
    Run("expect not button PreviousBike \n tap NextBike \n tap NextBike \n tap NextBike \n tap NextBike");
    EXPECT_EQ(Shown(), 1);
    Run("wait 0.6 \n expect not button NextBike");
    EXPECT_EQ(Shown(), 3);
    // One model in one slot and none in the other: the models passed on the way are gone.
    EXPECT_EQ(ModelsIn("R"), 1u);
    EXPECT_EQ(ModelsIn("O"), 0u);

    // Browsing alone chooses nothing.
    Run("tap Back \n until button Start");
    OpenGarage();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ModelsIn("R"), 1u);
}

TEST_F(GarageTest, TheRideGetsTheBikeThatTheMapWasChosenFor) {
    OpenWith({CarType::Honda, CarType::Vespa});
    // Flags left on from other kinds of match, which choosing a map here must clear.
    Main().IsPoliceGame = Main().IsVIPGame = true;
    // Play is tapped while the first change is running and the second press still waits, so the
    // ride must get bike 1 and not bike 2.
    Run("tap NextBike \n tap NextBike \n tap Play \n until button Map1 \n tap Map1 \n until button EnterMap");
    // The back press comes right after entering and must not call the entry off.
    Run("tap EnterMap \n back \n until scene == Map within 3");
    EXPECT_EQ(Main().CurrentMacth.Car.Name, Player().PlayerCar()[1].Name);
    EXPECT_EQ(Main().CurrentMacth.CurrentMap.Name, "Bazaar");
    EXPECT_EQ(Player().LastCarSelected(), 1);
    EXPECT_FALSE(Main().IsPoliceGame || Main().IsVIPGame);
}

TEST_F(GarageTest, ABarredMapCannotBeEnteredEvenWhileAnotherNoticeFades) {
    OpenWith({});
    // Map3 is tapped half a second after Map0, while the first notice is still there. EnterMap
    // must be missing both at once and after the change of notice.
    Run("tap Play \n wait 1 \n tap Map0 \n wait 0.5 \n tap Map3 \n expect not button EnterMap \n wait 0.5");
    Run("expect text در کلاس 4 \n expect not button EnterMap");
    // A second tap on the same map takes its notice away.
    Run("tap Map3 \n wait 0.5 \n expect not text در کلاس 4");
    Run("tap CloseMaps \n wait 3 \n expect scene == Menu \n expect button Play");
}

TEST_F(GarageTest, ComesBackFromTheOlderMapPanelThoughTheCameraNeverLeft) {
    OpenWith({});
    // Opens the older panel directly, as the path through Play leads to the newer one.
    MenuScene::Instance().ChangePanel(UIPanel::SelectMap);
    Run("wait 1 \n back \n tap CloseLastMap \n until button Play within 1");
}

TEST_F(GarageTest, AnAdvertisedBikeRidesAgainOnceItsAdvertIsCancelled) {
    OpenFirstPage();
    const CarItem& bike = Player().SelectedCar();
    // Worn oil gives the garage something to repair: the button must be hidden while the advert
    // runs and work after it is cancelled.
    bike.SetPartValue(Consumables::Oil, 40);
    bike.SetCurrentAvailblity(CarAvailblity::IsAdvertised);
    Player().CurrentAds.SetCarName(bike.Name);
    // An advert is spread over three places, the bike's availability, the name in the advert and
    // the player's flag, and the set-up has to fill them all.
    Player().SetAdveritised(true);

    Run("tap Start \n until button CancelAdvert \n expect not button Play \n expect not button RepairOil");
    Run("tap CancelAdvert \n expect button Play");
    EXPECT_FALSE(Player().Adveritised());
    Run("tap RepairOil \n until button Repairman0 \n tap Repairman0 \n until button Play \n expect not button RepairOil");
}

TEST_F(GarageTest, APreOrderedBikeRidesWhenItsTimeIsUp) {
    OpenFirstPage();
    Player().AddSabteNamCar(CarType::Vespa, DataBase::Instance().CarIndex(CarType::Vespa));
    OpenGarage();
    // The clock jumps 1790 seconds and 2 more pass with the bike still locked. It must open within
    // the next 12, which puts the waiting time between 1792 and 1804 seconds.
    Run("tap NextBike \n clock +1790 \n wait 2 \n expect not button Play \n until button Play within 12");
}

}  // namespace
}  // namespace game
