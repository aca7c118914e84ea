/*
 * Plays a video through the ad manager and handles its result in a fixed order: first the dialog
 * and the statistics, then the caller's own function. The dialog follows from both the reward and
 * the result.
 */
#include "foundation/services/rewarded_video.h"

#include "foundation/data/statistics_data.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

using enum SubDialogTypes;

// Failure and cancelling are tested before the reward, so they give the same dialog for each
// reward. Installed makes a difference only after Repair and SecondChance are ruled out.
SubDialogTypes DialogFor(VideoReward reward, AdShowResult result) {
    if (result == AdShowResult::Failed) return AdsFailed;
    if (result == AdShowResult::CancelledByUser) return AdsCancelledByUser;
    if (reward == VideoReward::Repair) return SuccesfullWatchingAdsForConsumable;
    if (reward == VideoReward::SecondChance) return SuccesfullWatchForTryAgin;
    return result == AdShowResult::Installed ? SuccesfullInstallingAdsForCoin : SuccesfullWatchingAdsForCoin;
}

void Answer(VideoReward reward, AdShowResult result) {
    SubDialogSystem& dialogs = SubDialogSystem::Instance();
    // Tested first because the limit is told for DoubledEarnings too, and because DialogFor has no
    // case for it and would answer with thanks.
    if (result == AdShowResult::ReachLimit) {
        dialogs.ShowSubDialog(CustomMessage, Text("video.limit"), Text("video.tomorrow"));
    } else if (reward != VideoReward::DoubledEarnings) {
        dialogs.ShowSubDialog(DialogFor(reward, result));
        if (IsRewarded(result)) StatisticsData::Instance().AddSdValue(StatisticsData::SDType::WatchAdVideo);
    }
}

}  // namespace

bool PlayRewardedVideo(VideoReward reward, std::function<void(AdShowResult)> then) {
    InterestialAdManager& ads = InterestialAdManager::Instance();
    if (!ads.IsAdAvailable()) return false;
    ads.ShowAd([reward, then = std::move(then)](AdShowResult result, const std::string&) {
        Answer(reward, result);
        if (then) then(result);
    });
    return true;
}

}  // namespace game
