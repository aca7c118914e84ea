/*
 * Drives the gifts a player earns through friends, from their announcement to the page that lists
 * them. What has been taken lives in the stored HLXK-Gift…StatePhoneAward values, where 2 means
 * taken. Tests either let the game write these or set them beforehand, and then look at buttons,
 * texts and the nodes of each slot. The page shows the values as they were when it opened, so a
 * change needs it closed and opened again.
 */
#include "menus/menu_scene.h"
#include "menus/menu_test.h"
#include "menus/profile/friend_gifts.h"
#include "menus/profile/user_manager.h"

namespace game {
namespace {

class ProfileTest : public test::MenuTest {
protected:
    void SetUp() override { OpenFirstPage(); }

    static UserManager& Profile() { return UserManager::Instance(); }

    /// A friend has won `gift`; its announcement is taken.
    void Win(int gift) {
        // Filling the list and processing it by hand takes the place of an answer from the
        // account. The waits then follow both windows, so a repeated gift must still be announced
        // and can be dismissed.
        Profile().GiftList.push_back(gift);
        Profile().ProcessGift();
        Run("until button GetGift \n tap GetGift \n until button TakeItem \n tap TakeItem \n wait 0.5");
    }
};

TEST_F(ProfileTest, AFriendsGiftIsGrantedOnceHoweverOftenItIsAnnounced) {
    Win(2);
    Win(2);
    // The 15,000 coins of gift 2 are added once to the 1,000 at the start, although it was
    // announced and taken twice.
    EXPECT_EQ(Main().Coin(), 1000 + 15'000);
    Win(3);
    ASSERT_EQ(Player().PlayerCar().size(), 2u);
    EXPECT_EQ(Player().PlayerCar()[1].MyType, CarType::Honda);
    Run("expect stored.HLXK-Gift2StatePhoneAward == 2 \n expect stored.HLXK-Gift1StatePhoneAward == null");
}

TEST_F(ProfileTest, TheGiftsPageOpensOnTheFriendsAndShowsWhatIsTakenAndWhatComesNext) {
    // The number shown is 0934 followed by the stored one, padded to seven digits: 1234567 gives
    // 09341234567, and 42 gives 09340000042.
    Run("set HLXK-UserPhone 1234567 \n set HLXK-Gift1StatePhoneAward 2 \n wait 0.1");
    Run("tap Gifts \n until button RefreshFriendGifts \n expect text 09341234567 \n expect not button FriendGiftsTab");
    const Node& root = MenuScene::Instance().GetNode().SceneRoot();
    const auto shown = [&root](const char* slot, const char* part) {
        return root.FindChild(slot)->FindChild(part)->IsActive();
    };
    EXPECT_TRUE(shown("FriendGift1", "Used"));
    Run("set HLXK-UserPhone 42 \n tap CloseFriendGifts \n wait 0.5 \n tap Gifts \n until button RefreshFriendGifts");
    Run("expect text 09340000042");
    EXPECT_FALSE(shown("FriendGift1", "Next"));
    // With gift 1 taken, only gift 2 is marked as next, and gift 3 has neither mark.
    EXPECT_TRUE(shown("FriendGift2", "Next"));
    EXPECT_FALSE(shown("FriendGift3", "Next"));
    EXPECT_FALSE(shown("FriendGift3", "Used"));

    // Without an account nobody can have taken the number since, and the refresh says so at once.
    Run("tap RefreshFriendGifts \n expect dialog == 43 \n expect node.ProfileLoading.shown == false \n tap DialogOk");
    Run("tap MilestonesTab \n until button CloseMilestones \n expect not button RefreshFriendGifts");
    Run("tap CloseMilestones \n wait 0.5 \n expect not button MilestonesTab \n expect button Gifts");
    Run("tap Gifts \n until button RefreshFriendGifts \n back \n wait 0.5 \n expect not button MilestonesTab");
}

TEST_F(ProfileTest, AFriendIsShownByWhatTheAccountKnows) {
    Run("set HLXK-Gift1StatePhoneAward 2 \n set HLXK-Gift1StatePhoneFrinde Ali \n wait 0.1");
    Run("tap Gifts \n until button FriendGift1 \n tap FriendGift1 \n wait 0.2 \n expect not button CloseFriend");

    // Tapping the friend opens nothing without an account, so the page is shown directly, with
    // values that include -1 and 7, for which it has to fall back on a text.
    UserManagerUserInformationPage* page =
        MenuScene::Instance().GetNode().SceneRoot().FindAll<UserManagerUserInformationPage>().front();
    page->Show("Ali", 1, -1);
    Run("until button CloseFriend \n expect text «معلوم نیست» \n expect text مونث \n tap CloseFriend");
    page->Show("Ali", 7, 0);
    Run("until button CloseFriend \n expect text «نگفته»");
}

}  // namespace
}  // namespace game
