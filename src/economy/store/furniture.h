// What the store's tabs have in common. Below the shell's bar, a tab has a panel on the right and the stage, with the
// showroom's turntable in its middle, on the left.
#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

inline constexpr float kStoreBarHeight = 102;
inline constexpr Vec2 kSidePanelSize{384, 592};

/// The word for coins and the amount with its commas.
std::string CoinsText(int amount);

/// Returns the room inside the panel's margins, 348×560.
Node& AddSidePanel(Node& canvas);
/// All that lies below the bar and left of the panel.
Node& AddStage(Node& canvas);
/// A name over the bike or rider on show.
Label& AddStageTitle(Node& stage);

/// The buttons "Previous", on the left, and "Next".
struct Arrows {
    theme::PushButton& Left;
    theme::PushButton& Right;
};
Arrows AddArrows(Node& stage);

/// A price. When it is reduced, the list price stands struck out beside the offer.
class PriceTag : public Component {
public:
    using Format = std::string (*)(int);

    explicit PriceTag(Format format);

    void Show(int listPrice, int price);
    /// Words in the place of a price.
    void Show(std::string words);

private:
    Format format_;
    Label* price_;
    Label* words_;
    Node* offer_;
    Label* oldPrice_;
    Label* newPrice_;
    Label* reduction_;
};
/// 64 high suits it.
PriceTag& AddPriceTag(Node& parent, const Place& place, PriceTag::Format format = CoinsText);

}  // namespace game
