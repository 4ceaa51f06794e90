#include "core/calendar.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

// The Fast begins on March 1 in these years and on March 2 in every other
// year from 1980 to 2080, as the published Badí' calendar lists them (the
// Naw-Rúz of each is March 20). Written as ranges, the way they are usually
// quoted, rather than as the program's own list of exceptions.
struct YearSpan {
    int first;
    int last;
};
constexpr YearSpan FAST_FROM_MARCH_1[] = {
    {2016, 2017}, {2020, 2021}, {2024, 2025}, {2028, 2030}, {2032, 2034}, {2036, 2038},
    {2040, 2042}, {2044, 2046}, {2048, 2050}, {2052, 2054}, {2056, 2080},
};

bool fastFromMarch1(int year) {
    for (const YearSpan& span : FAST_FROM_MARCH_1) {
        if (year >= span.first && year <= span.last) return true;
    }
    return false;
}

TEST(Calendar, FirstDayOfTheFastInEveryYear) {
    int march1 = 0;
    for (int year = 1980; year <= 2080; ++year) {
        SCOPED_TRACE(year);
        const int expected = fastFromMarch1(year) ? 1 : 2;
        EXPECT_EQ(fastFirstDayOfMarch(year), expected);
        march1 += expected == 1;
    }
    EXPECT_EQ(march1, 52);  // of the 65 years from 2016; 2015 and earlier keep March 2

    struct Row {
        int year;
        int dayOfYear;
        const char* why;
    };
    const Row rows[] = {
        {1995, 61, "March 2 of a common year"},
        {1996, 62, "March 2 of a leap year"},
        {2000, 62, "2000 is a leap year"},
        {2026, 61, "March 2: Naw-Rúz on March 21"},
        {2028, 61, "March 1 of a leap year"},
        {2030, 60, "March 1 of a common year"},
        {2080, 61, "the last year, a leap year from March 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(fastFirstDayOfYear(row.year), row.dayOfYear);
    }
}

TEST(Calendar, LeapYears) {
    EXPECT_TRUE(isLeapYear(1980));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2080));
    EXPECT_FALSE(isLeapYear(1995));
    EXPECT_FALSE(isLeapYear(2030));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2100));
}

TEST(Calendar, WeekdaysAcrossLeapDaysAndYearEnds) {
    struct Row {
        int year;
        int dayOfYear;
        int weekday;  // 0 = Sunday
        const char* date;
    };
    const Row rows[] = {
        {2000, 1, 6, "Sat 2000-01-01"},   {2000, 60, 2, "Tue 2000-02-29"},
        {2000, 61, 3, "Wed 2000-03-01"},  {2000, 366, 0, "Sun 2000-12-31"},
        {2024, 60, 4, "Thu 2024-02-29"},  {2024, 61, 5, "Fri 2024-03-01"},
        {2024, 79, 2, "Tue 2024-03-19"},  {2028, 61, 3, "Wed 2028-03-01"},
        {2028, 79, 0, "Sun 2028-03-19"},  {1980, 62, 0, "Sun 1980-03-02"},
        {1995, 61, 4, "Thu 1995-03-02"},  {2080, 61, 5, "Fri 2080-03-01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.date);
        EXPECT_EQ(weekdayOf(row.year, row.dayOfYear), row.weekday);
    }
}

TEST(Calendar, UtcOfALocalMinuteAcrossDatesBothWays) {
    struct Row {
        int year, dayOfYear, clockMinutes, zoneMinutes;
        long long expected;  // from date -u -d '...' +%s
        const char* why;
    };
    const Row rows[] = {
        {1970, 1, 0, 0, 0, "the epoch"},
        {2027, 61, 7 * 60 + 36, -60, 1803969360, "2027-03-02 07:36 at GMT+1 is 06:36 UTC"},
        {2027, 62, 30, -120, 1804026600, "00:30 on March 3 at GMT+2 is 22:30 UTC on March 2"},
        {2027, 62, 23 * 60 + 50, 120, 1804125000, "23:50 on March 3 at GMT-2 is 01:50 UTC on March 4"},
        {2028, 61, 10, -60, 1835478600, "00:10 on March 1, 2028 at GMT+1 is 23:10 UTC on February 29"},
        {1969, 365, 0, 0, -86400, "the day before the epoch"},
        {2027, 61, -60, 0, 1803942000, "minute -60 is 23:00 the evening before"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(utcSecondsOf(row.year, row.dayOfYear, row.clockMinutes, row.zoneMinutes), row.expected);
    }
}

TEST(Calendar, DateOfADayNumberDayByDay) {
    // Walks the calendar a day at a time with its month lengths, from
    // January 1, 1899 to the end of 2101 (1900 and 2100 are not leap years,
    // 2000 is), and checks every date.
    constexpr int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    CalendarDate expected{1899, 1, 1};
    for (long long day = dayNumber(1899, 1); expected.year <= 2101; ++day) {
        const CalendarDate date = dateOfDayNumber(day);
        ASSERT_EQ(date.year, expected.year) << "day number " << day;
        ASSERT_EQ(date.month, expected.month) << "day number " << day;
        ASSERT_EQ(date.day, expected.day) << "day number " << day;
        const bool leapFebruary = expected.month == 2 && isLeapYear(expected.year);
        if (++expected.day > MONTH_DAYS[expected.month - 1] + (leapFebruary ? 1 : 0)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
    // The ends of the span a calendar stamp may have, and the first day.
    struct Row {
        long long day;
        CalendarDate date;
        const char* why;
    };
    const Row rows[] = {
        {1, {1, 1, 1}, "day number 1"},
        {719163, {1970, 1, 1}, "the epoch of time_t"},
        {3652059, {9999, 12, 31}, "the last day of year 9999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CalendarDate date = dateOfDayNumber(row.day);
        EXPECT_EQ(date.year, row.date.year);
        EXPECT_EQ(date.month, row.date.month);
        EXPECT_EQ(date.day, row.date.day);
    }
}

}  // namespace

}  // namespace korvex
