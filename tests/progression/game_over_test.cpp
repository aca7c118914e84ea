/*
 * Checks the results page after a ride: the bonus, the records, the totals, the offer and the way
 * out. The page asks for the ride's figures through a callback that returns Ride, so a test sets
 * Ride or the mode flags first and then calls Open. The offer tests go on to the store, or ask an
 * OfferMaker directly which bikes it may name.
 */
#include "progression/results/game_over.h"

#include <set>

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/data/statistics_data.h"
#include "foundation/data/store_offer.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "progression/minigames_data.h"

namespace game {
namespace {

using SDType = StatisticsData::SDType;

class GameOverTest : public test::GameTest {
protected:
    GameOverTest() { Launch(); }

    void Launch() {
        Start("Empty");
        Step(30);
        // The ride starts only now, so the steps above do not count as playing time.
        Ride.StartGameTime = Time().Now();
        // The page hangs under the lasting node, so Page can still be read after a tap has changed
        // the scene. Each Launch builds a new page and replaces the pointer.
        Page = &BuildGameOver(engine::AddCanvas(engine::SceneTree().Lasting(), "Pages"), [this] { return Ride; });
    }
    // Switching off first makes each call a fresh opening, even if the page is already showing.
    void Open() {
        Page->GetNode().SetActive(false);
        Page->GetNode().SetActive(true);
        Run("wait 2.5");
    }
    static float Total(SDType type) { return StatisticsData::Instance().GetValue(type); }
    Node& Part(const char* name) const { return *Page->GetNode().FindChild(name); }

    RideFigures Ride{.IsOver = true, .MatchCoin = 700, .TotalDistance = 1235, .CurrentScore = 5, .EachCarCoin = 12.5f};
    GameOver* Page = nullptr;
};

TEST_F(GameOverTest, EachModePaysRecordsAndLeadsHomeInItsOwnWay) {
    const struct {
        // Points to the flag of MainManager that selects the mode; null means an ordinary ride.
        bool MainManager::*Flag;
        int Bonus;
        const char* CoinText;
        const char* ScoreText;
        float SavedDistance;
        float NoBrakeRecord;
        float PoliceRecord;
        const char* RecordText;  ///< Null without a record card.
        Scenes Home;
    } modes[] = {
        {nullptr, 0, "700", "1235.0", 1235, 0, 0, nullptr, Scenes::Menu},
        // 1852.5 and 62.5 both round down, to the even number.
        {&MainManager::MiniGameNoneBrake, 1852, "2,552", "1235.0", 1235, 1235, 0, "1235.0", Scenes::Menu},
        {&MainManager::IsPoliceGame, 62, "762", "5", 0, 0, 5, "5.0", Scenes::Menu_PoliceVersion},
        {&MainManager::IsNissanGame, 0, "700", "1235.0", 0, 0, 0, nullptr, Scenes::Menu_NissanVersion},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(&mode - modes);
        // Clears the records and totals of the previous mode, which would otherwise reach the next
        // one through the store.
        Store.Values.clear();
        Launch();
        MainManager& game = MainManager::Instance();
        if (mode.Flag) game.*mode.Flag = true;
        game.OnEarnedMoney.Subscribe(*Page, [](int) { ADD_FAILURE() << "a bonus must not count for the quests"; });
        const int before = game.Coin();
        Open();

        // Only the bonus is paid by the page, while its text shows the bonus together with the
        // ride's 700 coins.
        EXPECT_EQ(game.Coin() - before, mode.Bonus);
        Run(std::string("expect text ") + mode.CoinText + "\n expect text " + mode.ScoreText);
        EXPECT_EQ(Total(SDType::TotalDistance), mode.SavedDistance);
        EXPECT_EQ(MinigamesData::GetData(MinigameType::NoneBrake).HighScore(), mode.NoBrakeRecord);
        EXPECT_EQ(MinigamesData::GetData(MinigameType::PoliceGame).HighScore(), mode.PoliceRecord);
        EXPECT_EQ(Part("RecordCard").IsShown(), mode.RecordText != nullptr);
        if (mode.RecordText) {
            EXPECT_EQ(Part("HighScore").Get<Label>().Text(), mode.RecordText);
        }
        Run(mode.Flag ? "expect not button ResultsOffer" : "expect button ResultsOffer");
        Run("tap ResultsMenu");
        EXPECT_EQ(SceneLoader::Instance().CurrentScene, mode.Home);
    }
}

TEST_F(GameOverTest, OnlyABetterScoreIsANewRecord) {
    MainManager::Instance().MiniGameNoneBrake = true;
    Open();
    Run("expect text \"رکورد تازه\" \n expect stored.HLXK-NoneBrakemngams == 1235");
    // The same 1235 again only equals the record, so it must not be announced.
    Open();
    Run("expect not text \"رکورد تازه\"");
}

TEST_F(GameOverTest, ARideWithASecondChanceReachesTheTotalsOnce) {
    Run("wait 10");
    Ride.TotalDistance = 400;
    Page->SaveStatistics();
    Run("wait 5");
    Ride.TotalDistance = 1000;
    Page->SaveStatistics();
    Open();
    // Each save adds only what is new since the last one: 400 and then 600, not 1400 in all. The
    // time likewise comes to 10 + 5 seconds, without the wait inside Open.
    EXPECT_EQ(Total(SDType::TotalDistance), 1000);
    EXPECT_NEAR(Total(SDType::TotalPlayTime), 15, 0.1);
}

TEST_F(GameOverTest, TheStoreIsHandedTheOfferThatWasShown) {
    Page->IsAvailbleFreeCoin = [] { return true; };
    int asked = 0;
    Page->OnFreeCoin.Subscribe(*Page, [&asked] { ++asked; });
    Open();
    Run("tap FreeCoin");
    EXPECT_EQ(asked, 1);

    // The page may be left while time stands still, so the tap must set it running again for the
    // next scene.
    Time().SetScale(0);
    Run("tap ResultsOffer");
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(SceneLoader::Instance().CurrentScene, Scenes::Store);
    const StoreOffer& pending = StoreOffer::Pending();
    ASSERT_TRUE(pending.AppliesTo(StoreTabs::ShopCar, Page->MyOffer.IdClass));
    const int price = pending.Reduced(DataBase::Instance().Car[pending.TabItemId].Price);
    // The format splits off the thousands by hand, which is right for prices from 1,000 to
    // 999,999.
    Run(fmt::format("expect text {},{:03}", price / 1000, price % 1000));
}

TEST_F(GameOverTest, OffersGoRoundTheTabsAndNameOnlyWhatCanBeBought) {
    using enum StoreTabs;
    const OfferMaker maker({ShopCar, Driver, Horns});
    // The round begins with the second tab and returns to the first after the last.
    for (const StoreTabs tab : {Driver, Horns, ShopCar, Driver}) EXPECT_EQ(maker.MakeOffer().Tab, tab);

    DataBase& data = DataBase::Instance();
    // Each of these lines rules out one bike for a different reason: owned, purchased, not in the
    // store, without a price, or sold for cash. With 0, 1, 7 and 8 owned as well, only 9 and 10
    // are left.
    PlayerInformation::Instance().AddCar(data.Car[2].MyType);
    data.Car[3].SetPurchased(true);
    data.Car[4].AvailableInStore = false;
    data.Car[5].Price = 0;
    data.Car[6].CashPrice = true;
    for (const int id : {0, 1, 7, 8}) PlayerInformation::Instance().AddCar(data.Car[id].MyType);

    const OfferMaker bikes({ShopCar});
    std::set<int> ids;
    std::set<int> percents;
    // A hundred draws make it all but certain that both bikes and the four discounts turn up.
    for (int i = 0; i < 100; ++i) {
        const OfferMaker::OfferClass offer = bikes.MakeOffer();
        ids.insert(offer.IdClass);
        // Rounded because a fraction such as 0.15 has no exact binary form, and cutting it off
        // could give 14.
        percents.insert(engine::RoundToInt(offer.OfferValue * 100));
    }
    EXPECT_EQ(ids, (std::set{9, 10}));
    EXPECT_EQ(percents, (std::set{5, 10, 15, 20}));
}

TEST_F(GameOverTest, WithEveryBikeOwnedNothingIsReduced) {
    for (const CarType model : AllOf<CarType>()) PlayerInformation::Instance().AddCar(model);
    Open();
    EXPECT_EQ(Page->MyOffer.Tab, StoreTabs::ShopCar);
    EXPECT_EQ(Page->MyOffer.OfferValue, 0);
    // Even without a discount the offer must name an existing bike, since its title is still
    // shown.
    const StoreItem& item = DataBase::Instance().Car[Page->MyOffer.IdClass];
    const std::string& title = item.OfferTitle.empty() ? item.FarsiName : item.OfferTitle.front();
    EXPECT_EQ(Part("Description").Get<Label>().Text(), Text("results.offer", title, 0));
    EXPECT_FALSE(Part("Discount").IsShown());
}

}  // namespace
}  // namespace game
