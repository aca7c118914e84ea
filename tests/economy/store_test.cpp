/*
 * Drives the store scene through its tabs for bikes, riders, horns, music and decorations. Each
 * test starts in the menu, prepares the catalogue or the player's bikes there, and goes in through
 * Enter(), which sets coins and an optional offer before the scene loads. Scripted taps then buy,
 * choose or advertise, and the results are read from the shared singletons and from the one tab
 * that stands in the world. Several tests act twice or set the clock back, to show that a purchase
 * counts once and a wait does not grow.
 */
#include "driver/game_test.h"
#include "economy/store/decorations.h"
#include "economy/store/turntable.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace {

using enum CarAvailblity;

class StoreTest : public test::GameTest {
protected:
    /// In the menu, where a test may change the catalogue or the player's bikes.
    void SetUp() override {
        Start("Menu");
        Run("until loading == false");
    }

    // Loads the store with the given coins and opens it on a tab. The offer has to be set before
    // the load and lasts for that one visit; the defaults of item -1 and offer 0 mean that nothing
    // is offered.
    void Enter(int coins, StoreTabs tab = StoreTabs::MyCars, int item = -1, float offer = 0) {
        MainManager::Instance().SetCoin(coins);
        StoreOffer::SetStaticOffer(tab, item, offer);
        SceneLoader::Instance().Load(Scenes::Store);
        Run("until scene == Store \n until loading == false \n wait 0.3");
    }

    /// Taps each button in turn, as soon as it can be reached.
    void Tap(std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) Run(fmt::format("until button {0} within 2 \n tap {0} \n wait 0.4", name));
    }

    /// Two taps on the spot where that button is now.
    void DoubleTap(const char* button, int stepsBetween) {
        // The spot is worked out once, so the second tap lands in the same place even if the
        // button has gone or something else has appeared there.
        const Vec2 spot = Find(button).Get<Rect>().OnScreen().Centre();
        for (int tap = 0; tap < 2; ++tap) {
            Run(fmt::format("touch down 0 {0} {1} \n touch up 0 {0} {1}", int(spot.x), int(spot.y)));
            Step(stepsBetween);
        }
        Run("wait 0.6");
    }

    static std::vector<StoreTab*> Tabs() { return engine::SceneTree().World().FindAll<StoreTab>(); }
    /// In the tab that is shown.
    static Node& Find(const char* name) { return *Tabs().at(0)->GetNode().FindChild(name); }
    static DataBase& Data() { return DataBase::Instance(); }
    static PlayerInformation& Player() { return PlayerInformation::Instance(); }
    // The number is a position among the player's own bikes, not in the catalogue.
    static CarAvailblity StateOf(int bike) { return Player().PlayerCar().at(bike).CurrentAvailblity(); }
    static int Coins() { return MainManager::Instance().Coin(); }
};

TEST_F(StoreTest, OneTabStandsAtATimeAndOnlySoundTabsMuteTheMenuMusic) {
    Enter(0);
    for (const std::string name : {"Horns", "ShopCar", "Musics", "Decorations", "Driver", "MyCars"}) {
        // The joined string lives until the end of this statement, so the pointer stays valid
        // throughout Tap().
        Tap({("Tab" + name).c_str()});
        ASSERT_EQ(Tabs().size(), 1u);
        EXPECT_EQ(Tabs()[0]->GetNode().SceneRoot().Name, "Store_" + name);
        EXPECT_EQ(MenuMusic::Instance().Mute, name == "Horns" || name == "Musics") << name;
    }
    // MyCars came last in the loop and is still open, so tapping its button must not load it
    // again.
    const int loads = StoreScene::Instance().LoadTabCount();
    Tap({"TabMyCars"});
    EXPECT_EQ(StoreScene::Instance().LoadTabCount(), loads);

    Run("wait 25");  // The idle tabs wiggle meanwhile.
    // Two clicks without a frame between them must still leave a single tab standing.
    StoreScene::Instance().OnTabsClick(1);
    StoreScene::Instance().OnTabsClick(4);
    Step(3);
    ASSERT_EQ(Tabs().size(), 1u);
    EXPECT_EQ(Tabs()[0]->MyType, StoreTabs::Horns);

    Run("back \n until dialog == 28 within 1");
    Tap({"DialogYes"});
    Run("until scene == Menu");
    // The Horns tab had muted the menu music, so leaving from there has to bring it back.
    EXPECT_FALSE(MenuMusic::Instance().Mute);
}

TEST_F(StoreTest, LeavingGoesBackToTheRideOnlyWithABikeThatCanRide) {
    Player().AddCar(CarType::Vespa);
    for (const CarAvailblity state : {IsAdvertised, Usable}) {
        Enter(0);
        // Set after Enter(), because loading the store is itself a change of scene. It makes the
        // visit look as if it came from a ride.
        SceneLoader::Instance().LastScene = Scenes::Map;
        Player().SelectedCar().SetCurrentAvailblity(state);
        Tap({"CloseStore"});
        Run(state == Usable ? "until scene == Map" : "until scene == Menu");
    }
    EXPECT_EQ(MainManager::Instance().CurrentMacth.Car.Name, Player().SelectedCar().Name);
}

TEST_F(StoreTest, AnOfferLandsOnTheOfferedBikeAndLastsOneVisit) {
    Data().Car[0].AvailableInStore = false;  // Parts the shop's numbers from the catalogue's.
    // Half of 12,345 is 6,172.5, and the shop asks for 6,172. So 6,171 coins are one too few.
    Data().Car[3].Price = 12345;
    Enter(6171, StoreTabs::ShopCar, 3, 0.5f);
    Tap({"Buy"});
    Run("expect dialog == 1 \n expect coins == 6171");
    MainManager::Instance().SetCoin(6172);
    // The next bike is not on offer and costs too much. Going back must find the offer still in
    // place on the first one.
    Tap({"DialogNo", "Next", "Buy", "DialogNo", "Previous", "Buy"});
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Player().SelectedCar().MyType, Data().Car[3].MyType);

    Tap({"TakeItem"});
    Run("expect text 2/2");
    Tap({"CloseStore"});
    Run("until scene == Menu");
    EXPECT_FALSE(StoreOffer::Pending().AppliesTo(StoreTabs::ShopCar, 3));
}

TEST_F(StoreTest, APreOrderIgnoresTheOfferIsPlacedOnceAndOutlastsAClockSetBack) {
    Data().Car[0].AvailableInStore = false;
    Enter(100'000, StoreTabs::ShopCar, 1, 0.5f);
    EXPECT_EQ(Find("PreOrder").FindAll<Label>().back()->Text(), "%10");
    Tap({"PreOrder", "DialogOk", "TabShopCar"});
    // Pre-ordering takes 10 percent off the full price; the offered half is not applied.
    EXPECT_EQ(Coins(), 100'000 - Data().Car[1].Price * 9 / 10);
    // The ordered bike cannot be ridden yet, so the earlier one stays selected.
    EXPECT_EQ(Player().LastCarSelected(), 0);
    EXPECT_EQ(Data().Car[1].CurrentAvailblity(), SabteNamI);
    // Raising the click directly gets past the hidden button, and a second order must still be
    // turned down.
    Find("PreOrder").Get<Button>().OnClick.Raise();
    EXPECT_EQ(Player().PlayerCar().size(), 2u);

    const int wait = NecessaryInfo::Instance().SabteNamBaTakhirTime;
    // The clock goes far back and then forward to five seconds before the end of the wait. The
    // order is still pending a second later and must arrive within the next seven, which shows
    // that the wait was restarted from the new time.
    Run(fmt::format("clock -1000000 \n wait 0.1 \n clock +{} \n wait 1 \n expect not button PreOrder", wait - 5));
    EXPECT_EQ(StateOf(1), SabteNamI);
    Run("until button PreOrder within 7");
    EXPECT_EQ(StateOf(1), Usable);
}

TEST_F(StoreTest, TooFewCoinsBuyNothingAndADoubleTapBuysOnce) {
    Enter(0);
    const struct {
        const char* Tab;
        const char* Button;
        int Price;
    } cases[] = {{"TabShopCar", "Buy", Data().Car[1].Price},
                 {"TabShopCar", "PreOrder", Data().Car[1].Price * 9 / 10},
                 {"TabDriver", "Buy", Data().Drivers[1].Price},
                 {"TabHorns", "Buy", Data().Horns[1].Price},
                 {"TabMusics", "Buy", Data().Musics[1].Price},
                 {"TabDecorations", "BuyChairCover", Data().DecorationBases[0].Levels[1].Price}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.Tab, c.Button));
        Tap({c.Tab, "Next"});
        MainManager::Instance().SetCoin(c.Price - 1);
        Run("wait 1");
        // A copy of the whole storage is taken after a pause, so that a refused purchase is seen
        // to write nothing at all, not just to leave the coins alone.
        const auto before = Store.Values;
        Tap({c.Button});
        Run("expect dialog == 1");
        EXPECT_EQ(Store.Values, before);
        Tap({"DialogNo"});

        MainManager::Instance().SetCoin(500'000);
        // The coins would pay for both taps, so the balance shows whether the second one also
        // bought.
        DoubleTap(c.Button, 6);
        EXPECT_EQ(Coins(), 500'000 - c.Price);
        Run("if button TakeItem then tap TakeItem \n if button DialogOk then tap DialogOk \n expect dialog == null");
    }
}

TEST_F(StoreTest, OneBikeAtATimeIsAdvertisedAndNeverTheOnlyOne) {
    Enter(0);
    Run("expect not button Advertise");
    Player().AddCar(CarType::Vespa);
    // A bike that is only pre-ordered can be picked in the list but not advertised.
    Player().AddSabteNamCar(CarType::Honda, Data().CarIndex(CarType::Honda));
    // Going to another tab and back rebuilds the list, which was made before the two bikes were
    // added.
    Tap({"TabDriver", "TabMyCars", "Bike2"});
    Run("expect not button Advertise");

    Tap({"Bike0", "Advertise", "DialogNo"});
    EXPECT_FALSE(Player().Adveritised());
    // The last tap only asks whether the ad may move to the second bike. Until that is answered,
    // the first one stays advertised.
    Tap({"Advertise", "DialogYes", "Next", "Advertise"});
    EXPECT_EQ(StateOf(0), IsAdvertised);
    Run("expect dialog == 3");
    Tap({"DialogYes"});
    EXPECT_EQ(StateOf(0), Usable);
    EXPECT_EQ(StateOf(1), IsAdvertised);
    EXPECT_EQ(Player().CurrentAds.CarName(), Player().PlayerCar()[1].Name);
    EXPECT_GT(Player().CurrentAds.FirstPrice(), 0);

    // On the bike that is already advertised, the same button offers to withdraw the ad.
    Tap({"Advertise"});
    Run("expect dialog == 4");
    Tap({"DialogYes"});
    EXPECT_EQ(StateOf(1), Usable);
    EXPECT_FALSE(Player().Adveritised());
}

TEST_F(StoreTest, TheTurntableFollowsAFingerAndSettlesTheWayItWasFlung) {
    Enter(0);
    const auto& rotator = Find("Turntable").Get<StoreMyCarTouchRotator>();
    // A drag to the right gives a negative speed. After about three seconds the turntable has
    // slowed to its usual speed but keeps the direction of the fling.
    for (const auto& [drag, way] :
         {std::pair{"drag 0 300 380 600 380 0.2", -1.f}, {"drag 0 600 380 300 380 0.2", 1.f}}) {
        Run(drag);
        EXPECT_NEAR(rotator.Speed(), way * rotator.kMaxSpeed, 20);
        Run("wait 3.1");
        EXPECT_EQ(rotator.Speed(), way * rotator.kDefultSpeed);
    }
}

TEST_F(StoreTest, TheOfferedRiderCostsHalfAndIsChosenAndArrowsSkipUnlistedRiders) {
    Data().Drivers[2].AvailableInStore = Data().Drivers[4].AvailableInStore = false;
    // Rider 4 is unlisted but owned, so the arrows must still reach him, while rider 2 is skipped.
    Data().Drivers[4].SetPurchased(true);
    Enter(Data().Drivers[1].Price, StoreTabs::Driver, 1, 0.5f);
    Run("expect text 2/5");
    // The tab first opened on the offered rider. Opened again it starts from the current one, yet
    // the offer must still hold for the purchase below.
    Tap({"TabHorns", "TabDriver"});
    Run("expect text 1/5");

    Tap({"Next", "Buy", "TakeItem"});
    EXPECT_EQ(Coins(), Data().Drivers[1].Price / 2);
    EXPECT_EQ(Data().CurrentDriverId(), 1);
    EXPECT_EQ(MainManager::Instance().CurrentMacth.RagdollDriver, 1);

    Tap({"Next"});
    Run("expect text 4/5 \n expect not button Buy");
    Tap({"Next", "Use"});
    EXPECT_EQ(Data().CurrentDriverId(), 4);
}

TEST_F(StoreTest, AnOfferOutsideTheListShowsNothingToBuy) {
    // Item 99 does not exist, so the tab has nothing to show. One step with the arrow must lead
    // back to a horn that can be used.
    Enter(100'000, StoreTabs::Horns, 99, 0.5f);
    Run("expect not button Buy \n expect not button Use \n expect not button TryHorn");
    Tap({"Next", "Use"});
}

TEST_F(StoreTest, SoundsCanBeTriedUnboughtAndAreNotChosenByBuying) {
    Enter(100'000, StoreTabs::Horns);
    Tap({"Next", "TryHorn"});
    Run("expect sounds contains horns/1 \n until not sounds contains horns/1 within 4");
    // Moving on to the next horn cuts the sound off, and does not play the new one unasked.
    Tap({"TryHorn", "Next"});
    Run("expect not sounds contains horns/1 \n expect not sounds contains horns/2");
    Tap({"Buy", "TakeItem"});
    EXPECT_EQ(Data().CurrentHornSelected(), 0);

    Tap({"TabMusics", "Next", "PlayOne"});
    Run("expect sounds contains music/radio_1");
    EXPECT_EQ(MainManager::Instance().CarMusicModes, CarMusicMode::One);
    // Music has to be chosen with Use after it is bought, and leaving the tab stops the sample.
    Tap({"Buy", "TakeItem", "Use", "TabMyCars"});
    EXPECT_EQ(Data().CurrentMusicSelected, 1);
    Run("expect not sounds contains music/radio_1");
}

TEST_F(StoreTest, DecorationsAreBoughtLevelByLevelAndTheStripSnapsToTheNearestCard) {
    Enter(1'000'000, StoreTabs::Decorations);
    for (int level = 0; level < 4; ++level) {
        // The text names the gain of the next level before it is bought: 5, 10, 15 and then 20
        // percent. The last one gives the ratio of 1.2 checked below.
        Run(fmt::format("expect text {} درصد کرایه بیشتر \n tap BuyBogir \n wait 0.6", 5 * level + 5));
    }
    Run("expect not button BuyBogir");
    EXPECT_FLOAT_EQ(Data().GetDecorationsRatio(), 1.2f);

    // The strip moves twice as far as the finger, so 160 pixels are half a card.
    for (const auto& [pixels, card] : {std::pair{160, 0}, {170, 1}, {-900, 0}}) {
        // The finger starts on the side it moves away from, so that even 900 pixels run from 100
        // to 1,000.
        const int from = pixels > 0 ? 700 : 100;
        Run(fmt::format("touch down 0 {} 300 \n wait 0.1", from));
        Run(fmt::format("touch move 0 {0} 300 \n wait 0.1 \n touch up 0 {0} 300 \n wait 3", from - pixels));
        EXPECT_NEAR(Find("Strip").LocalPosition().x, -card * StoreTabDecorations::kCardPitch, 1) << pixels;
    }
}

}  // namespace
}  // namespace game
