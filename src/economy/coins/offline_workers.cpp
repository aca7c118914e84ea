/*
 * Works out what the bikes earned since the last noted time and offers it in a dialog. MenuCheck
 * measures the absence, Offer asks whether to double it by a video, and the answer ends in
 * giveCoins, directly or through DoubleByVideo. SaveTime moves the noted time forward.
 */
#include "economy/coins/offline_workers.h"

#include "art/pictures.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "foundation/services/rewarded_video.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

constexpr const char* kLastTimeKey = "OWLs";
constexpr int kShortAbsenceMinutes = 10;  ///< Below this a bike earns at half its rate.

}  // namespace

// A bike with 120 an hour and a maximum of 500 earns 60 in 30 minutes. In 8 minutes it earns 16,
// halved to 8, and in 600 minutes 1200, cut to 500. The maximum applies to each bike and not to
// the sum. A clock that was set back gives negative minutes and so 0.
int OfflineEarnings(std::span<const CarItem> bikes, std::int64_t minutes) {
    if (minutes <= 0) return 0;
    int sum = 0;
    for (const CarItem& bike : bikes) {
        if (!bike.IsOfflineWorker) continue;
        float earned = static_cast<float>(bike.Offline_EachHourIncome) / 60 * static_cast<float>(minutes);
        if (minutes < kShortAbsenceMinutes) earned /= 2;
        sum = engine::SaturatingAdd(sum, std::min(engine::RoundToInt(earned), bike.Offline_MaxIncome));
    }
    return sum;
}

// Counted from the year 1, the minutes are a little over a thousand million and fit an int; the
// seconds would not.
int OfflineWorkers::GetNowTime_InMinutes() { return static_cast<int>(DeviceSeconds() / 60); }

void OfflineWorkers::MenuCheck() {
    if (std::exchange(teslaMoneyCheck_, true)) return;
    const std::int64_t minutes = std::int64_t{GetNowTime_InMinutes()} + fakeMinutes - PlayerData::GetInt(kLastTimeKey);
    if (const int coins = OfflineEarnings(PlayerInformation::Instance().PlayerCar(), minutes); coins > 0) Offer(coins);
    // The absence ends here even if nothing was earned, so the same minutes are not counted again.
    SaveTime();
}

void OfflineWorkers::Offer(int coins) {
    SubDialogSystem& dialogs = SubDialogSystem::Instance();
    // Asked once and kept for the answer, so the dialog's question and what its answer does agree
    // even if an ad comes or goes meanwhile.
    const bool canDouble = InterestialAdManager::Instance().IsAdAvailable();
    dialogs.ShowSubDialog(canDouble ? SubDialogTypes::CustomQuestion : SubDialogTypes::CustomMessage,
                          Text("coins.offline.earned", coins), canDouble ? Text("coins.offline.double") : "",
                          [self = Handle(*this), coins, canDouble](bool yes) {
                              yes&& canDouble ? self->DoubleByVideo(coins) : self->giveCoins(coins);
                          });
    dialogs.ShowPicture(art::BikePortrait(CarType::Tesla));
}

void OfflineWorkers::DoubleByVideo(int coins) {
    const auto pay = [self = Handle(*this), coins](AdShowResult result) {
        self->giveCoins(IsRewarded(result) ? engine::SaturatingAdd(coins, coins) : coins);
    };
    // If no video could be played, the player still gets the plain amount.
    if (!PlayRewardedVideo(VideoReward::DoubledEarnings, pay)) giveCoins(coins);
}

void OfflineWorkers::giveCoins(int coins) { MainManager::Instance().EarnCoin(coins); }

void OfflineWorkers::Update() {
    // Renewed during the run, so that one which ends abruptly leaves a recent time behind.
    if (Time().Now() > lastTimeSave_ + SaveTimeStep) SaveTime();
}

void OfflineWorkers::SaveTime() {
    lastTimeSave_ = Time().Now();
    PlayerData::SetInt(kLastTimeKey, GetNowTime_InMinutes());
}

}  // namespace game
