/*
 * Keeps the player's phone number, friends' numbers and friend gifts, and opens the pages that
 * show them. Friends' numbers and waiting gifts stay in lists on the object, while the own number,
 * its flags and the gift states go straight to PlayerData. The login state starts Offline and no
 * method sets it Online, so FriendRequest ends at its first check.
 */
#include "menus/profile/user_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/storage/player_data.h"
#include "menus/profile/friend_gifts.h"

namespace game {
namespace {

// Gift 2 with "Award" gives "Gift2StatePhoneAward". These are storage keys, so a change in the
// wording loses touch with values already saved.
std::string GiftKey(int gift, std::string_view what) { return fmt::format("Gift{}StatePhone{}", gift, what); }

void LogAccount(std::string_view what, const std::string& error = {}) {
    engine::LogInfo(fmt::format("{} at {:.1f}{}", what, engine::Time().Now(), error.empty() ? "" : ", err=" + error));
}

}  // namespace

UserManager::UserManager(const Parts& parts, int maxPhoneNumber) : parts_(parts), maxPhoneNumber_(maxPhoneNumber) {}

void UserManager::OnEnable() {
    loginState_ = LoginState::Offline;
    PlayerData::SetUsername("User");
}

int UserManager::NumberCanUse() const { return maxPhoneNumber_ - static_cast<int>(MyFriendsPhoneNumberList.size()); }

// The order of the checks picks the answer when several apply: a number already entered gets
// OwnListFull, not NumberUsed, once the list is full.
void UserManager::FriendRequest(int number) {
    if (loginState_ == LoginState::Offline) return Answer(FriendAnswer::NoResponse);
    if (number == MyPhone()) return Answer(FriendAnswer::OwnNumber);
    if (std::ssize(MyFriendsPhoneNumberList) >= maxPhoneNumber_) {
        engine::LogInfo("Max");
        return Answer(FriendAnswer::OwnListFull);
    }
    // The list holds text and std::to_string drops leading zeros, so an entry must be stored as
    // "123456", not "0123456", to be found.
    if (std::ranges::find(MyFriendsPhoneNumberList, std::to_string(number)) != MyFriendsPhoneNumberList.end()) {
        engine::LogInfo("Max");
        return Answer(FriendAnswer::NumberUsed);
    }
    // The account would search for the number here and answer later.
}

void UserManager::Answer(FriendAnswer answer) { OnServerResponse.Raise(static_cast<int>(answer)); }

void UserManager::ShowGiftViewPage() { parts_.MyDetailPage.Show(); }

void UserManager::DeactiveGiftViewPage() { parts_.MyDetailPage.Hide(); }

bool UserManager::IsGiftViewPageShown() const { return parts_.MyDetailPage.IsShown(); }

bool UserManager::IsLoading() const { return parts_.LoadingPage.IsActive(); }

void UserManager::SetLoading(bool shown) { parts_.LoadingPage.SetActive(shown); }

void UserManager::ShowUserInformation(const std::string& userName) {
    SetLoading(true);
    GetUserInformation(userName, [this](const std::string& name, int gender, int level) {
        // The answer arrives inside the GetUserInformation call, so the overlay goes on and off
        // within one call. An unknown user takes it down too, but opens no page.
        SetLoading(false);
        if (name != kUnknownUser) parts_.MyInformationPage.Show(name, gender, level);
    });
}

void UserManager::GetUserInformation(const std::string&, const std::function<void(std::string, int, int)>& answer) {
    answer(kUnknownUser, 0, 0);
}

void UserManager::ProcessGift() {
    if (GiftList.empty() || parts_.MyGiftMessagePage.IsShown()) return;
    const int gift = GiftList.front();
    // Taken off the list before the page opens, so one entry is announced once. With {3, 1}, this
    // call opens gift 3, and a later call opens gift 1 when the page is no longer shown.
    GiftList.erase(GiftList.begin());
    parts_.MyGiftMessagePage.Open(gift);
}

void UserManager::RefreshPlayerData() {
    // Without an account there is nothing to wait for.
    OnEndRefreshingPlayerData.Raise();
}

void UserManager::SetAdVideoToServer(int) {
    // The account would count the player's videos here.
}

void UserManager::OnPhoneNumberRegistered() {
    SetRegisteredPhone();
    LogAccount("registering done");
}

void UserManager::OnPhoneNumberRegisterFailed(const std::string& error) {
    // A number that already exists counts as registered. Other errors leave the stored flag as it
    // was.
    if (error.find("already exists") != std::string::npos) SetRegisteredPhone();
    LogAccount("registering failed", error);
}

void UserManager::OnSearchFailed(const std::string& error) {
    LogAccount("search failed", error);
    Answer(FriendAnswer::NoNumberAvailable);
}

int UserManager::MyPhone() { return PlayerData::GetInt("UserPhone"); }

void UserManager::SetMyPhone(int digits) { PlayerData::SetInt("UserPhone", digits); }

bool UserManager::CreatedPhone() { return PlayerData::GetBool("MakedPhoneNumber"); }

void UserManager::SetCreatedPhone() { PlayerData::SetBool("MakedPhoneNumber", true); }

bool UserManager::RegisteredPhone() { return PlayerData::GetBool("RegisteredPhone"); }

void UserManager::SetRegisteredPhone() { PlayerData::SetBool("RegisteredPhone", true); }

int UserManager::GiftState(int gift) { return PlayerData::GetInt(GiftKey(gift, "Award")); }

void UserManager::SetGiftState(int gift, int state) { PlayerData::SetInt(GiftKey(gift, "Award"), state); }

std::string UserManager::GiftNameFriend(int gift) { return PlayerData::GetString(GiftKey(gift, "Frinde")); }

void UserManager::SetGiftNameFriend(int gift, const std::string& name) {
    PlayerData::SetString(GiftKey(gift, "Frinde"), name);
}

}  // namespace game
