/*
 * Plays scripted taps and touches through two trades: buying a used bike from the store's
 * newspaper, and selling an owned bike to a buyer in a phone chat. Afterwards the tests read
 * coins, bikes and the stored ad to see what came of it. UsedBikes walks through the real store,
 * except for two tests that call text functions from an empty scene. BikeSale opens a chat panel
 * over an ad with fixed buyer ratios, so its prices can be worked out by hand. Tests and pages
 * share the same singletons, which lets a test change the data behind an open page.
 */
#include "driver/game_test.h"
#include "economy/market/newspaper/newspaper_description.h"
#include "economy/market/newspaper/store_visit.h"
#include "economy/market/sale/buyer.h"
#include "economy/market/sale/phone_telegram_panel.h"
#include "economy/market/sale/telegram_message.h"
#include "economy/market/sale/telegram_time_line.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/strings.h"
#include "match/core_manager.h"

namespace game {
namespace {

using CustomerState = AdsedDetail::CustomerState;

PlayerInformation& Player() { return PlayerInformation::Instance(); }
AdsedDetail& Sale() { return Player().CurrentAds; }
int Coins() { return MainManager::Instance().Coin(); }

class UsedBikes : public test::GameTest {
protected:
    /// Returns the first offer, whose inspection is then open.
    CarItem Inspect() {
        Start("Store");
        Run("until loading == false \n wait 1.5 \n tap TabShopCar \n until button Newspaper \n tap Newspaper");
        // The purchase button must be missing right after the tap because the page shows it only
        // after a delay, so scripts have to wait for it.
        Run("until button Advert0 \n tap Advert0 \n expect not button BuyUsed \n until button BuyUsed");
        return DataBase::Instance().SecondHandCars.at(0);
    }
};

TEST_F(UsedBikes, ABikeNeedsItsWholePriceAndIsBoughtOnce) {
    const CarItem offer = Inspect();
    EXPECT_TRUE(offer.SecondHandCarVisit());
    // One coin short leads to a dialog and leaves both the coins and the bikes as they were.
    MainManager::Instance().SetCoin(offer.Price - 1);
    Run("tap BuyUsed \n until button DialogNo \n tap DialogNo \n until button BuyUsed");
    EXPECT_EQ(Coins(), offer.Price - 1);
    EXPECT_EQ(Player().PlayerCar().size(), 1u);

    // The money covers two bikes and the button is tapped again if it is still there, so exactly
    // one price left over shows that the second tap bought nothing.
    MainManager::Instance().SetCoin(2 * offer.Price);
    Run("tap BuyUsed \n if button BuyUsed then tap BuyUsed \n until button TakeItem");
    EXPECT_EQ(Coins(), offer.Price);
    EXPECT_EQ(Player().PlayerCar().size(), 2u);
    EXPECT_EQ(Player().SelectedCar().Name, offer.Name);
}

TEST_F(UsedBikes, NoCoinsGoForAnOfferThatWasReplaced) {
    Inspect();
    MainManager::Instance().SetCoin(1'000'000);
    // The list changes behind the open page, so the offer on screen is gone. Buying it must end in
    // a dialog and lead back to the list.
    DataBase::Instance().MakeSecondCars();
    Run("tap BuyUsed \n until button DialogOk \n tap DialogOk \n until button Advert0");
    EXPECT_EQ(Coins(), 1'000'000);
    EXPECT_EQ(Player().PlayerCar().size(), 1u);

    // The first advert now belongs to a new offer, so the price is read from the list and not from
    // what Inspect() returned.
    Run("tap Advert0 \n until button BuyUsed \n tap BuyUsed");
    EXPECT_EQ(Coins(), 1'000'000 - DataBase::Instance().SecondHandCars.at(0).Price);
}

TEST_F(UsedBikes, BackClosesOnePageAtATime) {
    Inspect();
    // The store answers a back of its own with a dialog, so a null dialog shows that closing the
    // newspaper did not also reach the store.
    Run("back \n until button Advert0 \n back \n until button Newspaper \n expect dialog == null");
    Run("wait 1 \n expect scene == Store \n tap Newspaper \n until button Advert0");
}

// A label that overflows is a problem, and so fails the test.
TEST_F(UsedBikes, WhateverIsDrawnFitsItsBox) {
    Inspect();
    for (int day = 0; day < 100; ++day) {
        DataBase::Instance().MakeSecondCars();
        Run("back \n until button Advert0 \n tap Advert0 \n wait 0.1");
    }
}

TEST_F(UsedBikes, ADescriptionTakesOneAlternativeOfEachEntryAndAlwaysEnds) {
    Start("Empty");
    // The first entry gives a or b, the second has only empty alternatives and adds nothing, and
    // the third must skip its empty one and give c. Asking for 9 items from 3 entries checks that
    // the drawing still ends.
    const NewspaperDescription feed{.descs = {"a|b", "||", "|c"}, .combineItems = 9, .lineLength = 40};
    for (int draw = 0; draw < 10; ++draw) {
        // Sorting makes the check independent of the order in which the entries come.
        std::string letters = ReplaceAll(feed.GetDescription(), " - ", "");
        std::ranges::sort(letters);
        EXPECT_TRUE(letters == "ac" || letters == "bc") << letters;
    }
}

TEST_F(UsedBikes, TheRepairmanRemarksOnEachWornPart) {
    Start("Empty");
    NecessaryInfo& info = NecessaryInfo::Instance();
    // Each list holds a single text, so a random pick cannot change the result. Capitals mark low
    // parts, small letters medium ones, and the signs are the closing remark.
    info.PileLowAR = {"P"}, info.OilLowAR = {"O"}, info.TireLowAR = {"T"}, info.BreakePadLowAR = {"B"};
    info.PileMediumAR = {"p"}, info.OilMediumAR = {"o"}, info.TireMediumAR = {"t"}, info.BreakePadMediumAR = {"b"};
    info.AllConsumerLowAR = {"-"}, info.AllConsumerMediumAR = {"="}, info.AllConsumerHighAR = {"+"};
    // The cases pin the borders: 32 is low, 34 and 65 are medium, while 33 and 66 draw no remark.
    // The closing sign is no average: 33, 32, 0, 0 ends in + because one part is not low, whereas
    // four low parts end in -.
    const struct {
        float Pile, Oil, Tire, Pad;
        const char* Advice;
    } cases[] = {{100, 100, 100, 100, "+"}, {100, 100, 10, 50, "Tb+"}, {0, 1, 2, 32, "POTB-"},
                 {34, 65, 40, 40, "potb="}, {33, 66, 33, 33, "="},     {33, 32, 0, 0, "OTB+"}};
    const CarItem& bike = Player().SelectedCar();
    for (const auto& wear : cases) {
        bike.SetPartValue(Consumables::Pile, wear.Pile);
        bike.SetPartValue(Consumables::Oil, wear.Oil);
        bike.SetPartValue(Consumables::Tire, wear.Tire);
        bike.SetPartValue(Consumables::BreakePad, wear.Pad);
        EXPECT_EQ(RepairmanAdvice(bike), wear.Advice);
    }
}

/// A second bike, worth 30,000, is on offer to a buyer who starts at 1,875, pays up to 3,750 and leaves above 5,625.
class BikeSale : public test::GameTest {
protected:
    void SetUp() override {
        Start("Empty");
        Player().AddCar(CarType::Honda);
        ASSERT_EQ(Player().SelectedCar().CalcuteSecondCarPrice(), 30'000);
        Sale().SetCarName(Player().SelectedCar().Name);
        Player().SetAdveritised(true);
        Sale().RefreshCurrentAds();
        // These are shares of the bike's worth: 30,000 * 0.0625 = 1,875 as the opening offer and
        // 30,000 * 0.125 = 3,750 as the limit. They are written after the refresh so that they are
        // the values that stand.
        PlayerData::SetFloat("CurrentAds-CusomerOffsetBuying", 0.0625f);
        PlayerData::SetFloat("CurrentAds-CusomerRatioBuying", 0.125f);
        Sale().SetLastRatio(0.0625f);
        Sale().SetPrice(1875);

        Chat = &engine::SceneTree().Lasting().Instantiate("Sale", BuildPhoneTelegramPanel);
        // Counting the exits lets a test tell a chat that closed once from one that closed twice
        // or not at all.
        Chat->OnExit.Subscribe(*Chat, [this] { ++Exits; });
        Run("until loading == false");
    }

    // Accepts the buyer's price and goes on to the deed, stopping when the pad asks for a
    // signature ("sign right here").
    void OpenDeed() {
        Chat->Open();
        Run("until button AcceptOffer \n tap AcceptOffer \n until button SignDeed \n tap SignDeed");
        Run("until text همین‌جا امضا کن");
    }

    PhoneTelegramPanel* Chat = nullptr;
    int Exits = 0;
};

TEST_F(BikeSale, TheBuyerJudgesACounterOffer) {
    // 3,750 is exactly the limit and is accepted, and one coin more brings a counter-offer. The
    // same 3,751 is refused once the last ratio has risen to 0.08, but a price within the limit is
    // accepted even at 0.12.
    const struct {
        int Asked;
        float LastRatio;
        CustomerState Answer;
    } cases[] = {{3750, 0.0625f, CustomerState::Agree},  {3751, 0.0625f, CustomerState::Choone},
                 {5625, 0.0625f, CustomerState::Choone}, {5626, 0.0625f, CustomerState::No},
                 {3751, 0.08f, CustomerState::No},       {3750, 0.12f, CustomerState::Agree}};
    Sale().SetCountShowed(2);
    for (const auto& round : cases) {
        // Ratio and price are both set anew each round, since a counter-offer replaces the price
        // with the buyer's own.
        Sale().SetLastRatio(round.LastRatio);
        Sale().SetPrice(round.Asked);
        MakeBuyersMove(Sale());
        EXPECT_EQ(Sale().CurrentCustomer(), round.Answer) << round.Asked;
        if (round.Answer == CustomerState::Choone) {
            EXPECT_TRUE(Sale().Price() >= 1875 && Sale().Price() <= 3750) << Sale().Price();
        } else {
            EXPECT_EQ(Sale().Price(), round.Asked);
        }
    }
}

TEST_F(BikeSale, TheChatShowsTheStoredMessagesAlone) {
    const auto stickers = [this] {
        std::vector<bool> kinds;
        for (const TelegramMessage* bubble : Chat->GetNode().FindAll<TelegramMessage>()) {
            kinds.push_back(bubble->GetNode().FindChild("Sticker") != nullptr);
        }
        return kinds;
    };
    Chat->Open();
    Run("until button AcceptOffer");
    ASSERT_EQ(Sale().CountMessage(), 1);
    EXPECT_EQ(stickers(), std::vector{false});

    Sale().AddMessage(MessageType::Sticker, "", 0);
    // The message went straight into the stored ad, so the time line has to be refreshed by hand.
    // Bubbles left over from before would show up as extra entries.
    Chat->GetNode().FindAll<TelegramTimeLine>().front()->Refresh();
    Run("wait 0.1");
    EXPECT_EQ(stickers(), (std::vector{true, false}));  // The newest first.
}

TEST_F(BikeSale, ACounterOfferIsSentOnceAndAnAgreementKeeps) {
    Chat->Open();
    Run("until button CounterOffer \n tap CounterOffer \n until button PriceOk \n wait 0.3 \n tap Up100");
    // The second tap on PriceOk must not send another message. The price of 1,976 is below the
    // buyer's limit of 3,750, so he agrees.
    Run("tap PriceOk \n if button PriceOk then tap PriceOk \n wait 6");
    EXPECT_EQ(Sale().Price(), 1976);
    EXPECT_EQ(Sale().CountMessage(), 2);

    // The count starts at 2 because the chat has already closed once after the counter-offer.
    // Putting off the signature must change neither the agreement nor its price.
    for (int contact = 2; contact <= 3; ++contact) {
        Chat->Open();
        Run("until button SignLater \n tap SignLater \n wait 1");
        EXPECT_EQ(Sale().CurrentCustomer(), CustomerState::Agree);
        EXPECT_EQ(Sale().Price(), 1976);
        EXPECT_EQ(Exits, contact);
    }
}

TEST_F(BikeSale, ARefusalByEitherSideBringsANewBuyer) {
    Chat->Open();
    Run("until button RefuseOffer \n tap RefuseOffer \n wait 3");
    EXPECT_EQ(Sale().CountShowed(), 0);
    EXPECT_EQ(Exits, 1);

    Sale().SetCountShowed(1);
    // This is far above the 5,625 at which the buyer leaves, so opening the chat brings his
    // refusal.
    Sale().SetPrice(99'999);
    Chat->Open();
    Run("wait 2.8 \n expect not button AcceptOffer \n expect not button SignDeed \n wait 1");
    EXPECT_EQ(Sale().CountMessage(), 0);
    EXPECT_EQ(Sale().CurrentCustomer(), CustomerState::Choone);
    EXPECT_EQ(Exits, 2);
    EXPECT_TRUE(Player().Adveritised());
}

TEST_F(BikeSale, OneSignatureSellsOnce) {
    const int before = Coins();
    OpenDeed();
    // A slow stroke counts as the signature, after which the pad asks for a fingerprint ("put your
    // finger").
    Run("drag 1 600 450 900 520 1.2 \n until text انگشتت رو بذار within 0.5");
    // A press of 0.2 seconds is too short: the print comes out faint and nothing is sold yet.
    Run("drag 1 800 480 800 480 0.2 \n wait 3 \n expect text کم‌رنگ شد");
    EXPECT_EQ(Coins(), before);

    // Both presses are long enough, yet the price of 1,875 may be paid only once.
    Run("drag 1 800 480 800 480 0.8 \n drag 1 800 480 800 480 0.8 \n wait 6");
    EXPECT_EQ(Coins(), before + 1875);
    EXPECT_EQ(Player().PlayerCar().size(), 1u);
    EXPECT_FALSE(Player().Adveritised());
    EXPECT_EQ(Exits, 1);
}

TEST_F(BikeSale, ThePadFollowsOnlyTheFirstFingerAndMovesOnWhenThePenRests) {
    OpenDeed();
    // Finger 1 rests away from the strokes and still counts as the first, so the line drawn by
    // finger 2 is ignored and the pad keeps asking for a signature.
    Run("touch down 1 20 20 \n drag 2 600 450 900 520 1.2 \n touch up 1 20 20 \n wait 2");
    // The fingerprint step comes between about 1.4 and 2 seconds after the pen is lifted, which
    // leaves time for a signature of several strokes.
    Run("expect text همین‌جا امضا کن \n drag 1 600 450 640 460 0.2 \n wait 1.4 \n expect not text انگشتت رو بذار");
    Run("until text انگشتت رو بذار within 0.6");
    Run("touch down 1 600 480 \n touch move 1 900 480 \n wait 1 \n touch up 1 900 480 \n wait 3");
    EXPECT_TRUE(Player().Adveritised()) << "a finger that slid away leaves no print";
}

TEST_F(BikeSale, AClockSetBackOnlyRestartsTheBuyersDelay) {
    Sale().SetEndTimeLength(60);
    // The wait now begins a day in the future, so without a restart the buyer would stay away for
    // 86,460 seconds instead of 60.
    Run("clock -86400");
    const std::int64_t future = Sale().SetedTime();
    EXPECT_FALSE(CoreManager::TelegramAvailbe());
    EXPECT_EQ(Sale().SetedTime(), future) << "asking changes nothing";
    Sale().RestartWaitFromFuture();
    Run("clock +60");
    EXPECT_TRUE(CoreManager::TelegramAvailbe());
}

}  // namespace
}  // namespace game
