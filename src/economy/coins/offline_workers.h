#pragma once

#include <cstdint>
#include <span>

#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

/// What these bikes earn in so many minutes of absence. It stops at the largest int.
int OfflineEarnings(std::span<const CarItem> bikes, std::int64_t minutes);

/// Pays what the player's working bikes earned while the game was closed. It lasts for the whole run, so that time
/// spent on the road never counts as absence.
class OfflineWorkers : public Component, public Singleton<OfflineWorkers> {
public:
    /// For a menu's start. The first call of a run offers the earnings, if there are any, in a dialog.
    void MenuCheck();
    void giveCoins(int coins);

    /// The device's local time since the start of the year 1.
    static int GetNowTime_InMinutes();

    int fakeMinutes = 0;       ///< Added to every absence, for trying it out.
    float SaveTimeStep = 120;  ///< Game seconds between two notes of the time.

private:
    void Update() override;
    void SaveTime();
    void Offer(int coins);
    void DoubleByVideo(int coins);

    double lastTimeSave_ = 0;
    bool teslaMoneyCheck_ = false;
};

}  // namespace game
