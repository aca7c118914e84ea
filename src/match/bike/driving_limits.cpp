/*
 * Turns a bike's model figures and the wear of its parts into the limits and rates it rides with.
 * The start time is drawn at random, so two calls with the same wear can differ.
 */
#include "match/bike/driving_limits.h"

#include "foundation/data/necessary_info.h"
#include "foundation/vocabulary.h"

namespace game {
namespace {

constexpr float kSecondsPerTry = 0.5f;
constexpr float kLongestCranking = 10;

struct Influence {
    float Influx;
    float PartValue;
};

/// Takes both influences off `base`, then gives back of each as much as is left of its part.
float Scaled(float base, Influence first, Influence second) {
    // With influences of 0.2 and 0.1 on a base of 100, two parts at 0 give 70 and two at 100 give
    // 92.4.
    return base * (1 - first.Influx - second.Influx) * (1 + first.Influx * first.PartValue / 100) *
           (1 + second.Influx * second.PartValue / 100);
}

float DrawStartTime(float chance) {
    float seconds = 0;
    // The first try already costs half a second. At exactly 10 one more is allowed, so a chance of
    // 0 ends at 10.5.
    do {
        seconds += kSecondsPerTry;
    } while (Random().Value() >= chance && seconds <= kLongestCranking);
    return seconds;
}

}  // namespace

DrivingLimits DrivingLimits::Of(const DrivingParameters& model, const CarItem& wear) {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    const float maxSpeed = Scaled(model.MaxSpeed, {info.InfluxOilOnMaxSpeedPercent, wear.OilValue()},
                                  {info.InfluxTireOnMaxSpeedPercent, wear.TireValue()});
    const float brakeTime = Scaled(model.BrakeReduceSpeedTime, {info.InfluxTireOnBrakeTimePercent, wear.TireValue()},
                                   {info.InfluxBreakePadOnBrakeTimePercent, wear.BreakePadValue()});
    const float startChance = model.StartChance * wear.PileValue() / 100 * info.InfluxPilOnStartPercent;
    const float range = maxSpeed - model.MinSpeed;
    // The times are divisors and must not be zero. From 5 to 25 in 4 seconds makes 5 for gas and
    // 2.5 for `OffToIdleAddSpeed`.
    return {
        .MinSpeed = model.MinSpeed,
        .MaxSpeed = maxSpeed,
        .RangeLevelSpeed = model.RangeLevelSpeed,
        .StartChance = startChance,
        .StartingCarTime = DrawStartTime(startChance),
        .GasAddSpeed = range / model.GasAddTime,
        .BrakeReduceSpeed = maxSpeed / brakeTime,
        .IdleReduceSpeed = range / model.IdleReduceSpeedTime,
        .OffToIdleAddSpeed = range / model.GasAddTime / 2,
    };
}

}  // namespace game
