/*
 * Runs each offer from the showing of the page to one answer. Paying, a rewarded video, declining
 * and the count-down all end in `Answer`, and `canClick_` makes sure that only the first of them
 * counts.
 */
#include "match/pages/repechage.h"

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/services/rewarded_video.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/widgets/circle_time.h"

namespace game {
namespace {

/// The offers that cost the base price and come with a video.
constexpr int kCheapOffers = 2;

}  // namespace

Repechage::Repechage(Label& coinText, CircleTime& countDown, Node& watchVideoButton)
    : RepechagePrice(NecessaryInfo::Instance().RepechargePayCoinPrice),
      coinText_(coinText),
      countDown_(countDown),
      watchVideoButton_(watchVideoButton) {
    countDown_.OnEndTime.Subscribe(*this, [this](bool) { Answer(false); });
}

void Repechage::OnEnable() {
    const bool cheap = ++CountRepechage <= kCheapOffers;
    // Doubled in 64 bits, so the product cannot overflow before the cap is applied. A base of 100
    // gives 100, 100, 200, 400 and so on up to `MaxPrice`.
    if (!cheap) RepechagePrice = static_cast<int>(std::min<std::int64_t>(MaxPrice, 2LL * RepechagePrice));
    canClick_ = true;
    coinText_.SetText(Text("hud.chance.price", MathHelper::GetStringWithComma(RepechagePrice)));
    countDown_.Init(NecessaryInfo::Instance().RepechargeWaitTime);
    watchVideoButton_.SetActive(cheap && InterestialAdManager::Instance().IsAdAvailable());
}

void Repechage::OnClickPayCoin() {
    if (!canClick_) return;
    if (MainManager::Instance().TrySpend(RepechagePrice)) {
        engine::PlaySound("effects/spend");
        Answer(true);
    } else {
        countDown_.Dead = true;
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
    }
}

void Repechage::OnWatchViceoClick() {
    if (!canClick_) return;
    // The page may be gone when the video ends, hence the handle. `ReachLimit` gives no answer and
    // leaves the offer open.
    const auto answer = [page = Handle<Repechage>(*this)](AdShowResult result) {
        if (page && result != AdShowResult::ReachLimit) page->Answer(IsRewarded(result));
    };
    // The offer waits for the video, however long that is.
    if (PlayRewardedVideo(VideoReward::SecondChance, answer)) countDown_.Dead = true;
}

void Repechage::Answer(bool rideOn) {
    // The offer is closed before the event is raised, so a subscriber that hides the page or
    // declines again cannot cause a second answer.
    if (std::exchange(canClick_, false)) OnEndRepechage.Raise(rideOn);
}

}  // namespace game
