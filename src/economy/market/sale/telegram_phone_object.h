#pragma once

#include "foundation/ui/theme.h"

namespace game {

class TelegramTimeLine;

/// Buzzes the phone for a buyer's message.
class ShakePhone : public Component {
public:
    /// Shakes its own node.
    ShakePhone();

    void Shake();

private:
    Animator& animator_;
    AudioSource& sound_;
};

/// The phone with its chat, and the buyer's card beside it. It comes in by itself whenever its node is shown.
class TelegramPhoneObject : public Component {
public:
    struct Parts {
        Animator& MyAnimator;  ///< Trigger "Hide".
        TelegramTimeLine& MyTineLine;
        ShakePhone& MyShakePhone;
        Image& ProfileImg;
        Image& BigProfileImg;
        Label& NameText;
        Label& StatusText;
        Image& BikeImg;
        Label& BikeText;
        Label& PriceText;
    };

    explicit TelegramPhoneObject(const Parts& parts) : parts_(parts) {}

    /// Shows the stored chat and the price on the table.
    void Refresh();
    void Shake() { parts_.MyShakePhone.Shake(); }
    /// Puts it away; `OnEndAnimationEvent` follows with `withExitSystem`.
    void Hide(bool withExitSystem);

    Event<> OnShowedPhone;
    Event<bool> OnEndAnimationEvent;

    /// For its animator: the ends of coming and of going.
    void OnShoedPhone();
    void OnEndAnimation();

private:
    void OnEnable() override;

    Parts parts_;
    bool withExitSystem_ = false;
};

/// Hidden. It covers `parent`, and leaves the right side free for the answers.
TelegramPhoneObject& BuildTelegramPhoneObject(Node& parent);

}  // namespace game
