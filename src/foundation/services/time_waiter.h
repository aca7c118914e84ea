#pragma once

#include <cstdint>

#include "foundation/vocabulary.h"

namespace game {

/// The stored wait between two uses of a video button, by the device's clock. All waiters share one time stamp.
class TimeWaiter : public Component {
public:
    /// The fill of `percentImage` shows how much of the wait is left.
    TimeWaiter(Image& percentImage, int minimumTimeForWatchAd);

    bool CanShow() const;
    /// Begins the wait.
    void SetNewTime();

private:
    void Update() override;

    std::int64_t SecondsWaited() const;

    Image& percentImage_;
    int minimumTime_;
};

}  // namespace game
