/*
 * Shows a figure that greets the player's bike by voice when it comes near on his side. Renew
 * shows or hides him and clears the played flag, so he greets at most once between renewals.
 */
#include "road/people/haji_firouz.h"

#include "art/people/figure.h"
#include "progression/holiday/features_system.h"
#include "road/environment_admin.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/scenery/loock_at_script.h"

namespace game {
namespace {

constexpr float kGreetingDistance = 10;

}  // namespace

HajiFirouz::HajiFirouz() {
    Node& figure = GetNode().AddChild("Figure");
    art::BuildHolidayFigure(figure);
    figure.Add<LoockAtScript>();
}

void HajiFirouz::Renew() {
    playedVoice_ = false;
    GetNode().SetActive(FeaturesSystem::Instance().GetCurrentFeatures().HajiFirouz);
}

bool HajiFirouz::CarIsRightLine() const {
    const LineManager& lines = EnvironmentAdmin::Instance().MyLineManager;
    // Compares halves of the road: with four lanes, lanes 2 and 3 match a figure at positive x,
    // lanes 0 and 1 any other.
    return (GetNode().Position().x > 0) == (lines.CurrentLine >= lines.Count() / 2);
}

void HajiFirouz::Update() {
    if (playedVoice_ || std::abs(PlayerBike().Z() - GetNode().Position().z) >= kGreetingDistance) return;
    if (!CarIsRightLine() || CurrentMatch().IsInOtherSide) return;
    playedVoice_ = true;
    AudioManager::Instance().Play(voice_);
}

}  // namespace game
