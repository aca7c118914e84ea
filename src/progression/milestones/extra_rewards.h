#pragma once

#include "foundation/vocabulary.h"

namespace game {

class ExtraRewardWindow;

/// The page of the two lifetime milestones: a classic car's card for distance ridden, a rider for videos watched.
class ExtraRewards : public Component, public Singleton<ExtraRewards> {
public:
    static constexpr int kDistance = 500'000;
    static constexpr int kVideos = 200;
    static constexpr int kRider = 4;  ///< In `DataBase::Drivers`.
    static constexpr const char* kBenzAvatar = "progression/classic_car";

    ExtraRewards(Node& panel, ExtraRewardWindow& distance, ExtraRewardWindow& nazarDriver);

    void ShowPage();
    /// Reads the statistics anew, if the page is open.
    void Refresh();
    void Close() { panel_.SetActive(false); }
    bool IsShown() const { return panel_.IsActive(); }

    /// Whether each reward was claimed.
    bool BenzClassicCorrected() const;
    bool NazarDriverCorrected() const;

private:
    void Update() override;

    void ClaimCard();
    void ClaimRider();

    Node& panel_;
    ExtraRewardWindow& distanceExtraWindow_;
    ExtraRewardWindow& nazarDriverExtraWindow_;
};

/// Closed. Its buttons are "ClaimDistance", "ClaimVideos", "MilestoneVideo" and "CloseMilestones".
ExtraRewards& BuildExtraRewards(Node& canvas);

}  // namespace game
