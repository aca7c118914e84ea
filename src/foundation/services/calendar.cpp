/*
 * Turns seconds into dates by way of whole days. The Solar Hijri date is the count of days since
 * `Nowruz`, the first day of its year, which is itself reckoned from a known one.
 */
#include "foundation/services/calendar.h"

#include <chrono>

#include "engine/ports.h"

namespace game {
namespace {

namespace chrono = std::chrono;

// 719,162 days of 86,400 seconds.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

chrono::sys_days DayOf(std::int64_t secondsSince1970) {
    // Rounds down, not toward zero: -1 falls on 31 December 1969.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(secondsSince1970)));
}

DayOfWeek WeekdayOf(chrono::sys_days day) { return static_cast<DayOfWeek>(chrono::weekday(day).c_encoding()); }

/// The first day of a Solar Hijri year. Eight years in 33 are leap years, a rule that agrees with the sun from 1178 to
/// 1633.
chrono::sys_days Nowruz(int year) {
    // Only differences of this count are used. From 1403 to 1404 the leap term goes from 340 to
    // 341, so 1403 has 366 days.
    const auto daysBefore = [](int y) { return chrono::days(365 * y + (8 * y + 21) / 33); };
    return chrono::sys_days(chrono::year(2021) / 3 / 21) + daysBefore(year) - daysBefore(1400);
}

}  // namespace

CalendarDate GregorianDate(std::int64_t secondsSince1970) {
    const chrono::sys_days day = DayOf(secondsSince1970);
    const chrono::year_month_day date(day);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .DayOfYear = static_cast<int>((day - chrono::sys_days(date.year() / 1 / 1)).count()) + 1,
            .Weekday = WeekdayOf(day)};
}

CalendarDate SolarHijriDate(std::int64_t secondsSince1970) {
    const chrono::sys_days day = DayOf(secondsSince1970);
    // Right from Nowruz on: 21 March 2021 gives 1400. The day before gives 1400 too, which the
    // next line takes back to 1399.
    int year = GregorianDate(secondsSince1970).Year - 621;
    if (day < Nowruz(year)) --year;

    // Six months of 31 days, then months of 30.
    constexpr int kFirstHalf = 6 * 31;
    const int past = static_cast<int>((day - Nowruz(year)).count());
    const bool early = past < kFirstHalf;
    // A `past` of 185 is day 31 of month 6, and 186 is day 1 of month 7. A leap year ends at 365:
    // month 7 + 179 / 30 = 12, day 30.
    return {.Year = year,
            .Month = early ? 1 + past / 31 : 7 + (past - kFirstHalf) / 30,
            .Day = 1 + (early ? past % 31 : (past - kFirstHalf) % 30),
            .DayOfYear = past + 1,
            .Weekday = WeekdayOf(day)};
}

std::int64_t DeviceSeconds() { return kSecondsBefore1970 + engine::Host().Clock.LocalSeconds(); }

CalendarDate Today() { return GregorianDate(engine::Host().Clock.LocalSeconds()); }

}  // namespace game
