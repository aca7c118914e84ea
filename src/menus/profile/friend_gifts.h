// The pages of the gifts that friends win for the player: the three gifts with the player's own number, the
// announcement of a gift just won, and what is known of the friend who won it.
#pragma once

#include <array>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

/// One gift of the friend-gift page.
struct GiftPartUi {
    Label& Title;
    Label& Name;
    Node& Used;    ///< The mark of a gift that has been taken.
    Node& Arrows;  ///< Points at the gift that comes next.
    Image& MyImg;  ///< The card's face, dimmed once the gift is taken.
    Image& Img;    ///< The gift's picture.
};

class UserManagerPlayerDetailPage : public Component {
public:
    /// `page` is what shows and hides; the slots are in the order of the gifts.
    UserManagerPlayerDetailPage(Node& page, Label& phoneNumberText, const std::array<GiftPartUi, 3>& slots);

    void Show() { page_.SetActive(true); }
    void Hide() { page_.SetActive(false); }
    bool IsShown() const { return page_.IsActive(); }

    /// Reads the number and the gifts' states anew.
    void Refresh();
    /// `gift` from 1 to 3: a taken gift shows the friend who won it.
    void OnGiftClick(int gift);
    /// Asks the account for news, unless it is being asked already; says so when there is none.
    void OnRefreshClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEndRefreshing();

    Node& page_;
    Label& phoneNumberText_;
    std::array<GiftPartUi, 3> slots_;
    std::string lastRewardState_;
};

/// Tells the player that a friend has won a gift for them, and hands it over.
class UserManagerGiftMessagePage : public Component {
public:
    UserManagerGiftMessagePage(Node& page, Label& descriptionText, UserManagerPlayerDetailPage& detailPage)
        : page_(page), descriptionText_(descriptionText), UMPDP(detailPage) {}

    /// `gift` from 1 to 3.
    void Open(int gift);
    bool IsShown() const { return page_.IsActive(); }
    /// Grants the gift once, however often it is announced.
    void GetGift();

private:
    Node& page_;
    Label& descriptionText_;
    UserManagerPlayerDetailPage& UMPDP;
    int number_ = 1;
};

/// A user's name, nickname and gender, as the account knows them.
class UserManagerUserInformationPage : public Component {
public:
    UserManagerUserInformationPage(Node& page, Label& name, Label& level, Label& gender)
        : page_(page), name_(name), level_(level), gender_(gender) {}

    /// `name` as the user typed it. A negative level, or a gender beyond woman, is shown as unknown.
    void Show(const std::string& name, int gender, int level);
    void Hide() { page_.SetActive(false); }

private:
    Node& page_;
    Label& name_;
    Label& level_;
    Label& gender_;
};

}  // namespace game
