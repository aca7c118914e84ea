/*
 * Turns a wear part and its percentage into what the player sees. The small functions give the
 * name, picture and colour, and `AddPartGauge` builds a row from them and hands its live widgets
 * to a `PartGauge`. The row has no percentage until `Show` is called, which must happen again
 * after each change of the part's value.
 */
#include "economy/garage/part_gauge.h"

#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"

namespace game {

std::string PartName(Consumables part) { return Text("repair.parts." + NameOf(part)); }

std::string PartPicture(Consumables part) { return "garage/" + SnakeNameOf(part); }

// Both limits belong to the lower colour: 60 is yellow and 25 is coral.
Color WearColor(float percent) { return percent > 60 ? theme::kLime : percent > 25 ? theme::kYellow : theme::kCoral; }

PartGauge::PartGauge(UIBarScript& bar, Label& percent, Button& repair, Node& eggSlot)
    : Repair(repair), EggSlot(eggSlot), bar_(bar), percent_(percent) {}

void PartGauge::Show(float percent) {
    bar_.SetValue(percent);
    theme::SetBarColor(bar_.MySlider, WearColor(percent));
    // Rounded down, so that only a part which needs no repair reads 100.
    percent_.SetText(Text("repair.percent", static_cast<int>(percent)));
    percent_.Style.Ink = WearColor(percent);
    // The exact value is compared, not the printed one, so a part at 99.6 reads 99 and can still
    // be repaired.
    Repair.Interactable = percent != 100;
}

PartGauge& AddPartGauge(Node& parent, const Place& place, Consumables part) {
    constexpr Vec2 kSquare{72, 72};
    Node& row = AddRect(parent, NameOf(part), place);
    Node& slot = AddRect(row, "Slot", Inside(anchor::kRight, {0, 0}, kSquare));
    AddPicture(slot, "Picture", Fill(3), PartPicture(part));

    // The insets of 84 and 80 clear the 72-wide squares at the row's two ends and leave gaps of 12
    // and 8.
    Node& middle = AddRect(row, "Middle", Fill(84, 0, 80, 0));
    const Place words{anchor::kLeft, anchor::kRight, anchor::kCentre, {0, 15}, {0, 36}};
    theme::AddText(middle, "Name", words, PartName(part), theme::Right(theme::Sized(theme::kBody, 24)));
    Label& percent = theme::AddText(middle, "Percent", words, {}, theme::Left(theme::kCaption));
    UIBarScript& bar =
        AddAnimatedBar(middle, "Bar", {anchor::kLeft, anchor::kRight, anchor::kCentre, {0, -17}, {0, 22}});

    auto& repair =
        theme::AddRoundButton(row, "Repair" + NameOf(part), Inside(anchor::kLeft, {0, 0}, kSquare), "wrench");
    return row.Add<PartGauge>(bar, percent, repair, slot);
}

}  // namespace game
