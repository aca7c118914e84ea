/*
 * Each kind of wear reads the bike's stored value, takes a step off it and writes it back through
 * the bike's setters.
 */
#include "economy/garage/consumer.h"

#include <algorithm>

#include "foundation/data/data_base.h"

namespace game {
namespace {

constexpr float kPadWearPerUnit = 0.2f;

float RepairmanRatio() {
    const DataBase& data = DataBase::Instance();
    return data.MyRepairMans[data.CurrentRepairMan()].Ratio;
}

// With a Ratio of 0.5 and a step of 2, a value of 3 falls to 2, but 1.5 falls straight to 0.
float Worn(float value, float step) { return value < step ? 0 : std::max(value - step * RepairmanRatio(), 0.f); }

}  // namespace

void Consumer::UseBreakePad(float meter) const { WearPads(kPadWearPerUnit * meter); }

void Consumer::UseBreakePad() const { WearPads(BreakePadReduceValue); }

void Consumer::DamageHealth(float damage) const { bike_.SetHealth(std::max(bike_.Health() - damage, 0.f)); }

void Consumer::DamageHealth() const { bike_.SetHealth(Worn(bike_.Health(), HealthReduceValue)); }

void Consumer::Wear(Consumables part, float step) const { bike_.SetPartValue(part, Worn(bike_.PartValue(part), step)); }

// Pads have no such threshold: in the same case 1.5 would leave 0.5.
void Consumer::WearPads(float step) const {
    bike_.SetPartValue(Consumables::BreakePad, std::max(bike_.BreakePadValue() - step * RepairmanRatio(), 0.f));
}

}  // namespace game
