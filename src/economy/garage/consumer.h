#pragma once

#include "foundation/data/car_item.h"

namespace game {

/// Wears a bike down as it is ridden. Wear is stored under the bike's name, so a copy wears the owned bike itself. The
/// current repairman's `Ratio` scales every step but a crash's, and no value ever falls below 0.
class Consumer {
public:
    /// `bike` must outlive it.
    explicit Consumer(const CarItem& bike) : bike_(bike) {}

    /// One stretch of road.
    void UseOil() const { Wear(Consumables::Oil, OilReduceValue); }
    void UseTire() const { Wear(Consumables::Tire, TireReduceValue); }
    /// One start of the engine.
    void UsePile() const { Wear(Consumables::Pile, PileReduceValue); }
    /// A bump or a pit.
    void UseTire(float blow) const { Wear(Consumables::Tire, blow); }
    /// One braking over that distance.
    void UseBreakePad(float meter) const;
    void UseBreakePad() const;
    void DamageHealth(float damage) const;
    void DamageHealth() const;

    float OilReduceValue = 0.1f;
    float PileReduceValue = 2;
    float TireReduceValue = 0.01f;
    float BreakePadReduceValue = 0.02f;
    float HealthReduceValue = 2;

private:
    /// A part with less than the unscaled `step` left is used up, however good the repairman.
    void Wear(Consumables part, float step) const;
    void WearPads(float step) const;

    const CarItem& bike_;
};

}  // namespace game
