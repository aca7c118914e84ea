/*
 * Runs the three pages around the gifts that friends win. The detail page draws the gifts from the
 * states `UserManager` keeps and can ask it for news; the answer comes back through
 * `OnEndRefreshingPlayerData`. The message page pays a gift out, marks it collected and has the
 * detail page redraw. Gifts are numbered from 1, while the tables and slots count from 0, hence
 * each `gift - 1`.
 */
#include "menus/profile/friend_gifts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/ui/graphics.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/show_things.h"
#include "menus/profile/user_manager.h"
#include "progression/nicknames/nickname_settings.h"

namespace game {
namespace {

constexpr int kMessageLineLength = 40;

/// What each gift is, in the order of `DataBase::FriendsGift`.
struct FriendGift {
    int Coins;
    std::optional<CarType> Bike;
};
// Only the payment is here; the name and picture shown come from the catalogue, so both must keep
// the same order. Zero coins or an empty bike grants nothing of that kind.
constexpr FriendGift kFriendGifts[UserManager::kGiftCount] = {{4'000, {}}, {15'000, {}}, {0, CarType::Honda}};

const DataBase::Gift& CatalogueGift(int gift) { return DataBase::Instance().FriendsGift.at(gift - 1); }

/// The gifts' states as digits, gift 1 first.
std::string States() {
    std::string states;
    for (int gift = 1; gift <= UserManager::kGiftCount; ++gift) states += std::to_string(UserManager::GiftState(gift));
    return states;
}

}  // namespace

UserManagerPlayerDetailPage::UserManagerPlayerDetailPage(Node& page, Label& phoneNumberText,
                                                         const std::array<GiftPartUi, 3>& slots)
    : page_(page), phoneNumberText_(phoneNumberText), slots_(slots) {}

void UserManagerPlayerDetailPage::OnEnable() {
    UserManager::Instance().OnEndRefreshingPlayerData.Subscribe(*this, &UserManagerPlayerDetailPage::OnEndRefreshing);
    Refresh();
}

void UserManagerPlayerDetailPage::OnDisable() {
    // `Find` and the null check allow for a manager that is already gone when the page is
    // disabled.
    if (UserManager* profile = UserManager::Find()) profile->OnEndRefreshingPlayerData.Unsubscribe(*this);
}

void UserManagerPlayerDetailPage::Refresh() {
    // Seven digits always, so that a number with leading zeros reads as the one to dial; none yet until it is made.
    const int phone = UserManager::MyPhone();
    // A number of 42 shows as the prefix and 0000042.
    phoneNumberText_.SetText(phone > 0 ? fmt::format("{}{:07}", UserManager::kPhonePrefix, phone)
                                       : fmt::format("{}-------", UserManager::kPhonePrefix));
    const std::vector<std::string> titles = TextList("menu.profile.gift_titles");
    for (int gift = 1; gift <= UserManager::kGiftCount; ++gift) {
        const GiftPartUi& slot = slots_[gift - 1];
        const bool collected = UserManager::IsCollected(gift);
        slot.Title.SetText(titles.at(gift - 1));
        slot.Name.SetText(CatalogueGift(gift).Name);
        slot.Img.SetPicture(CatalogueGift(gift).Sprite);
        slot.Used.SetActive(collected);
        slot.MyImg.Style.Tint = collected ? theme::kDeep : theme::kSlate;
        slot.Img.Style.Tint = collected ? theme::kMist.WithAlpha(0.5f) : engine::kWhite;
        // With gift 1 taken and the others open, only gift 2 gets the arrows. Testing `gift == 1`
        // first also keeps gift 0 from being asked about.
        slot.Arrows.SetActive(!collected && (gift == 1 || UserManager::IsCollected(gift - 1)));
    }
}

void UserManagerPlayerDetailPage::OnGiftClick(int gift) {
    const std::string friendName = UserManager::GiftNameFriend(gift);
    if (UserManager::IsCollected(gift) && !friendName.empty()) UserManager::Instance().ShowUserInformation(friendName);
}

void UserManagerPlayerDetailPage::OnRefreshClick() {
    UserManager& profile = UserManager::Instance();
    if (profile.IsLoading()) return;
    // Noted before the request, since the answer may change the states that `OnEndRefreshing`
    // compares with these.
    lastRewardState_ = States();
    // Set before the request, so that even an answer arriving at once finds it set and clears it
    // last.
    profile.SetLoading(true);
    profile.RefreshPlayerData();
}

void UserManagerPlayerDetailPage::OnEndRefreshing() {
    if (States() == lastRewardState_) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text("menu.profile.nobody"));
    } else {
        Refresh();
    }
    // Needed after either outcome: while loading stays set, `OnRefreshClick` returns at once.
    UserManager::Instance().SetLoading(false);
}

void UserManagerGiftMessagePage::Open(int gift) {
    number_ = gift;
    descriptionText_.SetText(
        MathHelper::BreakIntoLines(Text("menu.profile.won", CatalogueGift(gift).Name), kMessageLineLength, true));
    page_.SetActive(true);
}

void UserManagerGiftMessagePage::GetGift() {
    const DataBase::Gift& gift = CatalogueGift(number_);
    // Shown even for a gift already collected; only the payment below is held to once.
    ShowThingsSystem::Instance().Active(gift.Sprite, gift.Name);
    if (!UserManager::IsCollected(number_)) {
        // The state goes first, so that no second press can pay twice.
        UserManager::SetGiftState(number_, UserManager::kCollected);
        const FriendGift& grant = kFriendGifts[number_ - 1];
        if (grant.Coins > 0) MainManager::Instance().AddCoin(grant.Coins);
        if (grant.Bike) PlayerInformation::Instance().AddCar(*grant.Bike);
    }
    page_.SetActive(false);
    // Dims the card just taken and moves the arrows on to the next gift.
    UMPDP.Refresh();
}

void UserManagerUserInformationPage::Show(const std::string& name, int gender, int level) {
    const std::vector<NickName>& ladder = NickNameSettings::Instance().nicknames;
    const std::vector<std::string> genders = TextList("menu.profile.genders");
    name_.SetText(Display(name));
    // The sign is tested first, as a negative level converted to `size_t` would be huge and earn
    // the top title. Levels past the ladder's end keep its last title: with 10 titles, level 12
    // shows the one at index 9.
    level_.SetText(level < 0 ? Text("menu.profile.unknown")
                             : ladder[std::min<std::size_t>(level, ladder.size() - 1)].title);
    gender_.SetText(genders.at(gender == 0 || gender == 1 ? gender : 2));
    page_.SetActive(true);
}

}  // namespace game
