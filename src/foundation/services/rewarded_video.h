// The one way to offer a video for a reward: it plays the video, answers each result with its dialog and counts a
// watched one in the statistics.
//
//     PlayRewardedVideo(VideoReward::Repair, [bike](AdShowResult result) {
//         if (IsRewarded(result)) bike.RepairAllParts();
//     });
#pragma once

#include <functional>

#include "foundation/services/ad_service.h"

namespace game {

/// What the player watches for. It decides the dialog that thanks them.
enum class VideoReward {
    Coins,  ///< The dialog pays them as it closes, so the caller has nothing to grant.
    Repair,
    SecondChance,
    DoubledEarnings,  ///< The player is paid whatever happens, so only the daily limit is told and nothing is counted.
};

/// Calls `then` once, after the result's dialog was opened: at once at the daily limit, else when the video is over.
/// The scene may have changed by then, so let it hold `Handle`s. Returns false, and does nothing, when there is no
/// video to play.
bool PlayRewardedVideo(VideoReward reward, std::function<void(AdShowResult)> then = {});

}  // namespace game
