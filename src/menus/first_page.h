#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The buttons of the hub's first page. Where one leads to a page of another subject it raises an event, which
/// scenes/menu_scene.cpp connects.
class MenuFirstPageScript : public Component {
public:
    struct Parts {
        Label& Greeting;
        Node& FreeCoinButton;
        Node& OfferButton;
        Node& EidiButtons;
        Node& LeagueButton;
        Node& GiftPhoneObj;
        Node& RateButtonObj;
        Animator& RateButtonAnimator;  ///< Calls for attention while it is enabled.
        Animator& ButtonAnimator;      ///< The logo's three antics, on the triggers "1", "2" and "3".
    };

    /// The rider on offer, and his discount.
    static constexpr int kOfferedRider = 1;
    static constexpr float kOffer = 0.5f;

    explicit MenuFirstPageScript(const Parts& parts) : parts_(parts) {}

    /// Reads the name, the rating and the offer anew.
    void Refresh();

    void OnStartClick();
    void OnStoreClick();
    void OnOfferClick();
    void OnFreeCoinClick();
    void OnRatClick();
    void OnChangeVersionClick();
    void OnCloseClick();
    void Click();
    void OnCheat();

    Event<> OnMiniGamesClick;
    Event<> OnMobileClick;
    Event<> OnExtraGiftClick;
    Event<> OnEidiClick;  ///< The daily gift.
    Event<> OnLeagueClick;
    Event<> ShowPhoneGifts;

    // Each brings its buttons onto the page.
    bool IsHoliday = false;
    bool IsOnline = false;
    bool LeagueSystemInit = false;  ///< The start button then leads to the league.

private:
    void OnEnable() override { Update(); }
    void Update() override;

    Parts parts_;
};

/// Hidden; the animator on its node follows "Show". The pages that it opens go into `pages`.
MenuFirstPageScript& BuildFirstPage(Node& canvas, Node& pages);

}  // namespace game
