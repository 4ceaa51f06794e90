#include "solar/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/test_records.h"
#include "solar/altitude.h"

namespace korvex {
namespace {

Observation place(int year, int zoneMinutes, double latitude, double longitude) {
    return observation(year, zoneMinutes, latitude, longitude);
}

EventTable tableFor(const Observation& observation) {
    return computeEventTable(observation);
}

// The model's height above the event line at a minute of a date's continuous
// clock: minute -1 is 23:59 of the evening before, 1440 the next midnight.
constexpr int MINUTES_IN_A_DATE = 1440;

double heightAt(const Observation& observation, int dayOfYear, int minutes) {
    const int hour = minutes < 0 ? -1 : minutes / 60;
    return sunAltitude(observation, ClockInstant{dayOfYear, hour, minutes - hour * 60}) + HORIZON_OFFSET;
}

constexpr int NONE = -1;

/// By brute force, the date's first crossing of the kind: every minute from
/// 23:59 the evening before to the next midnight sampled, the crossing taken
/// at the nearer of its two minutes (the later of two equally near), in
/// minutes after 00:00; NONE when the date has none.
std::vector<int> crossingsOf(const Observation& observation, int dayOfYear, bool sunrise);

int firstCrossing(const Observation& observation, int dayOfYear, bool sunrise) {
    const std::vector<int> all = crossingsOf(observation, dayOfYear, sunrise);
    return all.empty() ? NONE : all.front();
}

/// By brute force, every crossing of the kind that the date lists (at the
/// nearer of its two minutes, on 00:00..23:59), in minutes after 00:00.
std::vector<int> crossingsOf(const Observation& observation, int dayOfYear, bool sunrise) {
    std::vector<int> listed;
    double before = heightAt(observation, dayOfYear, -1);
    for (int minutes = 0; minutes <= MINUTES_IN_A_DATE; ++minutes) {
        const double at = heightAt(observation, dayOfYear, minutes);
        const bool crossed = sunrise ? before <= 0.0 && at >= 0.0 : before >= 0.0 && at <= 0.0;
        const int minute = std::fabs(before) < std::fabs(at) ? minutes - 1 : minutes;
        if (crossed && minute >= 0 && minute < MINUTES_IN_A_DATE) listed.push_back(minute);
        before = at;
    }
    return listed;
}

void expectTime(const EventTime& time, int hour, int minute) {
    EXPECT_EQ(time.hour(), hour);
    EXPECT_EQ(time.minute(), minute);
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

void expectMinutes(const EventTime& time, int minutes) {
    ASSERT_NE(minutes, NONE);
    expectTime(time, minutes / 60, minutes % 60);
}

TEST(EventTable, LeapYearStartsOnDay62) {
    const Observation kalispell = place(1996, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    const EventTable table = tableFor(kalispell);
    expectTime(table.sunrise[0], 7, 16);
    expectTime(table.sunset[0], 18, 24);
    expectMinutes(table.sunrise[18], firstCrossing(kalispell, 62 + 18, true));  // March 20
}

TEST(EventTable, FromMarch1InYearsWhoseNawRuzIsMarch20) {
    // 2028: day 1 of `Alá is March 1, day 61 of a leap year.
    const Observation kalispell = place(2028, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    const EventTable table = tableFor(kalispell);
    expectMinutes(table.sunrise[0], firstCrossing(kalispell, 61, true));
    expectMinutes(table.sunset[0], firstCrossing(kalispell, 61, false));
    expectMinutes(table.sunset[18], firstCrossing(kalispell, 61 + 18, false));  // March 19
    EXPECT_NE(firstCrossing(kalispell, 61, true), firstCrossing(kalispell, 62, true));
}

TEST(EventTable, PolarDaysWithoutEventsRestartFromMidnight) {
    const Observation north = place(1995, 0, 89.0, 0.0);
    const EventTable table = tableFor(north);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.sunrise[i].hour(), NO_EVENT_HOUR);
        EXPECT_EQ(table.sunset[i].hour(), NO_EVENT_HOUR);
    }
    // The first sunrise (March 16) is found from 00:00, as if no day came before.
    expectMinutes(table.sunrise[14], firstCrossing(north, 61 + 14, true));
}

TEST(EventTable, SunsetAfterMidnightIsFoundAgainFromHourMinusOne) {
    // Each sunset is a few minutes after midnight: the next day's search
    // starts from the clock carried back to hour -1, the evening before.
    const Observation farEast = place(2027, -360, 0.0, 0.0);
    const EventTable table = tableFor(farEast);
    for (int i = 0; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.sunset[i].hour(), 0);
        EXPECT_GE(table.sunset[i].minute(), 10);
        EXPECT_LE(table.sunset[i].minute(), 20);
        expectMinutes(table.sunset[i], firstCrossing(farEast, fastFirstDayOfYear(2027) + i, false));
    }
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
            EXPECT_NEAR(found.hour() * 60 + found.minute(), row.expected[i], 1.0);
        }
    }
}

TEST(EventTable, EquatorEventsMoveByAtMostAMinuteADay) {
    const EventTable table = tableFor(place(1995, 0, 0.0, 0.0));
    EXPECT_EQ(table.sunrise[0].hour(), 6);
    EXPECT_NEAR(table.sunrise[0].minute(), 9, 1);
    EXPECT_EQ(table.sunset[0].hour(), 18);
    EXPECT_NEAR(table.sunset[0].minute(), 16, 1);
    for (int i = 1; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        const int riseChange = table.sunrise[i].minute() - table.sunrise[i - 1].minute();
        const int setChange = table.sunset[i].minute() - table.sunset[i - 1].minute();
        EXPECT_LE(std::abs(riseChange), 1);
        EXPECT_LE(std::abs(setChange), 1);
    }
}

// Fake skies whose height above the event line follows the clock alone: the
// line is reached exactly at 06:00 (rising) or 18:00 (setting) every day.
double clockHours(const ClockInstant& instant) {
    return instant.hour + instant.minute / 60.0;
}
double risingSky(const Observation&, const ClockInstant& instant) {
    return clockHours(instant) - 6 - HORIZON_OFFSET;
}
double settingSky(const Observation&, const ClockInstant& instant) {
    return 18 - clockHours(instant) - HORIZON_OFFSET;
}
double nightSky(const Observation&, const ClockInstant&) {
    return -10.0;
}
double daySky(const Observation&, const ClockInstant&) {
    return 10.0;
}

TEST(EventTable, ASampleOnTheLineIsTheEventAndASkyThatNeverCrossesHasNone) {
    // The line is met exactly, from below at 06:00 and from above at 18:00:
    // sunrise counts that sample as daylight and sunset as night, so both
    // are listed at the minute itself, every day, each day's search starting
    // from the clock carried over from the day before.
    const EventTable rising = computeEventTable(place(2027, 0, 0.0, 0.0), risingSky);
    const EventTable setting = computeEventTable(place(2027, 0, 0.0, 0.0), settingSky);
    for (int i = 0; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        expectTime(rising.sunrise[i], 6, 0);
        expectTime(setting.sunset[i], 18, 0);
        EXPECT_EQ(rising.sunset[i].hour(), NO_EVENT_HOUR);  // the rising sky never sets
    }
    const EventTable night = computeEventTable(place(2027, 0, 0.0, 0.0), nightSky);
    const EventTable day = computeEventTable(place(2027, 0, 0.0, 0.0), daySky);
    for (int i = 0; i < FAST_DAYS; ++i) {
        EXPECT_EQ(night.sunrise[i].hour(), NO_EVENT_HOUR);
        EXPECT_EQ(night.sunset[i].hour(), NO_EVENT_HOUR);
        EXPECT_EQ(day.sunrise[i].hour(), NO_EVENT_HOUR);
        EXPECT_EQ(day.sunset[i].hour(), NO_EVENT_HOUR);
    }
}

int altitudeCalls = 0;
double countedAltitude(const Observation& observation, const ClockInstant& instant) {
    ++altitudeCalls;
    return sunAltitude(observation, instant);
}

TEST(EventTable, CarryOverKeepsTheSearchShort) {
    // Each day's search starts three minutes before the day before's event:
    // a few hourly samples and a short minute walk. Searched from 00:00 each
    // day, the typical table would take some 2,000 samples.
    altitudeCalls = 0;
    const EventTable counted = computeEventTable(place(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE), countedAltitude);
    EXPECT_LT(altitudeCalls, 2 * FAST_DAYS * 12);
    expectTime(counted.sunrise[0], 7, 17);
    expectTime(counted.sunset[18], 18, 50);
}

// A minute is a sunrise when the height goes from <= 0 to >= 0 between the
// minute before and it, or between it and the minute after; a sunset the
// other way round. Only a minute of the date's own clock can be listed.
bool isEvent(const Observation& place, int dayOfYear, int minutes, bool sunrise) {
    if (minutes < 0 || minutes >= MINUTES_IN_A_DATE) return false;
    const double before = heightAt(place, dayOfYear, minutes - 1);
    const double at = heightAt(place, dayOfYear, minutes);
    const double after = heightAt(place, dayOfYear, minutes + 1);
    const auto crossing = [sunrise](double a, double b) { return sunrise ? a <= 0 && b >= 0 : a >= 0 && b <= 0; };
    return crossing(before, at) || crossing(at, after);
}

/// True when a date without the event is beside one that has it, within two
/// dates, where a crossing the walk cannot see is likeliest.
bool nextToAnEvent(const EventTable& table, int index, bool sunrise) {
    for (int i = std::max(index - 2, 0); i <= std::min(index + 2, FAST_DAYS - 1); ++i) {
        if ((sunrise ? table.sunrise[i] : table.sunset[i]).hour() != NO_EVENT_HOUR) return true;
    }
    return false;
}

// Every listed time, around the start and end of polar day and night, must be
// a moment at which the sun crosses the line in the listed direction, and not
// the minute where the walk found the sun closest to the line while it was
// still moving away (a graze); and a date beside those with the event lists
// (none) only when the model, sampled at every minute, has no crossing of
// that kind on it (a day or night shorter than an hour, a first sunset the
// hourly walk cannot see).
TEST(EventTable, EveryListedTimeIsACrossingAndEveryNoneHasNoneNearThePoles) {
    struct Place {
        double longitude;  // degrees west
        int zoneMinutes;
    };
    const Place places[] = {
        {0.0, 0}, {0.0, 360}, {0.0, -360}, {KALISPELL_LONGITUDE, 420}, {-151.2, -600}, {75.0, 180},
        {90.0, 420},  // 82 S in 1987: a crossing whose nearer minute is the next midnight
    };
    const int years[] = {1980, 1987, 1990, 1996, 2001, 2024, 2052, 2080};
    std::vector<double> latitudes;
    for (int tenths = 600; tenths < 899; tenths += 10) latitudes.push_back(tenths / 10.0);
    latitudes.push_back(89.9);

    int listed = 0;
    int noneChecked = 0;
    std::vector<std::string> grazes;
    for (const double north : latitudes) {
        for (const double latitude : {north, -north}) {
            for (const Place& at : places) {
                for (const int year : years) {
                    const Observation record = place(year, at.zoneMinutes, latitude, at.longitude);
                    const EventTable table = computeEventTable(record);
                    const int firstDay = fastFirstDayOfYear(year);
                    for (int i = 0; i < FAST_DAYS; ++i) {
                        for (const bool sunrise : {true, false}) {
                            const EventTime& time = sunrise ? table.sunrise[i] : table.sunset[i];
                            if (time.hour() == NO_EVENT_HOUR) {
                                if (nextToAnEvent(table, i, sunrise)) {
                                    ++noneChecked;
                                    EXPECT_EQ(crossingsOf(record, firstDay + i, sunrise).size(), 0u)
                                        << "lat " << latitude << " lon " << at.longitude << " zone " << at.zoneMinutes
                                        << " " << year << ", date " << firstDay + i << (sunrise ? " sunrise" : " sunset");
                                }
                                continue;
                            }
                            ++listed;
                            EXPECT_TRUE(time.hour() >= 0 && time.hour() <= 23 && time.minute() >= 0 && time.minute() <= 59)
                                << time.hour() << ":" << time.minute();
                            if (isEvent(record, firstDay + i, time.hour() * 60 + time.minute(), sunrise)) continue;
                            char line[160];
                            std::snprintf(line, sizeof line, "lat %.1f lon %.2f zone %d %d, date %d: %s %02d:%02d",
                                          latitude, at.longitude, at.zoneMinutes, year, firstDay + i,
                                          sunrise ? "sunrise" : "sunset", time.hour(), time.minute());
                            grazes.push_back(line);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(listed, 50000);
    EXPECT_GT(noneChecked, 1000);
    EXPECT_EQ(grazes.size(), 0u) << "of " << listed << " listed times";
    for (std::size_t i = 0; i < grazes.size() && i < 10; ++i) ADD_FAILURE() << "no event: " << grazes[i];
}

// One date's listed sunrise or sunset, and the reason it is a case.
struct DateCase {
    double latitude;
    double longitude;  // degrees west
    int zoneMinutes;
    int year;
    int dayOfMarch;
    bool sunrise;
    int expectedMinutes;  // after local midnight, or NONE
    const char* why;
};

// Each expected minute is a crossing of the date by the model sampled at
// every minute (crossingsOf), and NONE a date with no crossing of that kind:
// checked here too, so that a row cannot expect what the model does not do.
void expectDates(const std::vector<DateCase>& cases) {
    for (const DateCase& row : cases) {
        SCOPED_TRACE(row.why);
        const Observation record = place(row.year, row.zoneMinutes, row.latitude, row.longitude);
        const EventTable table = tableFor(record);
        const int marchFirst = isLeapYear(row.year) ? 61 : 60;
        const int date = marchFirst + row.dayOfMarch - 1;
        const int index = date - fastFirstDayOfYear(row.year);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, FAST_DAYS);
        const std::vector<int> crossings = crossingsOf(record, date, row.sunrise);
        const EventTime& found = row.sunrise ? table.sunrise[index] : table.sunset[index];
        if (row.expectedMinutes == NONE) {
            EXPECT_TRUE(crossings.empty());
            EXPECT_EQ(found.hour(), NO_EVENT_HOUR) << found.hour() << ":" << found.minute();
        } else {
            EXPECT_NE(std::find(crossings.begin(), crossings.end(), row.expectedMinutes), crossings.end());
            expectTime(found, row.expectedMinutes / 60, row.expectedMinutes % 60);
        }
    }
}

TEST(EventTable, AGrazeListsTheDatesNearestCrossingOrNone) {
    // Each date here has at most one crossing of the kind.
    expectDates({
        {-86.0, 0.0, 0, 1990, 13, true, 0 * 60 + 52, "the walk stopped at 00:00, the sun still sinking"},
        {84.0, 0.0, 0, 1990, 3, false, 12 * 60 + 35, "42 minutes of sun about noon; the walk stopped at 12:00"},
        {-83.0, 0.0, 360, 1980, 4, true, 18 * 60 + 52, "the walk stopped at 18:00"},
        {-82.0, KALISPELL_LONGITUDE, 420, 1980, 3, false, 23 * 60 + 5, "the walk stopped at 23:18"},
        {89.9, 0.0, 0, 1990, 19, false, NONE, "the sun stays up all day; the walk stopped at 23:23"},
        {60.0, 0.0, -360, 1980, 14, false, NONE, "sunset moved past midnight; the walk stopped at 23:59"},
        {60.5, 0.0, -360, 1990, 15, false, NONE, "sunset moved past midnight; the walk stopped at 00:00"},
        {-60.0, 0.0, 360, 1980, 19, true, NONE, "sunrise moved past midnight; the walk stopped at 23:59"},
    });
}

TEST(EventTable, ACrossingBesideMidnightIsListedOnTheDateOfItsNearerMinute) {
    // A walk ending on 00:00 or 23:59 next to a crossing whose nearer minute
    // is across midnight has found the neighbouring date's event: that date
    // lists it, and this one its own crossing of the kind, or none.
    expectDates({
        {40.0, 0.0, -360, 2027, 8, false, 23 * 60 + 59, "the model sets at 23:59:05"},
        {40.0, 0.0, -360, 2027, 9, false, NONE, "23:59:05 of March 8 was listed again at 00:00"},
        {40.0, 0.0, -360, 2027, 10, false, 0 * 60 + 0, "the next sunset is 00:00:10"},
        {29.1, 0.0, -360, 2029, 1, false, NONE, "the walk ended at 23:59, before a crossing at 00:00 of March 2"},
        {29.1, 0.0, -360, 2029, 2, false, 0 * 60 + 0, "that crossing, listed at its nearer minute"},
        {-64.7, 0.0, 360, 1980, 20, true, NONE, "the walk ended at 00:00, after March 19's 23:59"},
        {-65.4, 0.0, 360, 1987, 20, true, NONE, "the walk ended at 23:59, before a crossing at 00:00 of March 21"},
        {-62.6, 180.0, 420, 2001, 7, false, 23 * 60 + 56,
         "the walk ended at 00:00, after March 6's second sunset at 23:59: the date's own is 23:56"},
    });
}

TEST(EventTable, ADateWhoseHourlyWalkFindsNothingTakesItsNearestCrossing) {
    expectDates({
        {-88.0, 0.0, 0, 2027, 17, false, 23 * 60 + 28,
         "the first sunset after polar day: every hourly sample from 00:00 is in daylight"},
        {-88.0, 0.0, 0, 2027, 17, true, NONE, "the sun does not rise again before the next date"},
        {84.0, 180.0, 720, 2050, 2, true, 12 * 60 + 3, "a day of 22 minutes between two hourly samples"},
        {84.0, 180.0, 720, 2050, 2, false, 12 * 60 + 25, "and its sunset"},
        {84.0, 180.0, 720, 2050, 1, true, NONE, "the night before it lasts all day"},
    });
}

int polarCalls = 0;
double polarCountedAltitude(const Observation& observation, const ClockInstant& instant) {
    ++polarCalls;
    return sunAltitude(observation, instant);
}

TEST(EventTable, APolarTableSkipsTheMinutesFarFromTheLine) {
    // Every date without an event is scanned for a crossing; sampled minute
    // by minute, each would cost 1,442 samples (40,000 for 89 N's table).
    // The bound on the model's rate passes over the hours the sun is far
    // from the line.
    const Observation tables[] = {
        place(1995, 0, 89.0, 0.0), place(2027, 0, -88.0, 0.0), place(2050, 720, 84.0, 180.0),
        place(1991, -360, 83.5, 0.0), place(2027, 0, 89.9, 0.0),
    };
    for (const Observation& record : tables) {
        SCOPED_TRACE(record.latitude);
        polarCalls = 0;
        const EventTable counted = computeEventTable(record, polarCountedAltitude);
        EXPECT_EQ(counted.sunset[0].hour(), tableFor(record).sunset[0].hour());
        EXPECT_LT(polarCalls, 2500);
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
        const Observation record = place(row.year, row.zoneMinutes, row.latitude, row.longitude);
        const EventTable table = computeEventTable(record);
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
        EXPECT_EQ(table.sunset[row.index - 1].hour(), 0);
    }
}

}  // namespace

}  // namespace korvex
