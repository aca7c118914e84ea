#pragma once

#include "foundation/vocabulary.h"

namespace game {

class CircleTime;

/// The second chance after a crash or an arrest. Showing its node makes an offer: pay, watch a video, or let the
/// count-down run out. From the third offer of a match on the price doubles, and there is no video.
class Repechage : public Component {
public:
    Repechage(Label& coinText, CircleTime& countDown, Node& watchVideoButton);

    /// With too few coins the count-down stops and the offer stays open.
    void OnClickPayCoin();
    void OnWatchViceoClick();
    /// Declines the offer.
    void deactive_minigame() { Answer(false); }

    /// Once for each offer: true to ride on.
    Event<bool> OnEndRepechage;

    int RepechagePrice;
    int CountRepechage = 0;  ///< Offers made in this match.
    int MaxPrice = 50000;

private:
    void OnEnable() override;
    void OnDisable() override { canClick_ = false; }

    void Answer(bool rideOn);

    Label& coinText_;
    CircleTime& countDown_;
    Node& watchVideoButton_;
    bool canClick_ = false;  ///< An offer is open.
};

/// Hidden at first; it covers `parent`. Its buttons are "ChancePay", "ChanceVideo" and "ChanceDecline".
Repechage& BuildRepechage(Node& parent);

}  // namespace game
