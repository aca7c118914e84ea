#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class ChooneSystem;
class Signature;
class TelegramButtons;
class TelegramPhoneObject;

/// One contact with the buyer of the advertised bike: he makes a move, the player answers, and an agreement leads to
/// the signature and the sale. The haggling is stored in `PlayerInformation::CurrentAds`, so it spans matches.
class PhoneTelegramPanel : public Component {
public:
    /// Positions in `MyQuestionButtons` and in `OkButtons`.
    enum Question { kAccept, kCounterOffer, kRefuse };
    enum Ok { kSign, kLater };

    struct Parts {
        TelegramPhoneObject& MyPhoneObject;
        TelegramButtons& MyQuestionButtons;
        TelegramButtons& OkButtons;
        ChooneSystem& MyChoone;
        Signature& MySignature;
    };

    explicit PhoneTelegramPanel(const Parts& parts);

    /// Begins a contact; `OnExit` follows once, and at once when no advert runs.
    void Open();

    Event<> OnExit;

private:
    void OnShowedPhone();
    void NextMove();
    void OnAnswer(int question);
    void OnOk(int ok);
    void ShoowChoone(int min, int max, int defult);
    void OnPriceChosen(int price);

    Routine Accept();
    Routine CounterOffer(int price);
    /// Either side has refused: the phone closes after `seconds`, and another buyer takes this one's place.
    Routine WaitForRefreshCurrentAds(float seconds);
    /// Sends one of `variants` as the player's message.
    void Say(const std::vector<std::string>& variants);

    void Sell();
    void OnEndWork();

    Parts parts_;
};

/// Adds a canvas of its own, hidden. Its buttons are "AcceptOffer", "CounterOffer", "RefuseOffer", "SignDeed",
/// "SignLater" and those of the price dialog.
PhoneTelegramPanel& BuildPhoneTelegramPanel(Node& parent);

}  // namespace game
