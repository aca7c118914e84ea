/*
 * Runs the milestone page and hands out its two prizes. The stored counters and claim flags are
 * passed to the windows, which draw them and raise an event when the player claims. A claim first
 * stores its flag, so that it cannot be repeated, and then presents the prize.
 */
#include "progression/milestones/extra_rewards.h"

#include "foundation/data/data_base.h"
#include "foundation/data/statistics_data.h"
#include "foundation/services/ad_service.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/texts.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/widgets/show_things.h"
#include "progression/milestones/extra_reward_window.h"

namespace game {
namespace {

constexpr const char* kCardKey = "BenzClassicCorrected";
constexpr const char* kRiderKey = "NazarDriverCorrected";

int Count(StatisticsData::SDType counter) { return engine::RoundToInt(StatisticsData::Instance().GetValue(counter)); }

}  // namespace

ExtraRewards::ExtraRewards(Node& panel, ExtraRewardWindow& distance, ExtraRewardWindow& nazarDriver)
    : panel_(panel), distanceExtraWindow_(distance), nazarDriverExtraWindow_(nazarDriver) {
    distance.OnCorrect.Subscribe(*this, &ExtraRewards::ClaimCard);
    nazarDriver.OnCorrect.Subscribe(*this, &ExtraRewards::ClaimRider);
    // A finished ad may have moved the video counter, so an open page is drawn again.
    InterestialAdManager::Instance().OnAdCompleted.Subscribe(*this,
                                                             [this](AdShowResult, const std::string&) { Refresh(); });
    Close();
}

bool ExtraRewards::BenzClassicCorrected() const { return PlayerData::GetBool(kCardKey); }

bool ExtraRewards::NazarDriverCorrected() const { return PlayerData::GetBool(kRiderKey); }

void ExtraRewards::ShowPage() {
    panel_.SetActive(true);
    // Must follow the activation, because `Refresh` returns at once while the panel is inactive.
    Refresh();
}

void ExtraRewards::Refresh() {
    if (!panel_.IsActive()) return;
    distanceExtraWindow_.Init(Count(StatisticsData::SDType::TotalDistance), kDistance, BenzClassicCorrected());
    nazarDriverExtraWindow_.Init(Count(StatisticsData::SDType::WatchAdVideo), kVideos, NazarDriverCorrected());
}

void ExtraRewards::ClaimCard() {
    // The flag makes a second event harmless: the prize is neither given nor shown twice.
    if (BenzClassicCorrected()) return;
    PlayerData::SetBool(kCardKey, true);
    ShowThingsSystem::Instance().Active(kBenzAvatar, Text("milestones.card"));
}

void ExtraRewards::ClaimRider() {
    if (NazarDriverCorrected()) return;
    PlayerData::SetBool(kRiderKey, true);
    const DataBase::Driver& rider = DataBase::Instance().Drivers.at(kRider);
    rider.SetPurchased(true);
    ShowThingsSystem::Instance().Active(rider.DefultSprite, rider.FarsiName);
}

void ExtraRewards::Update() {
    // The back key is asked for last, so a closed page does not take it from others, and an open
    // prize display keeps the page from closing beneath it.
    if (panel_.IsActive() && !ShowThingsSystem::Instance().IsOpen() && TakeBackForPage()) Close();
}

}  // namespace game
