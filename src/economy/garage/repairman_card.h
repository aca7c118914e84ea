#pragma once

#include "foundation/data/bike_kinds.h"
#include "foundation/ui/theme.h"

namespace game {

/// How well that entry of `DataBase::MyRepairMans` works: 0.2 for the worst and 1.2 for the best, or for all when they
/// are alike.
float RepairmanSkill(int repairman);

/// A repairman's card in the repair page's list.
class RapirmanKadr : public Component {
public:
    static constexpr float kHeight = 150;
    static constexpr float kPitch = 155;
    static constexpr float kMargin = 25;  ///< Above the first card and below the last.

    /// Fills its node with the card of that repairman's offer for the part. Its button is "Repairman" and the id.
    RapirmanKadr(Consumables part, int id);

    /// Marks the player's repairman. Once the repair is sold, no card takes another order.
    void Refresh(bool sold);
    void OnBuyClick() { OnClickBuy.Raise(Id); }

    const int Id;
    Event<int> OnClickBuy;

private:
    theme::Card* card_;
    Node* currentMark_;
    theme::PushButton* buy_;
};

}  // namespace game
