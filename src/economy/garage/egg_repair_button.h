#pragma once

#include <array>
#include <functional>

#include "foundation/data/bike_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

class PartGauge;

/// Spends the player's free-repair kit for one part. It is shown while there is a kit and an owned bike to use it on.
class EasterEggConsumableRepairButton : public Component {
public:
    /// Gives the position in `PlayerInformation::PlayerCar` of the bike that the page shows, or -1 for another bike.
    using CarNumber = std::function<int()>;

    EasterEggConsumableRepairButton(Consumables part, Button& button, CarNumber getCurrentCarNumber);

    void Check();
    void OnRepairClick();

    Event<Consumables> OnRepair;

private:
    void OnEnable() override { Check(); }
    /// A daily gift or a change of bike can come while the page is open.
    void Update() override { Check(); }

    bool CanRepair() const;

    Consumables myType_;
    Button& button_;
    CarNumber getCurrentCarNumber_;
};

/// Lays a golden egg over the picture of each gauge, in the order of `kWearParts`: "FreeRepairOil" and so on.
void AddEggRepairButtons(const std::array<PartGauge*, 4>& gauges,
                         const EasterEggConsumableRepairButton::CarNumber& getCurrentCarNumber,
                         const std::function<void()>& onRepair);

}  // namespace game
