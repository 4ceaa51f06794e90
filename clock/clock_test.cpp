/*
 * Checks the day differences, their grouping into runs and the moving of times against made-up
 * clocks, so that no result depends on the machine's zone data. A FakeClock travels as the context
 * of a ZoneClock to readFake, which logs the instant and answers with one of two readings. The
 * tests then compare the logged instants and the differences with values worked out by hand. Each
 * test makes its own FakeClock, so nothing carries over from one to another.
 */
#include "clock/clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/test_events.h"

namespace korvex {
namespace {

/// A made-up clock: standard offset before switchAt, daylight from it on;
/// every instant asked is kept, and instants in unreadable give no reading.
struct FakeClock {
    // Left at 0, it puts every instant of 2027 on the daylight reading, so a test with one fixed
    // offset needs to set only daylight.
    long long switchAt = 0;
    ClockReading standard;
    ClockReading daylight;
    // -1 is a second before 1970, which no day of the 2027 Fast can ask for, so by default every
    // reading succeeds.
    long long unreadable = -1;
    std::vector<long long> asked;
};

bool readFake(void* context, const Zone& /*zone*/, long long utcSeconds, ClockReading& reading) {
    FakeClock& clock = *static_cast<FakeClock*>(context);
    // Logged before the unreadable check, so that asked holds failed readings too and its size is
    // the number of calls.
    clock.asked.push_back(utcSeconds);
    if (utcSeconds == clock.unreadable) return false;
    reading = utcSeconds < clock.switchAt ? clock.standard : clock.daylight;
    return true;
}

/// The answers for New York's 2027 Fast (March 2 to 20), on EST, with a
/// clock of its own (the made-up clock's, whatever the rules say).
RunSettings newYork2027() {
    RunSettings settings;
    settings.year = 2027;
    settings.zone.minutes = 300;
    settings.zone.name = "EST";
    // Any source but None lets readDayClocks go on to the clock; readFake ignores the zone it is
    // handed.
    settings.zone.clock = ClockSource::PosixRules;
    settings.zone.rules = "EST5EDT,M3.2.0,M11.1.0";
    return settings;
}

}  // namespace

// The Fast of 2027 begins on March 2, so index i is March 2 + i: 12 is March 14, and 13 and 14 are
// the two days whose events are changed below.
TEST(DayClocks, EachDayIsReadAtItsSunriseElseItsSunsetElseNoon) {
    EventTable table = sameEveryDay(at(6, 9), at(18, 1));
    table.sunrise[13] = EventTime{};  // March 15: neither event
    table.sunset[13] = EventTime{};
    table.sunrise[14] = EventTime{};  // March 16: a sunset only
    table.sunset[14] = at(18, 5);
    FakeClock clock;
    clock.switchAt = 1805022540;  // 2027-03-14 11:09 UTC, March 14's sunrise
    clock.standard = {-18000, "EST"};
    clock.daylight = {-14400, "EDT"};
    const DayClocks clocks = readDayClocks(newYork2027(), table, ZoneClock{readFake, &clock});

    // The instants, from date -u -d "2027-03-02 11:09" +%s and so on.
    ASSERT_EQ(clock.asked.size(), static_cast<std::size_t>(FAST_DAYS));
    // 06:09 on a clock 300 minutes west is 11:09 UTC. The size is asserted first because indexing
    // a shorter vector would be undefined.
    EXPECT_EQ(clock.asked[0], 1803985740);   // March 2, 06:09 EST
    EXPECT_EQ(clock.asked[12], 1805022540);  // March 14, 06:09 EST
    EXPECT_EQ(clock.asked[13], 1805130000);  // March 15, 12:00 EST
    EXPECT_EQ(clock.asked[14], 1805238300);  // March 16, 18:05 EST
    for (int i = 0; i < FAST_DAYS; ++i) {
        SCOPED_TRACE(i);
        // Index 12 is read exactly at switchAt, which already counts as daylight: -240 minus -300
        // gives 60.
        EXPECT_EQ(clocks.days[i].differenceMinutes, i < 12 ? 0 : 60);
        EXPECT_EQ(clocks.days[i].reading.abbreviation, i < 12 ? "EST" : "EDT");
    }
}

TEST(DayClocks, DifferenceIsTheClocksWholeMinutesTowardZeroMinusTheZone) {
    struct Row {
        int zoneMinutes;     // the listing's, west
        long offsetSeconds;  // the clock's, east
        int difference;
        const char* why;
    };
    // The row with -16230 tells truncation from flooring: -270.5 minutes becomes -270, and -270 +
    // 240 is -30, where flooring would give -31. In the last row 330.5 becomes 330, where rounding
    // up would give a difference of 1.
    const Row rows[] = {
        {300, -14400, 60, "EDT against EST"},
        {-600, 39600, 60, "AEDT against GMT+10"},
        {-60, 0, -60, "Casablanca's +00 against GMT+1: earlier"},
        {-630, 39600, 30, "Lord Howe's +11 against GMT+10:30"},
        {240, -16230, -30, "-4:30:30 is -270 minutes, not -271"},
        {-330, 19830, 0, "+5:30:30 is +330 minutes: no difference"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RunSettings settings = newYork2027();
        settings.zone.minutes = row.zoneMinutes;
        FakeClock clock;
        clock.switchAt = 0;
        clock.daylight = {row.offsetSeconds, "X"};
        const DayClocks clocks =
            readDayClocks(settings, sameEveryDay(at(6, 0), at(18, 0)), ZoneClock{readFake, &clock});
        EXPECT_EQ(clocks.days[0].differenceMinutes, row.difference);
        // Index 18 is the last day of the Fast, so both ends of the loop are covered.
        EXPECT_EQ(clocks.days[18].differenceMinutes, row.difference);
    }
}

TEST(DayClocks, AnUnreadableDayAndNoReaderAreTheListingsZone) {
    FakeClock clock;
    clock.daylight = {-14400, "EDT"};
    clock.unreadable = 1803985740;  // March 2, 06:09 EST
    const EventTable table = sameEveryDay(at(6, 9), at(18, 1));
    const DayClocks clocks = readDayClocks(newYork2027(), table, ZoneClock{readFake, &clock});
    // The failed reading leaves the day's default of 0, the same value as a clock that agrees with
    // the listing.
    EXPECT_EQ(clocks.days[0].differenceMinutes, 0);
    // Shows that one failed reading skips only its own day and the loop goes on.
    EXPECT_EQ(clocks.days[1].differenceMinutes, 60);
    // Without a read function readDayClocks returns before its loop, so all differences stay 0 and
    // no run forms.
    EXPECT_TRUE(clockRuns(readDayClocks(newYork2027(), table, ZoneClock{})).empty());
}

TEST(DayClocks, AZoneWithoutAClockIsNeverRead) {
    FakeClock clock;
    clock.daylight = {-14400, "EDT"};
    RunSettings typed = newYork2027();
    typed.zone.clock = ClockSource::None;  // a typed zone: one fixed offset
    const DayClocks clocks = readDayClocks(typed, sameEveryDay(at(6, 9), at(18, 1)), ZoneClock{readFake, &clock});
    // This clock would give 60 on every day if it were asked, so an empty log shows that the
    // zone's source is checked before any reading.
    EXPECT_TRUE(clock.asked.empty());
    EXPECT_FALSE(clocks.zoneHasClock);
    EXPECT_TRUE(clockRuns(clocks).empty());
    // A clock that keeps standard time all through the Fast is a clock all the same.
    clock.daylight = {-18000, "EST"};
    const DayClocks standard =
        readDayClocks(newYork2027(), sameEveryDay(at(6, 9), at(18, 1)), ZoneClock{readFake, &clock});
    // All differences are 0 here as well, so zoneHasClock is the only thing that tells this case
    // from the typed zone above.
    EXPECT_TRUE(standard.zoneHasClock);
    EXPECT_TRUE(clockRuns(standard).empty());
}

TEST(ClockRuns, AreLongestStretchesOfOneNonZeroDifference) {
    struct Row {
        std::vector<int> differences;  // by day from day 1; the rest 0
        std::vector<std::vector<int>> runs;  // first, last, difference
        const char* why;
    };
    const Row rows[] = {
        {{}, {}, "no difference, no run"},
        {{0, 0, 0, 60, 60}, {{3, 4, 60}}, "one run in the middle"},
        {{60, 60, 0, 60}, {{0, 1, 60}, {3, 3, 60}}, "a day of 0 splits a run"},
        {{60, 120, 120}, {{0, 0, 60}, {1, 2, 120}}, "a new difference starts a new run"},
        {{-60, 60}, {{0, 0, -60}, {1, 1, 60}}, "earlier, then later"},
        {std::vector<int>(FAST_DAYS, 60), {{0, 18, 60}}, "all through"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Filled by hand, without readDayClocks, so that grouping is tested alone; days past the
        // row's list keep the default 0.
        DayClocks clocks;
        for (std::size_t i = 0; i < row.differences.size(); ++i) {
            clocks.days[i].differenceMinutes = row.differences[i];
            // A different abbreviation for each day shows which day's reading a run kept: the run
            // from index 3 must carry D3.
            clocks.days[i].reading.abbreviation = "D" + std::to_string(i);
        }
        const std::vector<ClockRun> runs = clockRuns(clocks);
        // Stops the test on a wrong count, before the loop indexes row.runs by the position of a
        // run.
        ASSERT_EQ(runs.size(), row.runs.size());
        for (std::size_t r = 0; r < runs.size(); ++r) {
            EXPECT_EQ(runs[r].firstDay, row.runs[r][0]);
            EXPECT_EQ(runs[r].lastDay, row.runs[r][1]);
            EXPECT_EQ(runs[r].differenceMinutes, row.runs[r][2]);
            EXPECT_EQ(runs[r].reading.abbreviation, "D" + std::to_string(row.runs[r][0]));  // the first day's
        }
    }
}

TEST(ShiftedTime, WrapsAroundMidnightAndKeepsNoEvent) {
    struct Row {
        EventTime time;
        int minutes;
        int hour;
        int minute;
    };
    // 23:30 moved by 60 is minute 1470, which leaves 30 after a whole day is taken off, so 00:30;
    // 23:59 moved by 1 lands exactly on 1440 and must read 00:00, not 24:00.
    const Row rows[] = {
        {at(18, 1), 60, 19, 1}, {at(23, 30), 60, 0, 30}, {at(0, 20), -60, 23, 20},
        {at(6, 45), 30, 7, 15}, {at(12, 0), 0, 12, 0},   {at(23, 59), 1, 0, 0},
    };
    for (const Row& row : rows) {
        const EventTime shifted = shiftedTime(row.time, row.minutes);
        EXPECT_EQ(shifted.hour(), row.hour);
        EXPECT_EQ(shifted.minute(), row.minute);
    }
    // A day without the event must come back unchanged, not as a time counted from a placeholder
    // hour.
    EXPECT_EQ(shiftedTime(EventTime{}, 60).hour(), NO_EVENT_HOUR);
}

}  // namespace korvex
