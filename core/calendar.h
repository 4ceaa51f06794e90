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

/// True for a Gregorian leap year (in 1980..2080, every year divisible by 4).
[[nodiscard]] bool isLeapYear(int year);

/// Day of March on which the Fast (day 1 of `Alá) begins: 2 up to 2015; from
/// 2016, 1 or 2, the nineteenth day before Naw-Rúz. Years after LAST_YEAR
/// are not known and give 2.
[[nodiscard]] int fastFirstDayOfMarch(int year);

/// The same day as a day of the year, 1 = January 1: 60..62.
[[nodiscard]] int fastFirstDayOfYear(int year);

/// Days of the proleptic Gregorian calendar up to and including a date given
/// as year (>= 1) and day of the year: January 1 of year 1 is day 1. The
/// difference of two is the days between them.
[[nodiscard]] long dayNumber(int year, int dayOfYear);

/// Weekday of a date given as year and day of the year (1 = January 1),
/// 0 = Sunday .. 6 = Saturday. For any year >= 1.
[[nodiscard]] int weekdayOf(int year, int dayOfYear);

/// Seconds from 1970-01-01 00:00 UTC to a minute of a local clock: the
/// minutes after 00:00 of a date given as year and day of the year, on a
/// clock zoneMinutes west of Greenwich. Minutes outside 0..1439 count on into
/// the dates before or after. Negative before 1970.
[[nodiscard]] long long utcSecondsOf(int year, int dayOfYear, int clockMinutes, int zoneMinutes);

/// A date of the proleptic Gregorian calendar.
struct CalendarDate {
    int year = 1;   // Gregorian; 0 is the year before year 1
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

/// The date of a day number as dayNumber counts them (1: January 1 of year 1).
[[nodiscard]] CalendarDate dateOfDayNumber(long long day);

}  // namespace korvex

#endif
