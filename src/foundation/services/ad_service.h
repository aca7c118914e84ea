// Rewarded videos. A caller asks `InterestialAdManager::ShowAd` and grants its reward itself when `IsRewarded`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

enum class AdShowResult { Failed, CancelledByUser, Showed, Installed, ReachLimit };

constexpr bool IsRewarded(AdShowResult result) {
    return result == AdShowResult::Showed || result == AdShowResult::Installed;
}

/// With the name of the provider, which is empty when none was asked.
using AdDone = std::function<void(AdShowResult, const std::string& provider)>;

/// A provider of videos.
class InterestialAdSystemBase : public Component {
public:
    virtual bool IsAdAvailable() const = 0;
    /// Plays a video and calls `done` once, with its `systemName`.
    virtual void ShowAd(AdDone done, bool isForce) = 0;

    /// Whether it may be asked for videos; this hides `Component::IsEnabled`.
    bool IsEnabled() const { return ManualEnabled && systemEnabled; }

    const std::string systemName;
    bool ManualEnabled = true;
    bool systemEnabled = true;  ///< Follows the manager's stored mask.

protected:
    explicit InterestialAdSystemBase(std::string name) : systemName(std::move(name)) {}
};

/// The stored count of today's videos.
class AdTiming : public Component, public Singleton<AdTiming> {
public:
    explicit AdTiming(int limitCount);

    /// Begins a new count on a new day.
    void Refresh();
    bool CanPlay();
    void AdPlayed();

    int LimitCount;
};

/// Hands each request to the first provider that can serve it, within the daily limit.
class InterestialAdManager : public Component, public Singleton<InterestialAdManager> {
public:
    InterestialAdManager(AdTiming& timing, bool timingAd, int timeToShow);

    /// Providers are asked in the order they were added.
    void AddSystem(InterestialAdSystemBase& provider);
    /// Stores which providers are off: bit i stands for the i-th.
    void SetDisabledSystems(int mask);

    /// Calls `done` once: at once with `ReachLimit` or `Failed`, or when the video is over. What `done` refers to must
    /// last until then. A forced video does not start the interval.
    void ShowAd(AdDone done, bool isForce = false);

    /// Whether a provider has a video now. The daily limit is not counted.
    bool IsAdAvailable() const;
    /// The same, without asking the providers.
    bool IsRewardAdAvailable() const;
    bool IsAdOnRunning() const;

    /// After the caller's `done`, for every video that a provider played.
    Event<AdShowResult, const std::string&> OnAdCompleted;

    bool TimingAd;  ///< Whether videos must lie `TimeToShow` game seconds apart.
    int TimeToShow;

private:
    bool IsWaiting() const;
    InterestialAdSystemBase* FirstAvailable() const;
    void ApplyDisabledSystems();
    /// Takes copies, since `done` may start the next video and so end the call that holds it.
    void Complete(AdDone done, AdShowResult result, std::string provider);

    AdTiming& timing_;
    std::vector<Handle<InterestialAdSystemBase>> adSystems_;
    double lastTime_;
};

}  // namespace game
