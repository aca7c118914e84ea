#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

enum class CoinOffer { Video, Telegram, Instagram };

/// One way to free coins: its picture, what to do, the reward and a button.
class OfferCard : public Component {
public:
    OfferCard(Label& reward, Button& go, Node& tick);

    void SetReward(int coins);
    /// A reward that was taken has a tick on its picture.
    void SetTaken(bool taken) { tick_.SetActive(taken); }

    Button& Go;

private:
    Label& reward_;
    Node& tick_;
};

/// The offers stand side by side in `parent`. The button is named `buttonPrefix` and the offer's name.
OfferCard& AddOfferCard(Node& parent, CoinOffer offer, const std::string& buttonPrefix);

}  // namespace game
