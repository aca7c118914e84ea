/*
 * Decides whether a rewarded video may play, hands the request to a provider and keeps the count.
 * A request passes the daily limit of `AdTiming`, then the interval since the last unforced video,
 * then the search for a provider; the result comes back through `Complete`. The day, the count,
 * the mask of disabled providers and the running mark are kept in the preferences, so they outlast
 * a run.
 */
#include "foundation/services/ad_service.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/services/calendar.h"
#include "foundation/storage/bitwise_flag.h"

namespace game {
namespace {

using engine::Prefs;

constexpr const char* kDayKey = "Ad_AdLastDay";
constexpr const char* kCountKey = "Ad_AdCount";
constexpr const char* kDisabledKey = "adsdisbled";
constexpr const char* kRunningKey = "IAOR";

int PlayedToday() { return std::max(Prefs().GetInt(kCountKey), 0); }

}  // namespace

AdTiming::AdTiming(int limitCount) : LimitCount(limitCount) { Refresh(); }

void AdTiming::Refresh() {
    const int today = Today().DayOfYear;
    if (Prefs().GetInt(kDayKey) == today) return;
    Prefs().SetInt(kDayKey, today);
    Prefs().SetInt(kCountKey, 0);
}

bool AdTiming::CanPlay() {
    Refresh();
    return PlayedToday() < LimitCount;
}

// Saturates, so the count cannot wrap to a negative number, which `PlayedToday` would read as 0.
void AdTiming::AdPlayed() { Prefs().SetInt(kCountKey, engine::SaturatingAdd(PlayedToday(), 1)); }

// `lastTime_` starts one interval back, so the first video need not wait: with 60, `0 < -60 + 60`
// is false at time 0.
InterestialAdManager::InterestialAdManager(AdTiming& timing, bool timingAd, int timeToShow)
    : TimingAd(timingAd), TimeToShow(timeToShow), timing_(timing), lastTime_(-timeToShow) {
    // The last run may have ended in the middle of a video.
    if (IsAdOnRunning()) Prefs().SetInt(kRunningKey, 0);
}

void InterestialAdManager::AddSystem(InterestialAdSystemBase& provider) {
    adSystems_.emplace_back(provider);
    // The new provider has its index only now, so its stored bit is applied here.
    ApplyDisabledSystems();
}

void InterestialAdManager::SetDisabledSystems(int mask) {
    Prefs().SetInt(kDisabledKey, mask);
    ApplyDisabledSystems();
}

void InterestialAdManager::ApplyDisabledSystems() {
    const BitwiseFlag disabled = BitwiseFlag::FromInt(Prefs().GetInt(kDisabledKey));
    // A provider that is gone keeps its slot, so the later ones keep their bits.
    for (int i = 0; i < std::ssize(adSystems_); ++i) {
        if (adSystems_[i]) adSystems_[i]->systemEnabled = !disabled.Item(i);
    }
}

void InterestialAdManager::ShowAd(AdDone done, bool isForce) {
    if (!timing_.CanPlay()) return done(AdShowResult::ReachLimit, "");
    if (!IsAdAvailable()) {
        engine::LogInfo("Ad not available");
        return done(AdShowResult::Failed, "");
    }
    // The interval runs from the start of the video. A forced one has passed the same checks but
    // leaves `lastTime_` alone.
    if (!isForce) lastTime_ = Time().Now();
    Prefs().SetInt(kRunningKey, 1);
    FirstAvailable()->ShowAd(
        [this, done = std::move(done)](AdShowResult result, const std::string& name) { Complete(done, result, name); },
        isForce);
}

void InterestialAdManager::Complete(AdDone done, AdShowResult result, std::string provider) {
    // Cleared first, since `done` may start another video, which sets it again.
    Prefs().SetInt(kRunningKey, 0);
    done(result, provider);
    OnAdCompleted.Raise(result, provider);
    if (IsRewarded(result)) timing_.AdPlayed();
}

bool InterestialAdManager::IsWaiting() const { return TimingAd && Time().Now() < lastTime_ + TimeToShow; }

InterestialAdSystemBase* InterestialAdManager::FirstAvailable() const {
    for (const auto& provider : adSystems_) {
        if (provider && provider->IsEnabled() && provider->IsAdAvailable()) return provider.Get();
    }
    return nullptr;
}

bool InterestialAdManager::IsAdAvailable() const { return !IsWaiting() && FirstAvailable(); }

bool InterestialAdManager::IsRewardAdAvailable() const {
    return !IsWaiting() &&
           std::ranges::any_of(adSystems_, [](const auto& provider) { return provider && provider->IsEnabled(); });
}

bool InterestialAdManager::IsAdOnRunning() const { return Prefs().GetInt(kRunningKey) == 1; }

}  // namespace game
