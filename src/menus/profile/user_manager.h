// The player's profile beyond name and level: a number on the in-game phone, and three gifts that friends win for the
// player by dialling it.
//
// The account that would find friends by their numbers lives with the maker, and the game has no such account: the
// login state stays Offline, a friend's number always gets the answer "no response", and the gift pages show only
// what is stored. The answers to a registration or a search are kept, for the day the account exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class UserManagerGiftMessagePage;
class UserManagerPlayerDetailPage;
class UserManagerUserInformationPage;

enum class LoginState { Offline, Online };

/// Answers to a friend's number; the hub shows the dialog of each.
enum class FriendAnswer {
    NumberNotFound,
    Success,
    FriendsListFull,
    OwnListFull,
    NumberUsed,
    NoResponse,
    OwnNumber,
    NoNumberAvailable,
};

class UserManager : public Component, public Singleton<UserManager> {
public:
    struct Parts {
        UserManagerPlayerDetailPage& MyDetailPage;
        UserManagerGiftMessagePage& MyGiftMessagePage;
        UserManagerUserInformationPage& MyInformationPage;
        Node& LoadingPage;
    };

    /// What a friend wins for the player: gift n of `DataBase::FriendsGift` is number n here, from 1 to 3.
    static constexpr int kGiftCount = 3;
    /// A gift that has been taken.
    static constexpr int kCollected = 2;
    /// Every number of the phone starts so; the profile keeps the seven digits after it.
    static constexpr const char* kPhonePrefix = "0934";
    /// The name of a user whom the account does not know.
    static constexpr const char* kUnknownUser = "Null";

    /// `maxPhoneNumber`: how many friends' numbers the player may enter.
    UserManager(const Parts& parts, int maxPhoneNumber);

    LoginState CurrentLoginState() const { return loginState_; }
    int NumberCanUse() const;
    int MaxPhoneNumber() const { return maxPhoneNumber_; }

    /// Answers through `OnServerResponse`.
    void FriendRequest(int number);
    Event<int> OnServerResponse;

    void ShowGiftViewPage();
    void DeactiveGiftViewPage();
    bool IsGiftViewPageShown() const;

    /// Shows what the account knows of that user, if anything.
    void ShowUserInformation(const std::string& userName);
    /// Answers with name, gender and level; without an account at once, with `kUnknownUser`.
    void GetUserInformation(const std::string& id, const std::function<void(std::string, int, int)>& answer);

    /// Announces the next gift that a friend has won, unless one is being announced.
    void ProcessGift();
    std::vector<int> GiftList;  ///< Gifts from 1 to 3 still to be announced.

    /// The waiting overlay, while the account is asked.
    bool IsLoading() const;
    void SetLoading(bool shown);

    /// Asks the account for the gifts' states; `OnEndRefreshingPlayerData` follows, at once while there is none.
    void RefreshPlayerData();
    Event<> OnEndRefreshingPlayerData;

    /// Tells the account of a watched video, by its provider's number there; every video is told, in any scene.
    static void SetAdVideoToServer(int provider);

    /// The account's answers about the player's own number.
    void OnPhoneNumberRegistered();
    void OnPhoneNumberRegisterFailed(const std::string& error);
    void OnSearchFailed(const std::string& error);

    std::vector<std::string> MyFriendsPhoneNumberList;

    // Stored.

    /// The seven digits after `kPhonePrefix` of the player's own number.
    static int MyPhone();
    static void SetMyPhone(int digits);
    static bool CreatedPhone();
    static void SetCreatedPhone();
    static bool RegisteredPhone();
    static void SetRegisteredPhone();
    /// `gift` from 1 to 3; the state is `kCollected` once it has been taken.
    static int GiftState(int gift);
    static void SetGiftState(int gift, int state);
    static bool IsCollected(int gift) { return GiftState(gift) == kCollected; }
    /// The friend who won it, as the account names him.
    static std::string GiftNameFriend(int gift);
    static void SetGiftNameFriend(int gift, const std::string& name);

private:
    void OnEnable() override;

    void Answer(FriendAnswer answer);

    Parts parts_;
    int maxPhoneNumber_;
    LoginState loginState_ = LoginState::Offline;
};

/// The friend-gift page, the gift announcement, the user's information and a waiting overlay, all hidden, under
/// `pages`.
UserManager& BuildUserManager(Node& pages);

}  // namespace game
