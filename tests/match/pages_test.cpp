/*
 * Works the pages that interrupt or end a ride: the pause with its questions, the back key, and
 * the offer of a second chance with its price, time limit and video. Input goes through scripts,
 * and the results are read from the ride's state, the dialog number and the coins. CrashAndWait
 * brings up the offer and lets half a second of it pass, which counts in the timings here.
 */
#include "foundation/services/ad_service.h"
#include "match/ride_test.h"

namespace game {
namespace {

using PagesTest = test::RideTest;

TEST_F(PagesTest, ThePauseHoldsTheRideAndAsksBeforeLeavingIt) {
    Open();
    StartEngine();
    Run("tap Pause \n until button Resume \n remember z ride.z");
    // Each way out of the pause asks with its own dialog, and answering no must lead back to the
    // pause so that the next button can be tapped.
    for (const auto& [button, dialog] : {std::pair("PauseMenu", 30), {"PauseStore", 29}, {"PauseRestart", 34}}) {
        Run(fmt::format("tap {} \n expect dialog == {} \n until button DialogNo \n tap DialogNo \n wait 0.5", button,
                        dialog));
    }
    Run("expect text 1 \n expect not text 2 \n tap Camera \n expect text 2");
    // The position remembered when the pause began must still hold after all the dialogs, and must
    // grow within a tenth of a second of resuming.
    Run("expect ride.z == $z \n tap Resume \n until ride.z > $z within 0.1");

    Run("back \n wait 0.1 \n expect ride.state == Pause \n expect dialog == 30");
    // The extra back press falls while the ride is already being left and must not stop that.
    Run("until button DialogYes \n tap DialogYes \n back \n until scene == Menu");
    // A time scale changed by the pause would otherwise carry over into the menu.
    EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(PagesTest, BeforeTheBikeHasMovedTheBackKeyLeavesAtOnce) {
    Open();
    Run("back \n wait 0.1 \n expect dialog == null \n until scene == Menu");
    EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(PagesTest, TheSecondChanceDoublesFromItsThirdOfferUpToACap) {
    Open();
    // The twelve prices add up to 151,200, so the player can afford them all.
    MainManager::Instance().SetCoin(1'000'000);
    int offer = 0;
    // From the third offer on the price doubles: the tenth costs 25,600, and the eleventh would
    // cost 51,200 but is held at 50,000.
    for (const int price : {100, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 50000, 50000}) {
        CrashAndWait();
        Run(++offer <= 2 ? "expect button ChanceVideo" : "expect not button ChanceVideo");
        Run(fmt::format("remember before coins \n tap ChancePay \n expect coins == $before - {}", price));
        Run("expect ride.state == Play");
    }
}

TEST_F(PagesTest, TheSecondChanceEndsInOneAnswer) {
    // The second case times the offer: 0.5 seconds from CrashAndWait and 4.3 here leave it open,
    // and by 5.3 it is over. With 99 coins, one short of the price, the dialog stops that
    // countdown, since the offer outlasts 10 seconds.
    const struct {
        int Coins;
        const char* Script;
    } cases[] = {
        {100, "tap ChancePay \n expect coins == 0 \n wait 6 \n expect ride.state == Play"},
        {100, "wait 4.3 \n expect ride.state == Repechage \n until ride.state == GameOver within 0.5"},
        {99,
         "tap ChancePay \n expect dialog == 1 \n until button DialogNo \n tap DialogNo \n wait 10 \n"
         "tap ChanceDecline \n expect ride.state == GameOver \n expect coins == 99"},
        {0, "wait 4 \n tap ChanceVideo \n until dialog == 31 \n wait 6 \n expect ride.state == Play"},
        {0, "tap ChanceVideo \n until button VideoClose \n tap VideoClose \n expect ride.state == GameOver"},
    };
    for (const auto& [coins, script] : cases) {
        SCOPED_TRACE(script);
        // Empties the store before Open, so that nothing saved by the previous case changes this
        // one.
        Store.Values.clear();
        Open();
        MainManager::Instance().SetCoin(coins);
        CrashAndWait();
        Run(script);
    }
}

TEST_F(PagesTest, TheDailyVideoLimitLeavesTheOfferOpen) {
    Open();
    AdTiming::Instance().LimitCount = 0;
    CrashAndWait();
    // The 10 seconds under the dialog are longer than the offer normally lasts, so finding
    // ChancePay afterwards shows that the countdown was held.
    Run("tap ChanceVideo \n expect dialog == 43 \n wait 10 \n tap DialogOk \n until button ChancePay");
    Run("tap ChancePay \n expect ride.state == Play");
}

}  // namespace
}  // namespace game
