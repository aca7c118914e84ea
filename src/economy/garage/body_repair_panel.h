#pragma once

#include <string>

#include "foundation/data/car_item.h"
#include "foundation/ui/widgets/flip_clock.h"

namespace game {

/// The count-down of a bike whose body is being repaired, with the button "FinishBodyRepair". However the repair
/// ends, `RepairBodySystem::OnRepairStart` tells the panel's owner.
class BodyRepairPanel : public Component {
public:
    static constexpr Vec2 kSize{372, 400};

    explicit BodyRepairPanel(BankClock::Clock& clock) : clock_(clock) {}

    /// Shows the panel if that owned bike is being repaired, and hides it otherwise.
    void ShowFor(const CarItem& bike);
    void OnEndBodyRepairing();

private:
    void Update() override;

    BankClock::Clock& clock_;
    CarItem bike_;
};

/// Hidden, at a place of the size `kSize` or larger.
BodyRepairPanel& BuildBodyRepairPanel(Node& parent, const Place& place);

}  // namespace game
