/*
 * Checks what an Easter egg can hold, what granting a gift changes, and how the page opens eggs
 * after a ride. The odds are measured over many rolls, while the page test predicts each gift by
 * rolling it in advance from the same random state. The last test follows a won repair kit into a
 * ride, where it is spent.
 */
#include <map>

#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "match/ride_test.h"
#include "progression/holiday/eggs/egg_page.h"
#include "progression/holiday/eggs/reward_egg.h"

namespace game {
namespace {

using enum EasterGift::GiftBase;
using Kind = Catalogue::DecorationsType;

class EggTest : public test::RideTest {
protected:
    // Fits the last decoration of the kind, after which that kind has nothing left to give.
    static void FitBest(Kind kind) {
        DataBase& data = DataBase::Instance();
        data.SetDecorationCurrentNumber(kind, static_cast<int>(data.GetDecorationClass(kind).size()) - 1);
    }

    // Rolls without granting, so the odds stay the same throughout. At 20,000 rolls a share of one
    // half strays by about 0.0035, well inside the 0.015 allowed. Comparing the sizes catches a
    // type that was not expected at all.
    static void ExpectShares(const std::map<EasterGift::GiftBase, double>& expected) {
        constexpr int kRolls = 20'000;
        std::map<EasterGift::GiftBase, double> shares;
        for (int roll = 0; roll < kRolls; ++roll) {
            const EasterGift gift = GetEasterGift();
            shares[gift.Type] += 1.0 / kRolls;
            ASSERT_TRUE(gift.Type != Coin || (gift.Value >= 500 && gift.Value <= 1900 && gift.Value % 100 == 0));
            // Holds only if the caller has fitted the best of each other kind first.
            ASSERT_TRUE(gift.Type != Decoration || gift.DecorationGifted == Kind::Mirror);
        }
        EXPECT_EQ(shares.size(), expected.size());
        for (const auto& [type, share] : expected) EXPECT_NEAR(shares[type], share, 0.015);
    }

    static EasterEggRewardUIBase& Page() {
        return *Match().GetNode().SceneRoot().FindAll<EasterEggRewardUIBase>().at(0);
    }
    static PlayerInformation& Player() { return PlayerInformation::Instance(); }
};

TEST_F(EggTest, RollsOnlyDecorationsThatAreLeft) {
    Open();
    for (const Kind kind : {Kind::ChairCover, Kind::Radio, Kind::Bogir, Kind::Farmon}) FitBest(kind);
    ExpectShares({{Coin, 0.5}, {Nothing, 0.2}, {RepairConsmer, 0.2}, {Decoration, 0.1}});
    FitBest(Kind::Mirror);
    // With no decoration left, its tenth is shared out in proportion: 0.5 / 0.9 is 5/9.
    ExpectShares({{Coin, 5 / 9.0}, {Nothing, 2 / 9.0}, {RepairConsmer, 2 / 9.0}});
}

TEST_F(EggTest, ADecorationIsFittedAndKitsDoNotPileUp) {
    Open();
    EasterGift{.Type = Decoration, .DecorationGifted = Kind::Radio}.Grant();
    EXPECT_EQ(DataBase::Instance().GetDecorationCurrentNumber(Kind::Radio), 1);
    EXPECT_TRUE(DataBase::Instance().GetDecorationClass(Kind::Radio)[1].Purchased());
    EXPECT_FALSE(DataBase::Instance().GetDecorationClass(Kind::Radio)[2].Purchased());

    const EasterGift kit{.Type = RepairConsmer, .RepairConsumables = Consumables::Tire};
    kit.Grant();
    kit.Grant();
    // The second grant changes nothing, as one kit of a kind is the most a player holds.
    EXPECT_EQ(Player().GetEasterEggConsumbaleNumber(Consumables::Tire), 1);
}

TEST_F(EggTest, AnyNumberOfEggsIsOpenedOneAtATimeAndPaidOnConfirming) {
    Open();
    int done = 0;
    Page().OnDone.Subscribe(Page(), [&done] { ++done; });
    Page().Active(std::vector<int>(11, 3));
    Run("wait 0.5");

    for (int number = 11; number > 0; --number) {
        // Rolls the gift early and then puts the random state back, so that the page draws the
        // same one. Any other draw in between would break the prediction.
        const engine::RandomSource dice = Random();
        const EasterGift gift = GetEasterGift();
        Random() = dice;
        const int before = MainManager::Instance().Coin();
        const auto eggs = Page().GetNode().FindAll<EasterEggRewardUI>();
        Run("expect button Egg" + std::to_string(number));
        Page().ShowEgg(*eggs.back());
        // The second egg is asked for while the first is opening and must be ignored. In the last
        // round both are the same egg.
        Page().ShowEgg(*eggs.front());
        Run("until button TakeEggGift");
        EXPECT_EQ(MainManager::Instance().Coin(), before);
        EXPECT_EQ(done, 0);
        Run("tap TakeEggGift \n wait 0.1");
        // A gift without coins has to carry a Value of 0 for this to hold.
        EXPECT_EQ(MainManager::Instance().Coin(), before + gift.Value);
    }
    EXPECT_EQ(done, 1);
}

TEST_F(EggTest, AKitRepairsTheRidesBikeOnlyIfThePlayerOwnsIt) {
    Store.Values["HLXK-EasterEggConsumbaleNumberTire"] = 1;
    // The ride's bike is not one of the player's, so the kit is not offered and stays for the
    // second ride.
    Open([](MainManager& main) { main.CurrentMacth.Car.Name = "Borrowed"; });
    Run("wait 1 \n expect button Gas \n expect not button FreeRepairTire");

    Open([](MainManager& main) { main.CurrentMacth.Car.SetPartValue(Consumables::Tire, 20); });
    Run("wait 1 \n tap FreeRepairTire \n expect dialog == 43");
    // The repair made during the ride must reach the player's own bike, and the kit is used up.
    EXPECT_EQ(Player().SelectedCar().PartValue(Consumables::Tire), 100);
    EXPECT_EQ(Player().GetEasterEggConsumbaleNumber(Consumables::Tire), 0);
}

}  // namespace
}  // namespace game
