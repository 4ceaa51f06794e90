#include "solar/search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/test_records.h"
#include "solar/altitude.h"

namespace {

ObservationRecord place(int year, int zoneMinutes, double latitude, double longitude) {
    return observation(year, zoneMinutes, latitude, longitude);
}

EventTable tableFor(ObservationRecord record) {
    EventTable table;
    computeEventTable(record, table);
    return table;
}

void expectTime(const EventTime& time, int hour, int minute) {
    EXPECT_EQ(time.hour, hour);
    EXPECT_EQ(time.minute, minute);
}

TEST(EventTable, KalispellFindsThePublishedTimes) {
    const EventTable table = tableFor(place(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE));
    expectTime(table.sunrise[0], 7, 17);
    expectTime(table.sunset[0], 18, 23);
    expectTime(table.sunrise[1], 7, 15);
    expectTime(table.sunset[1], 18, 24);
    expectTime(table.sunrise[18], 6, 41);
    expectTime(table.sunset[18], 18, 50);
}

TEST(EventTable, LeapYearStartsOnDay62) {
    ObservationRecord record = place(1996, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    EventTable table;
    computeEventTable(record, table);
    expectTime(table.sunrise[0], 7, 16);
    expectTime(table.sunset[0], 18, 24);
    EXPECT_EQ(record.dayOfYear, 62 + FAST_DAYS);  // one past March 20
}

TEST(EventTable, FromMarch1InYearsWhoseNawRuzIsMarch20) {
    // 2028: day 1 of `Alá is March 1, day 61 of a leap year.
    ObservationRecord record = place(2028, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    EventTable table;
    computeEventTable(record, table);
    EXPECT_EQ(record.dayOfYear, 61 + FAST_DAYS);
    ObservationRecord march1 = place(2028, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    march1.dayOfYear = 61;
    ASSERT_EQ(searchEvent(march1, EventKind::Sunrise), 1);
    expectTime(table.sunrise[0], march1.hour, march1.minute);
}

TEST(EventTable, PolarDaysWithoutEventsRestartFromMidnight) {
    const EventTable table = tableFor(place(1995, 0, 89.0, 0.0));
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.sunrise[i].hour, NO_EVENT_HOUR);
        EXPECT_EQ(table.sunset[i].hour, NO_EVENT_HOUR);
    }
    EXPECT_NE(table.sunrise[14].hour, NO_EVENT_HOUR);  // March 16

    // The first found sunrise is found from 00:00, as if no day came before.
    ObservationRecord record = place(1995, 0, 89.0, 0.0);
    record.dayOfYear = 61 + 14;
    ASSERT_EQ(searchEvent(record, EventKind::Sunrise), 1);
    expectTime(table.sunrise[14], record.hour, record.minute);
}

TEST(EventTable, SunsetAfterMidnightIsFoundAgainFromHourMinusOne) {
    ObservationRecord record = place(2027, -360, 0.0, 0.0);
    EventTable table;
    computeEventTable(record, table);
    for (int i = 0; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.sunset[i].hour, 0);
        EXPECT_GE(table.sunset[i].minute, 10);
        EXPECT_LE(table.sunset[i].minute, 20);
    }
    // Started from the carry-over of a 00:16 sunset (hour -1, minute 13), the
    // next day's search goes through 23:13 of the evening before.
    ObservationRecord next = place(2027, -360, 0.0, 0.0);
    next.dayOfYear = 62;
    next.hour = -1;
    next.minute = 13;
    ASSERT_EQ(searchEvent(next, EventKind::Sunset), 1);
    expectTime(table.sunset[1], next.hour, next.minute);
}

TEST(EventTable, EventsDriftingThroughMidnightAreNotLostAtTheDateWrap) {
    // Sunrises (60 N) and sunsets (60 S) a few minutes after midnight on a
    // clock six hours off the meridian, getting earlier day by day. From the
    // carried-over clock the hourly samples bracket the date's wrap; the walk
    // must not end at 23:59. Expected: PyEphem, the sun's centre 50' below
    // the geometric horizon, minutes after local midnight.
    struct Row {
        double latitude;
        int zoneMinutes;
        bool sunrise;
        double expected[FAST_DAYS];
    };
    const Row rows[] = {
        {60.0, 360, true, {55.29, 52.36, 49.41, 46.46, 43.5, 40.53, 37.56, 34.58, 31.59, 28.59,
                           25.59, 22.59, 19.58, 16.57, 13.55, 10.54, 7.51, 4.49, 1.46}},
        {-60.0, -360, false, {70.47, 67.5, 64.51, 61.52, 58.53, 55.52, 52.52, 49.51, 46.5, 43.48,
                              40.46, 37.44, 34.41, 31.39, 28.36, 25.33, 22.3, 19.27, 16.24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.latitude);
        const EventTable table = tableFor(place(1980, row.zoneMinutes, row.latitude, 0.0));
        for (int i = 0; i < FAST_DAYS; ++i) {
            SCOPED_TRACE(i);
            const EventTime& found = row.sunrise ? table.sunrise[i] : table.sunset[i];
            EXPECT_NEAR(found.hour * 60 + found.minute, row.expected[i], 1.0);
        }
    }
}

TEST(EventTable, EquatorEventsMoveByAtMostAMinuteADay) {
    const EventTable table = tableFor(place(1995, 0, 0.0, 0.0));
    EXPECT_EQ(table.sunrise[0].hour, 6);
    EXPECT_NEAR(table.sunrise[0].minute, 9, 1);
    EXPECT_EQ(table.sunset[0].hour, 18);
    EXPECT_NEAR(table.sunset[0].minute, 16, 1);
    for (int i = 1; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        const int riseChange = table.sunrise[i].minute - table.sunrise[i - 1].minute;
        const int setChange = table.sunset[i].minute - table.sunset[i - 1].minute;
        EXPECT_LE(std::abs(riseChange), 1);
        EXPECT_LE(std::abs(setChange), 1);
    }
}

TEST(CoarseSearch, SunriseCountsTheLineAsDaylightAndSunsetAsNight) {
    // A fake sky whose height above the event line is the clock hour minus 6.
    struct Row {
        AltitudeFunction sky;
        EventKind kind;
        int startHour;
        int expectedHour;
        const char* why;
    };
    static const auto rising = [](ObservationRecord& r) { r.altitude = r.hour - 6 - HORIZON_OFFSET; };
    static const auto setting = [](ObservationRecord& r) { r.altitude = 18 - r.hour - HORIZON_OFFSET; };
    const Row rows[] = {
        {rising, EventKind::Sunrise, 0, 5, "exactly on the line at 06:00 is daylight: hour before is 5"},
        {setting, EventKind::Sunset, 0, 17, "exactly on the line at 18:00 is night: hour before is 17"},
        {rising, EventKind::Sunrise, 7, 5, "starting past the event wraps through midnight"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ObservationRecord record;
        record.hour = static_cast<std::int16_t>(row.startHour);
        const int found = row.kind == EventKind::Sunrise ? coarseRiseSearch(record, row.sky) : coarseSetSearch(record, row.sky);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(record.hour, row.expectedHour);
    }

    // The sun never crosses the line: 25 samples and no event.
    ObservationRecord record;
    EXPECT_EQ(coarseRiseSearch(record, [](ObservationRecord& r) { r.altitude = -10.0; }), 0);
    EXPECT_EQ(searchEvent(record, EventKind::Sunset, [](ObservationRecord& r) { r.altitude = 10.0; }), 0);
}

int altitudeCalls = 0;
void countedAltitude(ObservationRecord& record) {
    ++altitudeCalls;
    sunAltitude(record);
}

TEST(EventTable, CarryOverKeepsTheSearchShort) {
    ObservationRecord record = place(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    EventTable counted;
    altitudeCalls = 0;
    computeEventTable(record, counted, countedAltitude);
    EXPECT_EQ(altitudeCalls, 334);

    const EventTable plain = tableFor(place(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE));
    for (int i = 0; i < FAST_DAYS; ++i) {
        expectTime(counted.sunrise[i], plain.sunrise[i].hour, plain.sunrise[i].minute);
        expectTime(counted.sunset[i], plain.sunset[i].hour, plain.sunset[i].minute);
    }
}

// The model's height above the event line at a minute of a date's continuous
// clock: minute -1 is 23:59 of the evening before, 1440 the next midnight.
constexpr int MINUTES_IN_A_DATE = 1440;

double heightAt(ObservationRecord record, int dayOfYear, int minutes) {
    record.dayOfYear = static_cast<std::int16_t>(dayOfYear);
    record.hour = static_cast<std::int16_t>(minutes < 0 ? -1 : minutes / 60);
    record.minute = static_cast<std::int16_t>(minutes < 0 ? 59 : minutes % 60);
    sunAltitude(record);
    return record.altitude + HORIZON_OFFSET;
}

// A minute is a sunrise when the height goes from <= 0 to >= 0 between the
// minute before and it, or between it and the minute after; a sunset the
// other way round.
bool isEvent(const ObservationRecord& place, int dayOfYear, int minutes, bool sunrise) {
    const double before = heightAt(place, dayOfYear, minutes - 1);
    const double at = heightAt(place, dayOfYear, minutes);
    const double after = heightAt(place, dayOfYear, minutes + 1);
    const auto crossing = [sunrise](double a, double b) { return sunrise ? a <= 0 && b >= 0 : a >= 0 && b <= 0; };
    return crossing(before, at) || crossing(at, after);
}

// Every listed time, around the start and end of polar day and night, must be
// a moment at which the sun crosses the line in the listed direction, and not
// the minute where the walk found the sun closest to the line while it was
// still moving away (a graze).
TEST(EventTable, EveryListedTimeIsASunriseOrASunsetNearThePoles) {
    struct Place {
        double longitude;  // degrees west
        int zoneMinutes;
    };
    const Place places[] = {
        {0.0, 0}, {0.0, 360}, {0.0, -360}, {KALISPELL_LONGITUDE, 420}, {-151.2, -600}, {75.0, 180},
    };
    const int years[] = {1980, 1990, 1996, 2001, 2024, 2052, 2080};
    std::vector<double> latitudes;
    for (int tenths = 600; tenths < 899; tenths += 10) latitudes.push_back(tenths / 10.0);
    latitudes.push_back(89.9);

    int listed = 0;
    std::vector<std::string> grazes;
    for (const double north : latitudes) {
        for (const double latitude : {north, -north}) {
            for (const Place& at : places) {
                for (const int year : years) {
                    ObservationRecord record = place(year, at.zoneMinutes, latitude, at.longitude);
                    EventTable table;
                    computeEventTable(record, table);
                    const int firstDay = record.dayOfYear - FAST_DAYS;  // one past the last date
                    for (int i = 0; i < FAST_DAYS; ++i) {
                        for (const bool sunrise : {true, false}) {
                            const EventTime& time = sunrise ? table.sunrise[i] : table.sunset[i];
                            if (time.hour == NO_EVENT_HOUR) continue;
                            ++listed;
                            if (isEvent(record, firstDay + i, time.hour * 60 + time.minute, sunrise)) continue;
                            char line[160];
                            std::snprintf(line, sizeof line, "lat %.1f lon %.2f zone %d %d, date %d: %s %02d:%02d",
                                          latitude, at.longitude, at.zoneMinutes, year, firstDay + i,
                                          sunrise ? "sunrise" : "sunset", time.hour, time.minute);
                            grazes.push_back(line);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(listed, 50000);
    EXPECT_EQ(grazes.size(), 0u) << "of " << listed << " listed times";
    for (std::size_t i = 0; i < grazes.size() && i < 10; ++i) ADD_FAILURE() << "no event: " << grazes[i];
}

TEST(EventTable, AGrazeListsTheDatesNearestCrossingOrNone) {
    // Expected: every crossing of the date, by the model sampled at every
    // minute from 23:59 the evening before to the next midnight; each taken
    // at the nearer of its two minutes. Each date here has at most one
    // crossing of the kind. NONE: the date has no crossing of that kind.
    constexpr int NONE = -1;
    struct Row {
        double latitude;
        double longitude;
        int zoneMinutes;
        int year;
        int dayOfMarch;
        bool sunrise;
        int expectedMinutes;  // after local midnight, or NONE
        const char* why;
    };
    const Row rows[] = {
        {-86.0, 0.0, 0, 1990, 13, true, 0 * 60 + 52, "the walk stopped at 00:00, the sun still sinking"},
        {84.0, 0.0, 0, 1990, 3, false, 12 * 60 + 35, "42 minutes of sun about noon; the walk stopped at 12:00"},
        {-83.0, 0.0, 360, 1980, 4, true, 18 * 60 + 52, "the walk stopped at 18:00"},
        {-82.0, KALISPELL_LONGITUDE, 420, 1980, 3, false, 23 * 60 + 5, "the walk stopped at 23:18"},
        {89.9, 0.0, 0, 1990, 19, false, NONE, "the sun stays up all day; the walk stopped at 23:23"},
        {60.0, 0.0, -360, 1980, 14, false, NONE, "sunset moved past midnight; the walk stopped at 23:59"},
        {60.5, 0.0, -360, 1990, 15, false, NONE, "sunset moved past midnight; the walk stopped at 00:00"},
        {-60.0, 0.0, 360, 1980, 19, true, NONE, "sunrise moved past midnight; the walk stopped at 23:59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ObservationRecord record = place(row.year, row.zoneMinutes, row.latitude, row.longitude);
        EventTable table;
        computeEventTable(record, table);
        const int marchFirst = isLeapYear(row.year) ? 61 : 60;
        const int index = marchFirst + row.dayOfMarch - 1 - (record.dayOfYear - FAST_DAYS);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, FAST_DAYS);
        const EventTime& found = row.sunrise ? table.sunrise[index] : table.sunset[index];
        if (row.expectedMinutes == NONE) {
            EXPECT_EQ(found.hour, NO_EVENT_HOUR) << found.hour << ":" << found.minute;
        } else {
            expectTime(found, row.expectedMinutes / 60, row.expectedMinutes % 60);
        }
    }
}

// Near the pole, the sunset after one in the small hours falls just before
// the next midnight. The next date's search starts from the clock carried
// back an hour and three minutes (hour -1, the evening before), first finds
// the sun below the line at 00:14 and steps back an hour, which the clock
// wraps to 23:14 of the same date: past the crossing, so the walk stops there
// and the date lists the first minute at or below the line. Without the
// hour's step the search starts at 00:14, walks up to the crossing from
// before it, and lists the minute before.
TEST(EventTable, ASunsetBeforeMidnightIsReachedFromTheClockCarriedBackAnHour) {
    struct Row {
        double latitude;
        double longitude;
        int zoneMinutes;
        int year;
        int index;  // day of `Alá - 1
    };
    const Row rows[] = {
        {-82.5, 45.0, 120, 2001, 3},
        {-85.2, 0.0, -120, 2001, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.latitude);
        ObservationRecord record = place(row.year, row.zoneMinutes, row.latitude, row.longitude);
        EventTable table;
        computeEventTable(record, table);
        const int date = fastFirstDayOfYear(row.year) + row.index;

        // Expected, by the model at every minute of the date: its only sunset,
        // taken at the first minute at or below the line.
        std::vector<int> belowAfterAbove;
        double before = heightAt(record, date, -1);
        for (int minutes = 0; minutes < MINUTES_IN_A_DATE; ++minutes) {
            const double at = heightAt(record, date, minutes);
            if (before >= 0.0 && at <= 0.0) belowAfterAbove.push_back(minutes);
            before = at;
        }
        ASSERT_EQ(belowAfterAbove.size(), 1u);
        expectTime(table.sunset[row.index], belowAfterAbove[0] / 60, belowAfterAbove[0] % 60);
        // The day before lists its sunset in the small hours.
        EXPECT_EQ(table.sunset[row.index - 1].hour, 0);
    }
}

}  // namespace
