#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

/// The player's stored lifetime counters.
class StatisticsData : public Component, public Singleton<StatisticsData> {
public:
    enum class SDType {
        PlayCount,
        JumpCount,
        TotalPlayTime,
        StartCount,
        AccidentCount,
        TotalDistance,
        PassengerPickUpCount,
        PassengerDropOffCount,
        TaxiFare,
        WatchAdVideo,
    };

    StatisticsData();

    float GetValue(SDType type) const;
    /// Adds to one counter and stores all.
    void AddSdValue(SDType type, float amount = 1);
    void SaveAll() const;

private:
    std::array<float, 10> values_{};
};

}  // namespace game
