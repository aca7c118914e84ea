#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "foundation/services/calendar.h"

namespace game {

/// The newspaper's date line in display form: the Solar Hijri date and the day's name.
class PersianTime {
public:
    PersianTime() = delete;

    /// Returns the line by the device's clock. `onLine` follows with that of the network's time, or of the device's
    /// again when that cannot be had, unless `caller` is gone by then.
    static std::string GetTime(const engine::Tracked& caller, std::function<void(const std::string&)> onLine);
    static std::string DayOfWeekName(DayOfWeek day);
};

}  // namespace game
