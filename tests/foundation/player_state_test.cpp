/*
 * Checks what a player owns and has set, and how it survives a restart: coins, bikes, adverts,
 * decorations, volumes and the newspaper's second-hand offers. Many tests change the managers,
 * call Relaunch to start again on the same store, and look at what comes back; others put odd
 * values into the store first. Main, Player and Data fetch the instance at each call, because a
 * relaunch sets the managers up anew and a reference from before it must not be used. Wait lets
 * the game run on, while Clock.Now moves the calendar time alone.
 */
#include <climits>
#include <set>

#include "engine/audio/audio.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/data/settings_information.h"
#include "foundation/data/statistics_data.h"
#include "foundation/data/user.h"
#include "foundation/storage/player_data.h"
#include "foundation/storage/unique.h"
#include "services_fixture.h"

namespace game {
namespace {

using engine::Prefs;
using Kind = DataBase::DecorationsType;
using PlayerState = test::ServicesTest;
using Newspaper = test::ServicesTest;

MainManager& Main() { return MainManager::Instance(); }
PlayerInformation& Player() { return PlayerInformation::Instance(); }
DataBase& Data() { return DataBase::Instance(); }

std::vector<std::string> OfferNames() {
    std::vector<std::string> names;
    for (const CarItem& offer : Data().SecondHandCars) names.push_back(offer.Name + "/" + std::to_string(offer.Price));
    return names;
}

TEST_F(PlayerState, AFirstStartOwnsOneBikeThatCanRideAndKeepsIt) {
    ASSERT_EQ(Player().PlayerCar().size(), 1u);
    // A copy, because the name is still needed after Relaunch. Setting values on it reaches the
    // player's bike all the same, since they are stored under the bike's name.
    const CarItem bike = Player().SelectedCar();
    EXPECT_EQ(bike.MyType, CarType::Rex);
    EXPECT_EQ(Main().CurrentMacth.Car.Name, bike.Name);
    EXPECT_TRUE(Player().AvailbleLastCar());
    EXPECT_TRUE(Main().CanPlayTutorial());

    Main().EarnCoin(30);
    bike.SetPartValue(Consumables::BreakePad, 41.5f);
    bike.SetSabteNamBaTakhirBuyTime(63'800'000'123);
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::TaxiFare, 35);
    Relaunch();

    EXPECT_EQ(Player().SelectedCar().BreakePadValue(), 41.5f);
    EXPECT_EQ(Player().SelectedCar().SabteNamBaTakhirBuyTime(), 63'800'000'123);
    EXPECT_EQ(StatisticsData::Instance().GetValue(StatisticsData::SDType::TaxiFare), 35);
    // The exact keys and forms in the store, which saves of earlier runs rely on. The coins are
    // the first 1000 plus 30, substr(3) cuts "Rex" off the name to leave its number, and the long
    // time is split at 10,000: 63,800,000,123 gives 6,380,000 and 123.
    const engine::StoredValues expected = {
        {"HLXK-Coin", 1030},
        {"HLXK-PlayerCarsList", bike.Name + ":" + std::to_string(Data().CarIndex(CarType::Rex)) + ","},
        {"HLXK-MyUnique", bike.Name.substr(3) + ","},
        {"HLXK-" + bike.Name + "-BreakePadValue", 41.5},
        {"HLXK-" + bike.Name + "-LastEnergyDeliverTimePart1", 6'380'000},
        {"HLXK-" + bike.Name + "-LastEnergyDeliverTimePart2", 123},
        {"HLXK-SD-TaxiFare-SavedValue", 35.0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Store.Values[key], value) << key;
}

TEST_F(PlayerState, CoinsStayInRangeAndOnlyEarningsAreReported) {
    std::vector<int> heard, earned;
    // Notes the balance at the moment of the call beside the one announced. The pair 1000 and 0
    // shows that listeners run before the coins change, and that -50 is raised to 0.
    Main().ChangeCoin.Subscribe(Root(), [&](int balance) { heard.insert(heard.end(), {Main().Coin(), balance}); });
    Main().OnEarnedMoney.Subscribe(Root(), [&](int amount) { earned.push_back(amount); });
    Main().SetCoin(-50);
    EXPECT_EQ(heard, (std::vector{1000, 0}));

    Main().AddCoin(6172);
    // A price of 6172.5 is too much for 6172 coins. With 6173 it can be paid, and 1 coin is left.
    EXPECT_FALSE(Main().TrySpend(6172.5));
    Main().AddCoin(1);
    EXPECT_TRUE(Main().TrySpend(6172.5));
    EXPECT_EQ(Main().Coin(), 1);

    // Added to the 1 coin left, this would overflow an int, so the balance stops at INT_MAX. The
    // listener still hears the whole amount, and nothing of the earlier AddCoin calls.
    Main().EarnCoin(INT_MAX);
    EXPECT_EQ(Main().Coin(), INT_MAX);
    EXPECT_EQ(earned, std::vector{INT_MAX});
}

TEST_F(PlayerState, OnlyALossInAMatchShowsTheCoinDisplay) {
    int shown = 0;
    Main().OnShowGamePlayCoin.Subscribe(Main(), [&] { ++shown; });
    Main().SetCoin(500);
    Main().SetCoin(400);
    // An empty scene named "Map" is enough to count as a match. The drop from 500 to 400 before it
    // shows nothing, and neither does a gain within it.
    engine::SceneTree().Register("Map", [](Node&) {});
    engine::SceneTree().Load("Map");
    Step();
    Main().AddCoin(10);
    EXPECT_EQ(shown, 0);
    Main().AddCoin(-10);
    EXPECT_EQ(shown, 1);
}

TEST_F(PlayerState, PlayTimeLeadsToEachRatingSuggestionOnce) {
    Relaunch({{"HLXK-TP", 58.0}});
    // The mark of 1 stands for 60 stored seconds: 58 + 1 falls short of it, and the further 1.1
    // passes it.
    NecessaryInfo::Instance().TimesToSuggestRate = {1};
    Wait(1);
    Main().MeasureTime();
    // A second call at the same moment must add nothing, or the second of waiting would count
    // twice and give 60 instead of 59.
    Main().MeasureTime();
    EXPECT_NEAR(Prefs().GetFloat("HLXK-TP"), 59, 0.1);
    EXPECT_FALSE(Main().IsTimeToSuggestRate());
    Wait(1.1f);
    EXPECT_TRUE(Main().IsTimeToSuggestRate());
    Main().SetLastSuggestTime(1);
    EXPECT_FALSE(Main().IsTimeToSuggestRate());
}

TEST_F(PlayerState, BikesLoadByTheirNames) {
    // The name decides the type, not the index after the colon, and a missing index does no harm.
    // The longest fitting name has to win, so HondaSport2000 is not a Honda. Empty, nameless and
    // unknown entries are skipped, while a repeated one is kept, which leaves four bikes.
    Relaunch({{"HLXK-PlayerCarsList", "Honda1000:9,,HondaSport2000:0,Suzuki2503000,:4,Cart:x,Honda1000:0,"}});
    std::vector<CarType> types;
    for (const CarItem& car : Player().PlayerCar()) types.push_back(car.MyType);
    EXPECT_EQ(types, (std::vector{CarType::Honda, CarType::HondaSport, CarType::Suzuki250, CarType::Honda}));
    EXPECT_EQ(Player().PlayerCar()[1].Price, Data().GetCar(CarType::HondaSport)->Price);
}

TEST_F(PlayerState, WrongStoredValuesReadAsSoundOnes) {
    // A number below the range, the largest int, a number far beyond an int, and a text. Each is
    // put under all the keys at once, then the game is started on it.
    for (const engine::StoredValue& wrong : std::vector<engine::StoredValue>{-7, INT_MAX, 1e300, "junk"}) {
        // DMirror and Gender are stored without the prefix that the loop below puts before the
        // other keys. The bike list stays sound, so that there is a bike to read the wrong values.
        engine::StoredValues stored{{"HLXK-PlayerCarsList", "Rex1000:0,"}, {"DMirror", wrong}, {"Gender", wrong}};
        for (const char* key : {"LastCarSelecedPlayer", "CurrentDriverId", "CurrentHornNumber", "CurrentRepairMan",
                                "Rex1000CurrentAvailblity", "Rex1000-OilValue", "Graphic", "CameraMode", "MyUnique",
                                "LastSuggestTime", "SecondHand0Type", "CurrentAds-Add", "CurrentAds-CountMessage"}) {
            stored[std::string("HLXK-") + key] = wrong;
        }
        Relaunch(stored);
        Wait(1.1f);
        for (const int index : {Player().LastCarSelected(), Data().CurrentDriverId(), Data().CurrentHornSelected(),
                                Data().CurrentRepairMan(), Data().GetDecorationCurrentNumber(Kind::Mirror),
                                User::Gender(), Player().CurrentAds.CountMessage()}) {
            EXPECT_EQ(index, 0);
        }
        EXPECT_TRUE(Player().AvailbleLastCar());
        // Just the range is checked here, because the wrong values need not all end up as the same
        // amount of oil.
        EXPECT_TRUE(Player().SelectedCar().OilValue() >= 0 && Player().SelectedCar().OilValue() <= 100);
        EXPECT_FALSE(Player().Adveritised());
        EXPECT_FALSE(Main().IsTimeToSuggestRate());
        // The fallback for the graphics is 1 and not 0, and it has to reach the screen as well, as
        // quality level 2.
        EXPECT_EQ(Main().GraphicState(), 1);
        EXPECT_EQ(engine::Screen().QualityLevel, 2);
        EXPECT_EQ(SettingsInformation::Instance().CameraMode(), CameraMode::BackView);
    }
}

TEST_F(PlayerState, NumbersNeverRepeatOneInUse) {
    // Two sources tell which numbers are in use: the stored list, read without its empty and
    // unreadable entries, and the names of the owned bikes, which here take 5000.
    Relaunch({{"HLXK-MyUnique", "12,,x,34"}, {"HLXK-PlayerCarsList", "Rex5000:0,"}});
    Unique& unique = Unique::Instance();
    EXPECT_EQ(unique.MyUniqueNumber(), (std::vector{12, 34}));
    // The upper end is not part of the range, and 5000 belongs to a bike, so 5001 and 5002 remain.
    // They may come in either order, hence the set.
    EXPECT_EQ((std::set{unique.CreateInt(5000, 5003), unique.CreateInt(5000, 5003)}), (std::set{5001, 5002}));
    // 5001 was given out above, but no owned bike bears it, so it may be given again. In the next
    // range the sole number is the owned 5000, and the search goes on past 5001 and 5002 to 5003.
    EXPECT_EQ(unique.CreateInt(5000, 5002), 5001) << "a used-up range begins anew";
    EXPECT_EQ(unique.CreateInt(5000, 5001), 5003) << "a range that is all in use is left";
}

TEST_F(PlayerState, ABikeWithAReusedNumberStartsClean) {
    std::string allButOne;
    // Uses up 1001 to 9998 and leaves 1000 free, so the new bike must become Vespa1000. The store
    // still holds an oil value of 3 under that name, which adding the bike has to replace with
    // 100.
    for (int number = 1001; number < 9999; ++number) allButOne += std::to_string(number) + ",";
    Relaunch({{"HLXK-MyUnique", allButOne}, {"HLXK-Vespa1000-OilValue", 3.0}});
    Player().AddCar(CarType::Vespa);
    EXPECT_EQ(Player().SelectedCar().Name, "Vespa1000");
    EXPECT_EQ(Player().SelectedCar().OilValue(), 100);
}

TEST_F(PlayerState, APreOrderArrivesAfterItsTimeEvenWithTheClockSetBack) {
    const int wait = NecessaryInfo::Instance().SabteNamBaTakhirTime;
    const int entry = Data().CarIndex(CarType::Vespa);
    // Moves the clock, lets the pre-orders be checked and gives the state of the ordered bike,
    // which is second after the one owned from the start. The catalogue entry must agree with it
    // each time.
    const auto stateAfter = [&](int seconds) {
        Clock.Now += seconds;
        Player().CheckForSabteNamCars();
        EXPECT_EQ(Data().Car[entry].CurrentAvailblity(), Player().PlayerCar()[1].CurrentAvailblity());
        return Player().PlayerCar()[1].CurrentAvailblity();
    };
    Player().AddSabteNamCar(CarType::Vespa, entry);
    // A pre-ordered bike is not selected, unlike one added with AddCar, because it cannot be
    // ridden yet.
    EXPECT_EQ(Player().LastCarSelected(), 0);
    // With the clock a day back, the wait is counted from the new time. Otherwise the day would be
    // added to it, and 10 seconds could not be left after wait - 10. At exactly 0 seconds left the
    // bike is still on its way; it arrives one second later.
    EXPECT_EQ(stateAfter(-kDay), CarAvailblity::SabteNamI);
    EXPECT_EQ(stateAfter(wait - 10), CarAvailblity::SabteNamI);
    EXPECT_EQ(Player().TimeToSabtenamCar(entry, true), 10);
    EXPECT_EQ(stateAfter(10), CarAvailblity::SabteNamI);
    EXPECT_EQ(stateAfter(1), CarAvailblity::Usable);
}

TEST_F(PlayerState, RemovingABikeSelectsOneThatMayRideTheMap) {
    Player().AddCar(CarType::Harley);
    Player().AddCar(CarType::Tesla);
    // The last map is closed to the first bike, a Rex. So when the selected Tesla goes, the choice
    // must pass over index 0 to the Harley, and once that is advertised, nothing is left and the
    // answer is -1.
    Main().CurrentMacth.CurrentMap = MapManager::Instance().Maps.back();
    Player().RemoveCar(Player().SelectedCar().Name);
    EXPECT_EQ(Player().SelectedCar().MyType, CarType::Harley);
    Player().SelectedCar().SetCurrentAvailblity(CarAvailblity::IsAdvertised);
    EXPECT_EQ(Player().GetAvailbleCar(), -1);
}

TEST_F(PlayerState, AnAdvertKeepsItsBuyerAndChat) {
    Player().AddCar(CarType::Batman);
    AdsedDetail& advert = Player().CurrentAds;
    advert.SetCarName(Player().SelectedCar().Name);
    Player().SetAdveritised(true);
    advert.RefreshCurrentAds();
    const int price = advert.Price();
    // The price lies between 0.05 and 0.1 of the bike's, with 1 to spare for rounding. For a bike
    // of 100,000 that is 4,999 to 10,001.
    EXPECT_NEAR(price, 0.075 * Player().SelectedCar().Price, 0.025 * Player().SelectedCar().Price + 1);
    advert.AddMessage(MessageType::White, "hello");
    advert.AddMessage(MessageType::Sticker, "", 2);

    // Spoils the type of the first message. It must then read as Green with its text kept, and the
    // sticker after it must not suffer.
    Relaunch({{"HLXK-MessageDataTelegram0-Type", "Blue"}});
    // Fetched again, since the reference above belongs to the run before the relaunch.
    const AdsedDetail& kept = Player().CurrentAds;
    EXPECT_TRUE(Player().Adveritised());
    EXPECT_EQ(kept.Price(), price);
    EXPECT_EQ(kept.CurrentCustomer(), AdsedDetail::CustomerState::Choone);
    const auto lines = kept.MessageData();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::tie(lines[0].Type, lines[0].Message), std::tuple(MessageType::Green, "hello"));
    EXPECT_EQ(std::tie(lines[1].Type, lines[1].StickerNumber), std::tuple(MessageType::Sticker, 2));

    Data().ResponseAdTimeInfoList = {{0, 99, 5, 5, false, 0}, {100, 100, 61, 61, false, 0}};
    Player().CurrentAds.RandomTime(true);
    EXPECT_EQ(kept.EndTimeLength(), 30);
}

TEST_F(PlayerState, EveryOwnedDecorationRaisesTheFare) {
    Data().GetDecorationClass(Kind::Mirror)[1].SetPurchased(true);
    Data().GetDecorationClass(Kind::Mirror)[2].SetPurchased(true);
    Data().GetDecorationClass(Kind::Radio)[1].SetPurchased(true);
    Data().SetDecorationCurrentNumber(Kind::Mirror, 1);
    // Three bought decorations add 0.05 each. Both mirrors count, although just one of them can be
    // the current one.
    EXPECT_FLOAT_EQ(Data().GetDecorationsRatio(), 1.15f);
    EXPECT_EQ(Data().GetDistanceDecorationCurrentNumber(Kind::Mirror), 3);
    EXPECT_EQ(Prefs().GetInt("DMirror"), 1);
}

TEST_F(PlayerState, TheRadioGivesTheStoredVolumesBack) {
    SettingsInformation::Instance().SetMusicVolume(-20);
    Relaunch();
    const auto volumes = [] {
        using enum engine::Bus;
        return std::array{engine::Mixer().Volume(Sfx), engine::Mixer().Volume(Music), engine::Mixer().Volume(Dialog)};
    };
    SettingsInformation::Instance().RadioPlaying();
    // The order is effects, music, dialog. The radio raises the music to 0 and silences the
    // dialog, but must not overwrite the stored -20, which returns when it goes off.
    EXPECT_EQ(volumes(), (std::array{-5.f, 0.f, -80.f}));
    SettingsInformation::Instance().RadioOff();
    EXPECT_EQ(volumes(), (std::array{-5.f, -20.f, 0.f}));
}

TEST_F(Newspaper, OffersAreWornCheaperAndRenewedDaily) {
    // The offers are made about a second after the start, so a test that needs them waits first.
    Wait(1.1f);
    ASSERT_EQ(std::ssize(Data().SecondHandCars), Data().SecondHandCarsCount);
    const NecessaryInfo& info = NecessaryInfo::Instance();
    const float repairs = info.PilePrice + info.TirePrice + info.OilPrice + info.BreakePadPrice;
    for (const CarItem& offer : Data().SecondHandCars) {
        const float value = static_cast<float>(Data().GetCar(offer.MyType)->Price) - repairs;
        EXPECT_EQ(offer.Price % 500, 0);
        // An offer is 0.8 to 0.85 of the bike's price less all repairs, rounded to steps of 500.
        // For a value of 100,000 the lowest allowed is 80,000 and the highest 85,000.
        EXPECT_GT(offer.Price, 0.8f * value - 500);
        EXPECT_LE(offer.Price, 0.85f * value + 1);
    }

    const auto first = OfferNames();
    Relaunch();
    Wait(1.1f);
    EXPECT_EQ(OfferNames(), first);

    Clock.Now += kDay;
    Data().CheckTimeForRefreshRozname();
    // The new day is noticed at once, but the old offers stay until the new stock is made a moment
    // later.
    EXPECT_EQ(OfferNames(), first);
    Wait(1.1f);
    EXPECT_NE(OfferNames(), first);
}

TEST_F(Newspaper, ClosingBeforeTheFirstStockLeavesNoFreeOffers) {
    // This closes the game before any stock was made. The list must then be empty, not filled with
    // offers read from values that were not stored.
    Relaunch();
    EXPECT_TRUE(Data().SecondHandCars.empty());
    Wait(1.1f);
    EXPECT_EQ(std::ssize(Data().SecondHandCars), Data().SecondHandCarsCount);
}

TEST_F(Newspaper, ClosingBeforeANewDaysStockStillRenewsIt) {
    Wait(1.1f);
    const auto yesterdays = OfferNames();
    Clock.Now += kDay;
    Relaunch();
    // The first relaunch meets the new day and is closed before its stock is made. The second must
    // still know that the renewal is due, while showing the old offers until then.
    Relaunch();
    EXPECT_EQ(OfferNames(), yesterdays);
    Wait(1.1f);
    EXPECT_NE(OfferNames(), yesterdays);
}

TEST_F(Newspaper, AnOfferIsSoldOnceWithItsWear) {
    Data().MakeSecondCars();
    // Copied, because the offer is compared with the bought bike after the relaunch.
    const CarItem offer = Data().SecondHandCars[2];
    EXPECT_TRUE(Player().AddSecondHandCar(2));
    // A sold offer stays in the list, so the same index is refused the second time. An index
    // beyond the list is refused too.
    EXPECT_FALSE(Player().AddSecondHandCar(2));
    EXPECT_FALSE(Player().AddSecondHandCar(99));
    Relaunch();
    EXPECT_EQ(Player().SelectedCar().MyType, offer.MyType);
    EXPECT_EQ(Player().SelectedCar().Name, offer.Name);
    // The wear of the offer comes along with it, whereas a new bike starts with 100.
    EXPECT_LT(Player().SelectedCar().OilValue(), 100);
    EXPECT_TRUE(Data().SecondHandCars[2].SecondHandCarSold());
}

}  // namespace
}  // namespace game
