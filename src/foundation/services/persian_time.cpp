/*
 * Gives the date line twice: at once from the device's clock, then through the callback once
 * WorldTime has answered. Both answers pass through DateLine, so they share one format.
 */
#include "foundation/services/persian_time.h"

#include "engine/ports.h"
#include "foundation/data/enum_names.h"
#include "foundation/services/world_time.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

std::string DateLine(std::int64_t secondsSince1970) {
    const CalendarDate date = SolarHijriDate(secondsSince1970);
    return fmt::format("{}/{}/{}   {}", date.Year, date.Month, date.Day, PersianTime::DayOfWeekName(date.Weekday));
}

std::string DeviceLine() { return DateLine(engine::Host().Clock.LocalSeconds()); }

}  // namespace

std::string PersianTime::GetTime(const engine::Tracked& caller, std::function<void(const std::string&)> onLine) {
    // The reason of a failure is dropped; the device's clock is read anew at that moment.
    WorldTime::Instance().FetchUctTime(
        caller, [onLine](std::int64_t utc) { onLine(DateLine(utc)); },
        [onLine](const std::string&) { onLine(DeviceLine()); });
    return DeviceLine();
}

std::string PersianTime::DayOfWeekName(DayOfWeek day) {
    // The round trip through int turns a value that names no day into Friday before its name is
    // looked up.
    return Text("calendar." + NameOf(EnumFromInt<DayOfWeek>(ToInt(day)).value_or(DayOfWeek::Friday)));
}

}  // namespace game
