#pragma once

#include <optional>
#include <span>

#include "foundation/ui/theme.h"
#include "progression/holiday/eggs/easter_gift.h"

namespace game {

class Confetti;
class EasterEggRewardUI;

/// The page on which the player opens a ride's eggs, one at a time and in any order. A gift is rolled when its egg is
/// tapped, and granted when it is confirmed.
class EasterEggRewardUIBase : public Component {
public:
    struct Parts {
        Node& Page;
        Node& ParentOfEggs;  ///< Also holds the next two, so that an open egg can come before them.
        Node& BlackBack;
        Node& Item;
        Node& Rays;
        Image& ItemImage;
        Label& ItemText;
        Confetti& Celebration;
        theme::PushButton& Correct;
    };

    explicit EasterEggRewardUIBase(const Parts& parts);

    /// Shows an egg of each of these looks. With none, `OnDone` follows at once.
    void Active(std::span<const int> looks);
    /// Does nothing while another egg is open.
    void ShowEgg(EasterEggRewardUI& egg);
    void OnCorrectClick();

    /// The last gift was confirmed and the page is hidden.
    Event<> OnDone;

private:
    struct OpenEgg {
        EasterEggRewardUI& Egg;
        EasterGift Gift;
    };

    void Reveal();
    void EndAnimation();
    void HideGift();
    void Deactive();

    Parts parts_;
    std::optional<OpenEgg> current_;
    int unconfirmed_ = 0;
};

/// Hidden, on a canvas of its own. Its buttons are "Egg1", "Egg2"... and "TakeEggGift".
EasterEggRewardUIBase& BuildEggPage(Node& parent);

}  // namespace game
