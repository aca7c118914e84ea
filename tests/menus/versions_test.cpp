/*
 * Drives the hangout, the menu reached through the version chooser, in two ways: by tapping as a
 * player would, and by calling the menu directly where a tap could not prove the point. The rides
 * are judged by what is left in MainManager once the Map scene has loaded: the bike, the rider and
 * the flags of the coming match.
 */
#include "foundation/data/data_base.h"
#include "menus/menu_settings.h"
#include "menus/menu_test.h"
#include "menus/versions/alternate_menu.h"

namespace game {
namespace {

class HangoutTest : public test::MenuTest {
protected:
    void SetUp() override {
        Start("SelectVersion");
        Run("until button AlternateMenu \n tap AlternateMenu \n until button Enter \n tap Enter \n until button Club");
    }
};

TEST_F(HangoutTest, TheClubLetsGoWhenItsZoomHasEnded) {
    Run("tap Club \n wait 0.5 \n tap LeaveClub");
    // Half a second after the tap the zoom is still running. Neither the leave button nor a direct
    // click may change the page yet.
    Brenzo_Menu::Instance().OnTouchClick();
    EXPECT_EQ(Brenzo_Menu::Instance().CurrentPage(), Brenzo_Menu::Pages::Club);
    Run("wait 1 \n tap LeaveClub \n until button Club \n back \n until button AlternateMenu");
    Run("wait 1 \n expect scene == SelectVersion \n tap AlternateMenu \n until button Enter");
}

TEST_F(HangoutTest, TheClubLendsItsOwnBikeAndRider) {
    // Set beforehand, so that the check below proves the club clears it.
    Main().MiniGameNoneBrake = true;
    Run("tap Club \n until button ClubPlay \n tap ClubPlay \n until scene == Map");
    EXPECT_EQ(Main().CurrentMacth.Car.Name, DataBase::Instance().GetCar(CarType::Harley)->Name);
    EXPECT_EQ(Main().CurrentMacth.RagdollDriver, MenuSettings::Instance().ClubDriverId);
    EXPECT_TRUE(Main().IsVIPGame);
    EXPECT_FALSE(Main().MiniGameNoneBrake);
    EXPECT_EQ(Player().PlayerCar().size(), 1u);
}

TEST_F(HangoutTest, ThePickerSendsOffOnlyABikeThatIsThere) {
    Player().AddCar(CarType::Vespa);
    // The list is now the first bike, the Vespa and the registered Harley. Two steps forward reach
    // the Harley, which has no Play button, and one step back gives the Vespa at index 1.
    Player().AddSabteNamCar(CarType::Harley, DataBase::Instance().CarIndex(CarType::Harley));
    Player().SetLastCarSelected(0);
    Main().IsVIPGame = true;
    Run("tap Start \n wait 0.5 \n expect not button PreviousBike \n tap NextBike \n tap NextBike");
    Run("expect not button NextBike \n expect not button Play \n tap PreviousBike \n tap Play \n until scene == Map");
    EXPECT_EQ(Main().CurrentMacth.Car.Name, Player().PlayerCar()[1].Name);
    EXPECT_FALSE(Main().IsVIPGame);
}

}  // namespace
}  // namespace game
