#include "core/calendar.h"

#include "core/units.h"

namespace korvex {
namespace {

constexpr int FIRST_BADI_YEAR = 2015;  // Naw-Rúz 172BE: the Badí' calendar kept worldwide
constexpr int OLD_FIRST_DAY = 2;       // March 2 to 20, the Fast as listed before the Badí' calendar
constexpr int DAYS_BEFORE_MARCH = 59;  // January and February of a common year

// The date of a day number: H. Hinnant's civil_from_days ("chrono-Compatible
// Low-Level Date Algorithms"), exact for every day. It counts from March 1
// of year 0, so that the leap day ends its year; in 400-year eras of 146097 days.
constexpr long long DAYS_FROM_MARCH_1_OF_YEAR_0 = 305;  // to December 31 of year 0, which is day number 0
constexpr long long DAYS_PER_ERA = 146097;              // 400 Gregorian years
constexpr long long YEARS_PER_ERA = 400;

// Years from 2015 to 2080 whose Naw-Rúz is March 21, so that the Fast is
// March 2 to 20; in every other year of that span Naw-Rúz is March 20 and the
// Fast is March 1 to 19. Naw-Rúz is the day on which the March equinox falls
// before sunset in Tehran. Up to 2064 these are the dates published by the
// calendar's governing body, worked out by an almanac office; 2065 to 2080 follow
// from the equinox and Tehran's sunset computed with PyEphem, each with more
// than an hour to spare. The closest year is 2026 (published: March 21, the
// equinox about two minutes from sunset), then 2059 (March 20). This is data:
// the program's own solar model is far too coarse to decide such years.
constexpr int NAW_RUZ_ON_MARCH_21[] = {2015, 2018, 2019, 2022, 2023, 2026, 2027,
                                       2031, 2035, 2039, 2043, 2047, 2051, 2055};

[[nodiscard]] bool nawRuzOnMarch21(int year) {
    for (int listed : NAW_RUZ_ON_MARCH_21) {
        if (listed == year) return true;
    }
    return false;
}

}  // namespace

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int fastFirstDayOfMarch(int year) {
    if (year < FIRST_BADI_YEAR || year > LAST_YEAR) return OLD_FIRST_DAY;
    return nawRuzOnMarch21(year) ? 2 : 1;
}

int fastFirstDayOfYear(int year) {
    return DAYS_BEFORE_MARCH + (isLeapYear(year) ? 1 : 0) + fastFirstDayOfMarch(year);
}

long dayNumber(int year, int dayOfYear) {
    const long y = year - 1;  // whole years before this one
    return 365 * y + y / 4 - y / 100 + y / 400 + dayOfYear;
}

int weekdayOf(int year, int dayOfYear) {
    // Day 1, January 1 of year 1, was a Monday (1).
    return static_cast<int>(dayNumber(year, dayOfYear) % 7);
}

long long utcSecondsOf(int year, int dayOfYear, int clockMinutes, int zoneMinutes) {
    const long long days = dayNumber(year, dayOfYear) - dayNumber(UNIX_EPOCH_YEAR, 1);
    const long long minutes = days * MINUTES_PER_DAY + clockMinutes + zoneMinutes;  // local + zone = UT
    return minutes * SECONDS_PER_MINUTE;
}

CalendarDate dateOfDayNumber(long long day) {
    const long long z = day + DAYS_FROM_MARCH_1_OF_YEAR_0;
    const long long era = (z >= 0 ? z : z - (DAYS_PER_ERA - 1)) / DAYS_PER_ERA;
    const long long dayOfEra = z - era * DAYS_PER_ERA;                                             // 0..146096
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);    // 0..365, from March 1
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;                                    // 0..11
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * YEARS_PER_ERA + (date.month <= 2 ? 1 : 0));
    return date;
}

}  // namespace korvex
