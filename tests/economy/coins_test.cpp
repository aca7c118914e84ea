/*
 * Checks how coins are shown, earned and paid out, by playing the game through script lines and by
 * calling its systems directly. A test usually opens a game with a given balance, acts through
 * Run, and then compares the boards, dialogs and balance. Where a table of cases runs within one
 * game, the balance carries over, so the expected coins are running totals and the order of the
 * rows matters. OfflineEarningsTest alone needs no running game and checks plain arithmetic.
 */
#include <climits>

#include "economy/coins/coin_system.h"
#include "economy/coins/offline_workers.h"
#include "economy/workshop_test.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using enum AdShowResult;

class CoinsTest : public test::WorkshopTest {
protected:
    static CoinSystem& Coins() { return CoinSystem::Instance(); }

    // Taps the button, leaves the game, moves the clock and comes back. The format {1:+} always
    // writes the sign, so 2 goes into the script as +2 and -600 as -600. The short waits let the
    // game run between the changes of focus.
    void Visit(const std::string& button, int seconds) {
        Run(fmt::format("until button {0} \n tap {0} \n focus off \n wait 0.1 \n clock {1:+} \n focus on \n wait 0.1",
                        button, seconds));
    }

    /// What each pop-up of the board shows, in order; empty for one that is not up. A rise must be green, a fall red.
    static std::vector<std::string> PopUps(const CoinBoard& board) {
        std::vector<std::string> shown;
        for (const CoinBoardPlusNumber* popUp : board.GetNode().FindAll<CoinBoardPlusNumber>()) {
            const Label& text = *popUp->GetNode().FindAll<Label>().at(0);
            const bool up = popUp->GetNode().IsActive();
            if (up) {
                EXPECT_EQ(text.Style.Ink, text.Text().starts_with('+') ? theme::kLime : theme::kCoral) << text.Text();
            }
            // Hidden pop-ups keep their place as empty strings, so a test can tell which one was
            // used.
            shown.push_back(up ? text.Text() : "");
        }
        return shown;
    }
    static std::string Comma(int coins) { return MathHelper::GetStringWithComma(coins); }

    /// Comes back to a bike that has earned 6000 coins.
    void ReturnAfterAnHour() {
        PlayerInformation::Instance().AddCar(CarType::Tesla);
        // The stored time of the last presence is set back by 60 minutes, which MenuCheck then
        // takes for an absence.
        PlayerData::SetInt("OWLs", OfflineWorkers::GetNowTime_InMinutes() - 60);
        OfflineWorkers::Instance().MenuCheck();
        Run("wait 0.3");
    }
};

TEST_F(CoinsTest, TheBoardCountsToEachNewBalanceAlsoWhilePaused) {
    Open(1000);
    // At scale 0 the game's time stands still, so the count must not depend on it.
    Time().SetScale(0);
    Main().AddCoin(0);
    Run("wait 0.2 \n expect not text -0 \n expect not text +0");
    // 1,000 and 2,000,000,001 make 2,000,001,001, close to the largest int. The count is still
    // under way after 0.5 s and done after 1.1 s, and the pop-up is gone at 1.6 s.
    Main().AddCoin(2'000'000'001);
    Run("wait 0.5 \n expect text +2000000001 \n expect not text 2,000,001,001");
    Run("wait 0.6 \n expect text 2,000,001,001 \n wait 0.5 \n expect not text +2000000001");
}

TEST_F(CoinsTest, EachChangeFloatsOnTheFirstFreePopUpAndNoneWhenAllAreUp) {
    // In the last row -7 comes 1.5 s after +5, whose pop-up is free again, while +6 is only 0.75 s
    // old and still up. In the third row the fourth change finds all three pop-ups taken and is
    // not shown.
    const struct {
        std::vector<int> Changes;
        float Gap;
        std::vector<std::string> Shown;
    } cases[] = {{{5, 5}, 0.2f, {"+5", "+5", ""}},
                 {{-3, 20}, 0.2f, {"-3", "+20", ""}},
                 {{5, 6, 7, 8}, 0.1f, {"+5", "+6", "+7"}},
                 {{5, 6, -7}, 0.75f, {"-7", "+6", ""}}};
    Open(1000);
    int balance = 1000;
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.Changes.size(); ++i) {
            if (i > 0) Run(fmt::format("wait {}", c.Gap));
            Main().AddCoin(c.Changes[i]);
            // Changes without a pop-up count too: the balance goes from 1000 to 1010, 1027, 1053
            // and 1057.
            balance += c.Changes[i];
        }
        Run("wait 0.1");
        for (CoinBoard* board : {&Coins().MyCoinBoard, &Coins().MyCoinGamePlay}) {
            EXPECT_EQ(PopUps(*board), c.Shown) << c.Changes.size() << " changes " << c.Gap << " s apart";
        }
        // The wait also clears the pop-ups, so the next row starts with all of them free.
        Run(fmt::format("wait 1.5 \n expect text {} \n expect not text {}", Comma(balance), c.Shown.front()));
    }
}

TEST_F(CoinsTest, SpendingSoundsOnlyInTheStore) {
    Open(1000);
    Main().AddCoin(-300);
    Run("wait 0.1 \n expect text -300 \n expect not sounds contains effects/spend");
    // Only the scene's name is set, without loading the store, so the scene alone decides about
    // the sound.
    SceneLoader::Instance().AvailbeScene = Scenes::Store;
    Main().AddCoin(-200);
    Run("wait 0.1 \n expect sounds contains effects/spend");
}

TEST_F(CoinsTest, TheMatchBoardStaysForFiveSecondsAfterTheLastGain) {
    Open(0);
    Coins().ShowGamePlayCoin();
    Run("wait 2");
    Coins().ShowGamePlayCoin();
    // This is 6.9 s after the first call but 4.9 s after the second, so the board is still up only
    // if the second call started the time afresh.
    Run("wait 4.9");
    EXPECT_EQ(Coins().MyCoinGamePlay.CurrentCoinBoardState(), CoinBoardState::Show);
    Run("wait 0.2");
    EXPECT_EQ(Coins().MyCoinGamePlay.CurrentCoinBoardState(), CoinBoardState::Hide);
}

TEST_F(CoinsTest, ClosingTheShopEndsItsPauseAndHidesABoardThatOnlyItShowed) {
    Open(0);
    Coins().SetStateCoinBoard(false);
    Time().SetScale(0.5f);
    Coins().ShowStoreCoinWithPause();
    // The second call finds the scale already at 0. Closing must still bring back 0.5, not the 0
    // of the pause.
    Coins().ShowStoreCoinWithPause();
    Run("wait 0.4 \n expect button MoreCoins");
    EXPECT_EQ(Time().Scale(), 0);
    Run("tap CloseCoinShop \n wait 0.4 \n expect not button MoreCoins \n expect not button FreeVideo");
    EXPECT_EQ(Time().Scale(), 0.5f);
}

TEST_F(CoinsTest, EachResultOfAVideoHasItsDialogAndOnlyAWatchedOnePays) {
    const struct {
        AdShowResult Result;
        int Dialog, Coins;
        // The limit is 2 and two videos are paid for, 5 and then 70 coins, after a failed and a
        // cancelled one. Those two therefore use up nothing, and the last row gets dialog 43 and
        // no coins.
        float Watched;
    } cases[] = {{Failed, 26, 0, 0},
                 {CancelledByUser, 27, 0, 0},
                 {Showed, 24, 5, 1},
                 {Installed, 25, 75, 2},
                 {Showed, 43, 75, 2}};
    Open(0);
    Tuning().WatchAdsGift = 5;
    Tuning().InstalledAdsGift = 70;
    AdTiming::Instance().LimitCount = 2;
    Run("tap MoreCoins \n wait 0.3");
    for (const auto& c : cases) {
        Videos->Result = c.Result;
        Run(fmt::format("tap FreeVideo \n wait 0.3 \n expect dialog == {} \n tap DialogOk \n expect coins == {}",
                        c.Dialog, c.Coins));
        EXPECT_EQ(VideosWatched(), c.Watched);
    }
}

TEST_F(CoinsTest, TheVideoComesBackWithinTenSeconds) {
    Open(0);
    Videos->Available = false;
    Run("tap MoreCoins \n wait 1 \n expect not button FreeVideo");
    Videos->Available = true;
    Run("until button FreeVideo within 10");
}

TEST_F(CoinsTest, AVisitPaysOnceAndOnlyIfThePlayerStayedAway) {
    Open(0);
    // Here the focus never goes off, so five seconds beside the open panel earn nothing.
    Run("tap MoreCoins \n wait 0.3 \n tap FreeTelegram \n wait 5 \n focus on \n wait 0.1");
    Visit("FreeTelegram", 2);
    // A clock turned back by ten minutes is no time away, and two seconds are too short; four are
    // enough.
    Visit("FreeTelegram", -600);
    Run("expect coins == 0");
    Visit("FreeTelegram", 4);
    Visit("FreeTelegram", 4);
    Run("expect coins == 4000 \n expect stored.TelegramEarned == 1");
    // Each channel pays its own 4000 once, so the second Telegram visit adds nothing but the first
    // Instagram one does.
    Visit("FreeInstagram", 4);
    Run("expect coins == 8000");
}

TEST_F(CoinsTest, TheOlderPanelAnswersEachVisitAndRunsOutOfFreeCoins) {
    Open(0, "serve time");
    Videos->Available = false;
    Run("tap OlderPanel \n wait 0.3");
    const struct {
        const char* Button;
        int Seconds, Dialog, Coins;
    } visits[] = {{"StoreTelegram", 2, 8, 0},
                  {"StoreTelegram", 4, 7, 4000},
                  {"StoreTelegram", 4, 6, 4000},
                  {"StoreInstagram", 4, 7, 8000}};
    for (const auto& v : visits) {
        // Checked before each visit: free coins remain until both channels have paid, so they are
        // still there after the repeated Telegram visit.
        EXPECT_TRUE(Coins().MyCoinStore.IsAvailbleFreeCoin());
        Visit(v.Button, v.Seconds);
        Run(fmt::format("expect dialog == {} \n expect coins == {} \n tap DialogOk", v.Dialog, v.Coins));
    }
    EXPECT_FALSE(Coins().MyCoinStore.IsAvailbleFreeCoin());
    Run("network off \n tap StoreTelegram \n expect dialog == 5");
}

TEST_F(CoinsTest, ThePresentIsTakenOnce) {
    Open(0);
    // The restart shows that the taking is saved: the present can still be opened, but offers no
    // button to take it.
    Run("tap Eidy \n wait 0.3 \n tap TakeEidy \n expect coins == 5000 \n restart \n wait 0.5");
    Run("tap Eidy \n wait 0.3 \n expect button CloseEidy \n expect not button TakeEidy");
}

TEST(OfflineEarningsTest, FollowTheAbsenceUpToEachWorkersCap) {
    const auto bike = [](bool works, int hourly, int cap) {
        CarItem item;
        item.IsOfflineWorker = works;
        item.Offline_EachHourIncome = hourly;
        item.Offline_MaxIncome = cap;
        return item;
    };
    const CarItem worker = bike(true, 600, 5000), idle = bike(false, 600, 5000), rich = bike(true, INT_MAX, INT_MAX);
    const struct {
        // At 600 an hour ten minutes earn 100, but five earn 25, half of the rate's 50. Ten hours
        // would be 6000 each and are capped at 5000, and the idle bike adds nothing. A negative
        // absence pays 0. The last two rows go beyond an int on the way: the huge absence still
        // ends at the cap, and the two rich bikes' sum stops at INT_MAX.
        std::vector<CarItem> Bikes;
        std::int64_t Minutes;
        int Coins;
    } cases[] = {{{worker}, 5, 25},
                 {{worker}, 10, 100},
                 {{worker, idle, worker}, 600, 10'000},
                 {{worker}, -90, 0},
                 {{worker}, 1'065'000'000, 5000},
                 {{rich, rich}, 600, INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(OfflineEarnings(c.Bikes, c.Minutes), c.Coins) << c.Minutes;
}

TEST_F(CoinsTest, OfflineEarningsAreAlwaysPaidAndDoubledByAWatchedVideo) {
    // The 6000 coins are paid whatever the answer; only a video watched to its end makes them
    // 12,000. With a limit of 0, Yes leads to dialog 43, and with no video to offer the dialog has
    // an OK button instead.
    const struct {
        bool Available;
        int Limit;
        AdShowResult Result;
        const char* Answer;
        int Coins;
        const char* DialogAfter;
    } cases[] = {{true, 10, Showed, "DialogYes", 12'000, "null"},
                 {true, 10, CancelledByUser, "DialogYes", 6000, "null"},
                 {true, 10, Showed, "DialogNo", 6000, "null"},
                 {true, 0, Showed, "DialogYes", 6000, "43"},
                 {false, 10, Showed, "DialogOk", 6000, "null"}};
    for (const auto& c : cases) {
        Open(0);
        Videos->Available = c.Available;
        Videos->Result = c.Result;
        AdTiming::Instance().LimitCount = c.Limit;
        ReturnAfterAnHour();
        Run(fmt::format("tap {} \n expect coins == {} \n expect dialog == {}", c.Answer, c.Coins, c.DialogAfter));
        Driver().Game.Close();
        // Clearing the store after the close also drops anything saved on the way out, so each row
        // starts from an empty save and its coins are no running total.
        Store.Values.clear();
    }
}

TEST_F(CoinsTest, TimeInTheGameIsNoAbsence) {
    Open(0);
    ReturnAfterAnHour();
    // Answering the first dialog settles the real absence, so any dialog after this could only
    // come from the hour added while the game was open.
    Run("tap DialogNo \n clock +3600");
    OfflineWorkers::Instance().MenuCheck();
    Run("wait 120.1 \n expect dialog == null");
    // The stored time has followed the clock to within a minute, so the added hour will not count
    // as an absence later either.
    EXPECT_NEAR(PlayerData::GetInt("OWLs"), OfflineWorkers::GetNowTime_InMinutes(), 1);
}

}  // namespace
}  // namespace game
