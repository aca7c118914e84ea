#include "foundation/services/time_waiter.h"

#include "engine/ui/graphics.h"
#include "foundation/services/calendar.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr const char* kHighKey = "lastShowAd";
constexpr const char* kLowKey = "lastShowAd2";

}  // namespace

TimeWaiter::TimeWaiter(Image& percentImage, int minimumTimeForWatchAd)
    : percentImage_(percentImage), minimumTime_(minimumTimeForWatchAd) {}

bool TimeWaiter::CanShow() const { return SecondsWaited() >= minimumTime_; }

void TimeWaiter::SetNewTime() { SetRawLong(kHighKey, kLowKey, DeviceSeconds()); }

std::int64_t TimeWaiter::SecondsWaited() const { return DeviceSeconds() - GetRawLong(kHighKey, kLowKey); }

void TimeWaiter::Update() {
    // After the clock was set back, the wait begins anew instead of lasting until the old time comes round.
    if (SecondsWaited() < 0) SetNewTime();
    percentImage_.SetFill(CanShow() ? 0 : 1 - static_cast<float>(SecondsWaited()) / static_cast<float>(minimumTime_));
}

}  // namespace game
