/*
 * Drives the small gauges of the ride. The rings and the helmet read the bike at each update,
 * while the speed dial is told its speed and lets the needle follow.
 */
#include "match/hud/gauges.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "foundation/data/necessary_info.h"
#include "match/bike/car_controler.h"

namespace game {
namespace {

constexpr float kNeedleEagerness = 14;  ///< The share of its lag that the needle makes up in a second.
constexpr Color kOrange = Rgb(0xFFA51F);
constexpr Color kDarkOrange = Rgb(0xB85A0E);

}  // namespace

void SpeedDial::Show(float kilometresAnHour) {
    speed_ = kilometresAnHour;
    readOut_.SetText(fmt::format("{:.1f}", speed_));
}

float SpeedDial::AngleOf(float kilometresAnHour) {
    // Standing still gives half the sweep to one side, top speed half to the other; speeds outside
    // that range stop at the ends.
    return kSweep * (0.5f - engine::Clamp01(kilometresAnHour / kTopSpeed));
}

void SpeedDial::Update() {
    // At 60 frames a second the factor is 14 / 60, about 0.23, so a jump of 10 moves the needle by
    // 2.3 in the first frame.
    needleSpeed_ = engine::Lerp(needleSpeed_, speed_, kNeedleEagerness * Time().Delta());
    needle_.SetLocalEuler({0, 0, AngleOf(needleSpeed_)});
}

void GamePlay_AirTireState::Update() {
    const float rate = CarControler::Instance().GetAirTireTimeRate();
    circle_.SetFill(rate);
    circle_.Style.EdgeColor = rate < 0.98f ? kDarkOrange : kOrange;
}

void StartCrankRing::Update() {
    const float rate = CarControler::Instance().GetStartingRate();
    circle_.GetNode().Parent()->SetActive(rate > 0);
    circle_.SetFill(rate);
}

void UI_HelmetIcon::Active() { animator_.SetBool("Show", true); }

void UI_HelmetIcon::Deactive() { animator_.SetBool("Show", false); }

void UI_HelmetIcon::Update() {
    const CarControler& bike = CarControler::Instance();
    // With the helmet off the fill is left at its last value.
    if (bike.IsHelmetOn()) image_.SetFill(bike.GetHelmetTime() / NecessaryInfo::Instance().HelmetTime);
}

}  // namespace game
