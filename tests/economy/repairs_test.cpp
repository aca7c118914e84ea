/*
 * Checks what repairs cost and what they change, for worn parts as well as for the body, which
 * takes time. Each test opens the workshop with a number of coins, taps through the repair page or
 * calls its handlers, and compares coins, part values and numbered dialogs. The bike under test is
 * the one held by the current ride, and the repairmen and prices are shared data that a test may
 * change before it opens the page.
 */
#include "economy/garage/repair_body_system.h"
#include "economy/garage/repair_page.h"
#include "economy/garage/repairman_card.h"
#include "economy/workshop_test.h"
#include "foundation/data/data_base.h"

namespace game {
namespace {

using enum Consumables;

class RepairsTest : public test::WorkshopTest {
protected:
    // Looks the bike up at each call, so it follows when a test gives the ride another one.
    static const CarItem& Bike() { return Main().CurrentMacth.Car; }

    /// Opens the page for the oil of a worn bike.
    void OpenOil() { Run("tap Wear \n tap RepairOil \n until button Repairman0"); }
    void BeginBodyRepair() { Run("tap Body \n wait 0.3 \n expect dialog == 21 \n tap DialogYes \n wait 0.3"); }
    static bool IsRepairing() { return Bike().CurrentAvailblity() == CarAvailblity::Repairing; }
};

TEST_F(RepairsTest, APartCostsItsRoundedPriceButNeedsTheWholeOne) {
    // A price of 12.5 is refused at 12 coins, although only 12 are taken from someone who has 13.
    // Halves round to the even number, so 13.5 takes 14.
    const struct {
        float Price;
        int Before, After;
    } cases[] = {{12.5f, 12, 12}, {12.5f, 13, 1}, {13.5f, 14, 0}};
    Open(0);
    DataBase::Instance().MyRepairMans[2].Price = 0.5f;
    for (const auto& c : cases) {
        const bool paid = c.After != c.Before;
        // The repairman's factor of 0.5 halves this again, so the oil costs exactly c.Price.
        Tuning().OilPrice = 2 * c.Price;
        Main().SetCoin(c.Before);
        // Starting from another repairman shows that the tap itself makes the choice, even when
        // the coins fall short.
        DataBase::Instance().SetCurrentRepairMan(0);
        OpenOil();
        Run("tap Repairman2");

        EXPECT_EQ(Main().Coin(), c.After);
        EXPECT_EQ(Bike().OilValue() == 100, paid);
        EXPECT_LT(Bike().PileValue(), 100);
        EXPECT_EQ(DataBase::Instance().CurrentRepairMan(), 2);
        EXPECT_EQ(RepairPageUI::Instance().IsOpen(), !paid);
        // After a refusal the dialog and the page are still open and must be closed, or the next
        // case could not open the oil page again.
        Run(paid ? "expect not button RepairOil" : "expect dialog == 1 \n tap DialogNo \n back \n wait 0.1");
    }
    EXPECT_EQ(Bike().PartRepairMan(Oil), 2);
}

TEST_F(RepairsTest, TooFewCoinsLeadToTheShopAndBackClosesOnePageAtATime) {
    Open(0);
    OpenOil();
    // With no coins the dialog leads on to the shop. It lies over the repair page, which is why
    // two steps back are needed to see the parts again.
    Run("tap Repairman0 \n wait 0.3 \n tap DialogYes \n until button FreeVideo");
    Run("back \n wait 0.1 \n expect button Repairman0 \n back \n wait 0.1 \n expect button RepairOil");
}

TEST_F(RepairsTest, AllPartsAreRepairedForCoinsOrAWatchedVideo) {
    // All parts together cost 2,400, so 2,399 coins repair nothing. A video leaves the 7 coins
    // alone, and repairs only if it was watched to the end.
    const struct {
        const char* Button;
        int Before;
        AdShowResult Result;
        int After;
        const char* Dialog;
        bool Repaired;
    } cases[] = {{"RepairAllCoins", 2399, {}, 2399, "1", false},
                 {"RepairAllCoins", 2400, {}, 0, "null", true},
                 {"RepairAllVideo", 7, AdShowResult::CancelledByUser, 7, "27", false},
                 {"RepairAllVideo", 7, AdShowResult::Showed, 7, "23", true}};
    Open(0);
    for (const auto& c : cases) {
        Main().SetCoin(c.Before);
        Videos->Result = c.Result;
        OpenOil();
        Run(fmt::format("tap {} \n expect coins == {} \n expect dialog == {}", c.Button, c.After, c.Dialog));
        Run("if button DialogOk then tap DialogOk \n if button DialogNo then tap DialogNo \n expect button Wear");
        for (const Consumables part : {Oil, Pile, Tire}) EXPECT_EQ(Bike().PartValue(part) == 100, c.Repaired);
    }
    Videos->Available = false;
    OpenOil();
    Run("expect not button RepairAllVideo");
}

TEST_F(RepairsTest, ARideRepairsItsOwnBikeAlsoWhenThatIsNotOwned) {
    Open(10'000);
    // A copy keeps the owned bike within reach once the ride's bike is replaced below.
    const CarItem owned = Bike();
    owned.SetPartValue(Oil, 5);
    Main().CurrentMacth.Car = DataBase::Instance().Car.back();
    OpenOil();
    Run("tap Repairman0");
    EXPECT_EQ(Bike().OilValue(), 100);
    EXPECT_EQ(owned.OilValue(), 5);
}

TEST_F(RepairsTest, TheStoresPageStaysOpenAndSellsOneRepair) {
    Open(10'000);
    RepairPageUI& page = BuildStoreMyCarRepairPage(Root());
    int refreshes = 0;
    page.OnRefresh.Subscribe(page, [&refreshes] { ++refreshes; });
    page.Active(Oil, -1);
    Run("wait 0.15 \n expect not button Repairman0 \n until button Repairman0");
    // Two calls in a row stand for a double click. Only one may count: 10,000 - 500 = 9,500 coins
    // and a single refresh.
    page.StoreMyCarRepairPage_OnClickBuy(0);
    page.StoreMyCarRepairPage_OnClickBuy(0);
    Run("wait 0.1 \n expect coins == 9500 \n expect button CloseRepair \n expect not button Repairman0");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RepairsTest, SkillRunsFromTheWorstRepairmanToTheBest) {
    Open(0);
    EXPECT_FLOAT_EQ(RepairmanSkill(1), 0.2f);
    EXPECT_FLOAT_EQ(RepairmanSkill(3), 1.2f);
    // With equal ratios there is no worst or best to measure between, and everyone counts as the
    // best at 1.2.
    for (auto& man : DataBase::Instance().MyRepairMans) man.Ratio = 1;
    EXPECT_FLOAT_EQ(RepairmanSkill(1), 1.2f);
}

TEST_F(RepairsTest, ABodyRepairEndsWithItsTimeThroughARestartAndAClockSetBack) {
    Open(0);
    Run("tap Body \n wait 0.3 \n tap DialogNo");
    EXPECT_FALSE(IsRepairing());
    BeginBodyRepair();
    // The start now lies 900,000 seconds ahead, and the repair must begin its time anew instead of
    // waiting for that moment. After 0.5 + 1,797 + 0.5 = 1,798 seconds it still runs; three
    // seconds later it is over.
    Run("tap Body \n expect dialog == null \n restart \n clock -900000 \n wait 0.5 \n clock +1797 \n wait 0.5");
    EXPECT_TRUE(IsRepairing());
    Run("wait 3 \n expect not button FinishBodyRepair \n expect dialog == null");
    EXPECT_FALSE(IsRepairing());
}

TEST_F(RepairsTest, FinishingABodyRepairIsPaidOnce) {
    Open(4999);
    BeginBodyRepair();
    Run("tap FinishBodyRepair \n wait 0.3 \n expect dialog == 1 \n tap DialogNo \n expect coins == 4999");
    EXPECT_TRUE(IsRepairing());
    Main().SetCoin(10'000);
    Run("tap FinishBodyRepair");
    // The tap has already finished the repair, so this call finds nothing to do and must not take
    // another 5,000.
    RepairBodySystem::Instance().FinishNow(Bike());
    EXPECT_EQ(Main().Coin(), 5000);
    EXPECT_FALSE(IsRepairing());
}

}  // namespace
}  // namespace game
