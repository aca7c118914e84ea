// How a wear part looks wherever a bike's condition is shown.
#pragma once

#include <array>
#include <string>

#include "foundation/data/bike_kinds.h"
#include "foundation/ui/widgets/ui_bar.h"

namespace game {

/// In the order of every page's bars and buttons.
inline constexpr std::array kWearParts{Consumables::Oil, Consumables::Pile, Consumables::Tire, Consumables::BreakePad};

/// In display form.
std::string PartName(Consumables part);
std::string PartPicture(Consumables part);
/// Green for a part in good shape, then yellow, then red.
Color WearColor(float percent);

/// A row with a part's picture, name, bar and repair button.
class PartGauge : public Component {
public:
    PartGauge(UIBarScript& bar, Label& percent, Button& repair, Node& eggSlot);

    /// The bar glides there, and the button works unless the part is as new.
    void Show(float percent);

    Button& Repair;  ///< "RepairOil", "RepairPile", "RepairTire" or "RepairBreakePad". It does nothing by itself.
    Node& EggSlot;   ///< The 72×72 square of the part's picture, for a free repair's button to cover.

private:
    UIBarScript& bar_;
    Label& percent_;
};

/// For a panel. It needs a height of 76 and a width of 320 or more.
PartGauge& AddPartGauge(Node& parent, const Place& place, Consumables part);

}  // namespace game
