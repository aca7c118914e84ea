// The device's clock and the two calendars. "Seconds since 1970" are taken as they come: local ones give local dates.
#pragma once

#include <cstdint>

namespace game {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Months and days count from 1.
struct CalendarDate {
    int Year;
    int Month;
    int Day;
    int DayOfYear;
    DayOfWeek Weekday;
};

CalendarDate GregorianDate(std::int64_t secondsSince1970);
CalendarDate SolarHijriDate(std::int64_t secondsSince1970);

/// The device's local time in whole seconds since the start of the year 1: the form of every stored time.
std::int64_t DeviceSeconds();
/// The device's local date, Gregorian.
CalendarDate Today();

}  // namespace game
