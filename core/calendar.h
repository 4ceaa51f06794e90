#ifndef KORVEX_CORE_CALENDAR_H
#define KORVEX_CORE_CALENDAR_H

namespace korvex {

// The calendar rules the program needs, in one place: the Gregorian leap
// rule, the Bahá'í era, the first day of the Fast in a year and the weekday
// of a date. Years are Gregorian.

/// Gregorian year minus this is the Bahá'í year: the Fast of 151BE is in March 1995.
constexpr int BAHAI_ERA_OFFSET = 1844;

/// time_t and the calendar file's UTC times count seconds from January 1 of
/// this year, 00:00 UTC.
constexpr int UNIX_EPOCH_YEAR = 1970;

/// The years the program lists, Gregorian: 1980 to 2080, 136BE to 236BE.
/// The solar model is fitted to them, and the Fast's first day is known
/// for every one of them.
constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2080;
constexpr int FIRST_BAHAI_YEAR = FIRST_YEAR - BAHAI_ERA_OFFSET;
constexpr int LAST_BAHAI_YEAR = LAST_YEAR - BAHAI_ERA_OFFSET;

/// Tells whether a Gregorian year is a leap year. Returns true for one
/// (from 1980 to 2080, every year divisible by 4).
[[nodiscard]] bool isLeapYear(int year);

/// Finds the day of March on which the Fast (day 1 of `Alá) begins: up to
/// 2015 the second; from 2016 the nineteenth day before Naw-Rúz. Returns 1
/// or 2; 2 for a year after LAST_YEAR, which is not known.
[[nodiscard]] int fastFirstDayOfMarch(int year);

/// Finds the same day as a day of the year. Returns 60..62, January 1 being
/// day 1.
[[nodiscard]] int fastFirstDayOfYear(int year);

/// Counts the days of the proleptic Gregorian calendar up to and including
/// a date given as year (>= 1) and day of the year. Returns the day number,
/// 1 for January 1 of year 1, so that the difference of two is the days
/// between them.
[[nodiscard]] long dayNumber(int year, int dayOfYear);

/// Finds the weekday of a date given as year (>= 1) and day of the year,
/// January 1 being day 1. Returns 0 for Sunday .. 6 for Saturday.
[[nodiscard]] int weekdayOf(int year, int dayOfYear);

/// Turns a minute of a local clock into UTC: clockMinutes after 00:00 of a
/// date given as year and day of the year, on a clock zoneMinutes west of
/// Greenwich; minutes outside 0..1439 count on into the dates before or
/// after. Returns the seconds from 1970-01-01 00:00 UTC, negative before
/// it.
[[nodiscard]] long long utcSecondsOf(int year, int dayOfYear, int clockMinutes, int zoneMinutes);

/// A date of the proleptic Gregorian calendar.
struct CalendarDate {
    int year = 1;   // Gregorian; 0 is the year before year 1
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

/// Turns a day number, as dayNumber counts them, into its date. Returns the
/// date (day 1: January 1 of year 1).
[[nodiscard]] CalendarDate dateOfDayNumber(long long day);

}  // namespace korvex

#endif
