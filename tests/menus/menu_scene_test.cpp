/*
 * Goes through the main menu as a player would: first start, name, rewards, options, friend calls,
 * rating, sharing and gifts. The store decides much of what appears, so tests fill or clear it
 * before the scene starts, and restart shows what was really saved. Scripts press buttons and read
 * dialogs, stored values and outgoing links, while some actions are called on the menu's objects
 * directly to reach them without the pages in between.
 */
#include "menus/menu_scene.h"

#include "engine/io/data_files.h"
#include "engine/ui/controls.h"
#include "foundation/data/data_base.h"
#include "foundation/data/statistics_data.h"
#include "menus/gift_grants.h"
#include "menus/menu_settings.h"
#include "menus/menu_test.h"
#include "menus/options/share_button.h"

namespace game {
namespace {

using HubTest = test::MenuTest;

TEST_F(HubTest, OnlyTheFirstStartAsksForANameAndOnlyTheSplashLeadsToTheLogo) {
    // An empty store is what makes this a first start, so it is cleared before the scene is
    // loaded.
    Store.Values.clear();
    Start();
    // Enter with no name typed must not open the next step.
    Run("until button Name \n key Enter \n wait 1 \n expect not button SignIn");
    EXPECT_EQ(MenuScene::Instance().CurrentPanel(), UIPanel::LoginPage);
    Run("back \n wait 0.5 \n expect dialog == null \n tap Name \n type سارا \n tap Woman \n tap SignIn");
    Run("until button Enter \n expect stored.UserName == سارا \n expect stored.Gender == 1");

    Run("restart \n until button Enter \n tap Enter \n until button Versions \n expect text سارا \n tap Versions");
    Run("until button TaxiVersion \n tap TaxiVersion \n until button Start");
}

TEST_F(HubTest, TheNameCanBeChangedBeforeARide) {
    Store.Values["HLXK-TutorialShowed"] = std::int64_t{1};
    Start("Map");
    // The field opens with the current name in it, so typing Khan extends the old name instead of
    // replacing it.
    Run("until button Avatar \n tap Avatar \n until button SignIn \n type Khan \n tap SignIn \n until button Gas");
    Run("expect stored.UserName == RezaKhan \n expect text RezaKhan");
}

TEST_F(HubTest, TheUpdateRewardGoesOnceAndOnlyToWhoHasPlayed) {
    OpenFirstPage();
    // A new player gets no dialog, but the mark is stored at once, so the reward can't be claimed
    // later just by having played.
    Run("expect dialog == null \n expect stored.HLXK-E9218141dsghe == 5");
    StatisticsData::Instance().AddSdValue(StatisticsData::SDType::PlayCount);
    Run("restart \n wait 2 \n expect dialog == null");

    // Removing the mark, now that a ride is on record, makes the player look like one from before
    // the update. The reward appears on the next start and not on the one after.
    Run("unset HLXK-E9218141dsghe \n wait 0.1 \n restart \n until button DialogOk \n tap DialogOk");
    Run("restart \n wait 2 \n expect dialog == null");
    // The player begins with 1000 coins, so this sum allows for exactly one reward.
    EXPECT_EQ(Main().Coin(), 1000 + MenuSettings::Instance().Eid97RewardUpdate);
}

TEST_F(HubTest, OnePressOfTheBackKeyIsOneStepBack) {
    OpenFirstPage();
    Run("tap Options \n until button Credits \n back \n until button Start \n expect dialog == null");
    OpenGarage();
    Run("tap Play \n until button Map0 \n back \n wait 1 \n expect button Play");
    // Escape is held for 2 seconds, yet it goes back one page, from the garage to the start page,
    // without reaching the question about quitting.
    Run("key Escape down \n wait 2 \n key Escape up \n expect button Start \n expect dialog == null");
    Run("back \n wait 0.1 \n expect dialog == 0");
}

TEST_F(HubTest, OnlyAWholeFriendsNumberIsSentAndACancelledCallGetsNoAnswer) {
    OpenFirstPage();
    MenuScene& menu = MenuScene::Instance();
    std::vector<int> sent;
    menu.OnFriendRequest.Subscribe(menu, [&](int number) { sent.push_back(number); });
    // Each text breaks one rule: too short, too long, another prefix, a sign among the digits in
    // two places, or nothing at all.
    for (const char* text : {"0934123456", "093412345678", "09351234567", "0934123#567", "0934-123456", ""}) {
        menu.MyPhone_OnDial(text);
        Run("wait 0.5 \n expect dialog == null");
    }
    menu.MyPhone_OnDial("09340000042");
    // The call was already sent, so its number is in the list below, but cancelling must keep the
    // answer from showing.
    Run("until button CancelCall \n tap CancelCall \n wait 0.5 \n expect dialog == null");
    menu.MyPhone_OnDial("09341234567");
    Run("until dialog == 15 within 0.5");
    // What is sent is the part after the four-digit prefix, read as a number, so 0000042 becomes
    // 42.
    EXPECT_EQ(sent, (std::vector{42, 1234567}));
}

TEST_F(HubTest, TheRatingIsSuggestedOnceAndItsButtonGoesForThisVersionOnly) {
    Store.Values["HLXK-TP"] = 21 * 60.0;
    // A rating remembered for another version doesn't count, so the button is still offered here.
    Store.Values["HLXK-IsRated"] = std::string("99");
    OpenFirstPage();
    Run("tap Start \n back \n until button RateLater \n tap RateLater \n wait 3 \n expect not button RateLater");
    Run("expect stored.HLXK-LastSuggestTime == 1 \n expect links.count == 0");
    // Only this tap opens a link; putting the suggestion off opened none. The button then goes and
    // stays away after a restart.
    Run("tap Rate \n until button RateNow \n tap RateNow \n wait 0.1 \n expect links.count == 1");
    Run("expect not button Rate \n restart \n until button Start \n expect not button Rate");
}

TEST_F(HubTest, TheSlidersOpenAtTheStoredVolumes) {
    // Three different volumes, so that a slider wired to the wrong key is noticed.
    Store.Values.insert({{"HLXK-SoundVolume", -7.0}, {"HLXK-MusicVolume", -14.0}, {"HLXK-Dialog", -21.0}});
    OpenFirstPage();
    Run("tap Options \n until button Credits");
    const Node& root = MenuScene::Instance().GetNode().SceneRoot();
    for (const auto& [name, decibels] : {std::pair{"SfxVolume", -7}, {"MusicVolume", -14}, {"DialogVolume", -21}}) {
        EXPECT_EQ(root.FindChild(name)->Get<Slider>().Value(), decibels) << name;
    }
}

TEST_F(HubTest, TwoQuickSharesSendOnePicture) {
    OpenFirstPage();
    ShareButton& share = *MenuScene::Instance().GetNode().SceneRoot().FindAll<ShareButton>().front();
    // Moves the clock by 1 hour, 2 minutes and 5 seconds, which gives the picture's file name its
    // time of 100205.
    Run("clock +3725");
    share.shareImage();
    // Called again before a frame has passed, while the first picture is still pending, and it
    // must add no second intent.
    share.shareImage();
    Run("wait 0.1 \n expect intents.count == 1 \n expect intents.0.type == image/png");
    // The first four bytes of a PNG file, so the file holds a picture and not just the right name.
    EXPECT_TRUE(engine::ReadDataFile("2027-03-21-100205.png").value_or("").starts_with("\x89PNG"));
}

TEST_F(HubTest, EachMenuGrantsByItsOwnCategories) {
    OpenFirstPage();
    // Each menu is given numbers that it doesn't grant, among them some that the other menu does,
    // and 0 is foreign to both. Neither coins nor bikes may change.
    for (const int foreign : {1010, 1011, 1012, 1092, 0}) GrantGift(GiftMenu::Taxi, foreign, 500);
    for (const int foreign : {-1, 11, 12, 92, 0}) GrantGift(GiftMenu::Alternate, foreign, 500);
    EXPECT_EQ(Main().Coin(), 1000);
    EXPECT_EQ(Player().PlayerCar().size(), 1u);

    GrantGift(GiftMenu::Taxi, -1, 500);
    GrantGift(GiftMenu::Alternate, 1011, 500);
    GrantGift(GiftMenu::Taxi, 92, 500);
    // Together the three grants add 1,000,500 coins to the first 1000, along with two bikes and
    // one driver.
    EXPECT_EQ(Main().Coin(), 1'001'500);
    EXPECT_TRUE(DataBase::Instance().Drivers[2].Purchased());
    EXPECT_FALSE(DataBase::Instance().Drivers[1].Purchased());
    EXPECT_EQ(Player().PlayerCar().size(), 3u);
}

}  // namespace
}  // namespace game
