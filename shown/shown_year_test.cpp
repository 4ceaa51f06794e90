/*
 * Checks makeShownYear, which turns a table of standard-time events and a clock reading for each
 * day into the times, dates, zone names and notes to show. newYork() and eastern() build inputs
 * that fit together, and withClockTimes() chooses between clock time and standard time, so that
 * one table can be run through both choices and the results compared. Day indices count from 0:
 * days[0] is March 2 and days[12] is March 14, where the clock changes.
 */
#include "shown/shown_year.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/test_events.h"

namespace korvex {
namespace {

/// New York's answers for 2027 (March 2 to 20; March 14, day 13, a Sunday).
RunSettings newYork() {
    RunSettings settings;
    settings.year = 2027;
    // Zone minutes are positive west of Greenwich, so 300 is five hours behind it and comes out as
    // offsetMinutesEast -300.
    settings.zone.minutes = 300;
    settings.zone.name = "EST";
    settings.zone.clock = ClockSource::ZoneFile;
    settings.zone.fileName = "America/New_York";
    return settings;
}

/// The clock an hour later from day 13 on, as New York's.
DayClocks eastern() {
    DayClocks clocks;
    clocks.zoneHasClock = true;
    for (int i = 12; i < FAST_DAYS; ++i) {
        // Both values have to agree with newYork()'s zone: -300 minutes east plus 60 is -240,
        // which is -14400 seconds. Days 0 to 11 keep their defaults and stay on standard time.
        clocks.days[i].differenceMinutes = 60;
        clocks.days[i].reading = {-14400, "EDT"};
    }
    return clocks;
}

RunOptions withClockTimes(bool clockTimes) {
    RunOptions options;
    options.clockTimes = clockTimes;
    return options;
}

}  // namespace

// Instants from `date -u -d '2027-03-02 06:09 EST' +%s` and the like.
TEST(ShownYear, EachTimeKeepsItsInstantAndItsDayShiftUnderTheClock) {
    EventTable table = sameEveryDay(at(6, 9), at(23, 30));
    // An empty EventTime is a day without the event. Its expected clockMinutes of 0 would also fit
    // midnight, so the kind is what tells the two apart.
    table.sunrise[2] = EventTime{};
    const ShownYear clock = makeShownYear(newYork(), withClockTimes(true), table, eastern());
    const ShownYear standard = makeShownYear(newYork(), withClockTimes(false), table, eastern());
    struct Row {
        ShownTime time;
        ShownKind kind;
        int clockMinutes;
        int dayShift;
        long long utcSeconds;
        const char* why;
    };
    // The first two instants lie exactly 12 * 86400 = 1036800 seconds apart, although the clock
    // reads 6:09 and then 7:09. The sunset of day 18 becomes 23:30 + 60 minutes = 24:30, which is
    // 00:30 with a day shift of 1, while its instant is the same under both choices.
    const Row rows[] = {
        {clock.days[0].sunrise, ShownKind::Time, 6 * 60 + 9, 0, 1803985740LL, "standard time, its own instant"},
        {clock.days[12].sunrise, ShownKind::Time, 7 * 60 + 9, 0, 1805022540LL, "an hour later, the same instant"},
        {clock.days[18].sunset, ShownKind::Time, 30, 1, 1805603400LL, "past midnight: the next day's 00:30"},
        {standard.days[18].sunset, ShownKind::Time, 23 * 60 + 30, 0, 1805603400LL, "under /std it stays"},
        {clock.days[2].sunrise, ShownKind::None, 0, 0, 0, "no sunrise stays none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.time.kind, row.kind);
        EXPECT_EQ(row.time.clockMinutes, row.clockMinutes);
        EXPECT_EQ(row.time.dayShift, row.dayShift);
        EXPECT_EQ(row.time.utcSeconds, row.utcSeconds);
    }
}

TEST(ShownYear, DatesZonesOffsetsAndNotes) {
    RunSettings settings = newYork();
    std::strcpy(settings.locationNameUtf8, "   ");
    const EventTable table = sameEveryDay(at(6, 9), at(18, 1));
    const ShownYear clock = makeShownYear(settings, withClockTimes(true), table, eastern());
    // The number is 2027 - 1844 = 183, the Bahá'í year that these days bring to its close.
    EXPECT_EQ(clock.fileStem, "FAST183");
    EXPECT_EQ(clock.bahaiYear, 183);
    EXPECT_EQ(clock.days[0].date.month, 3);
    EXPECT_EQ(clock.days[0].date.day, 2);
    EXPECT_EQ(clock.days[0].weekday, 2) << "a Tuesday";
    EXPECT_EQ(clock.days[18].date.day, 20);
    // Eighteen days after weekday 2 gives 20, and 20 mod 7 is 6.
    EXPECT_EQ(clock.days[18].weekday, 6);
    // Days 11 and 12 lie on either side of the change, so a switch made one day early or late
    // fails here.
    EXPECT_EQ(clock.days[11].zoneName, "EST");
    EXPECT_EQ(clock.days[11].offsetMinutesEast, -300);
    EXPECT_EQ(clock.days[12].zoneName, "EDT");
    EXPECT_EQ(clock.days[12].offsetMinutesEast, -240);
    EXPECT_EQ(clock.zoneText, "EST/EDT");
    EXPECT_EQ(clock.standardZoneName, "EST");
    EXPECT_EQ(clock.zoneFileName, "America/New_York");
    EXPECT_TRUE(clock.clockTimes);
    EXPECT_EQ(clock.namedPlace, "") << "blanks only: no place";
    EXPECT_EQ(clock.placeUtf8, "   ");
    // An ASSERT, because the lines below read notes[0] and must not run on an empty list. The
    // note's firstDay and lastDay are day indices, both included.
    ASSERT_EQ(clock.notes.size(), 1U);
    EXPECT_EQ(clock.notes[0].kind, NoteKind::ClockTimes);
    EXPECT_EQ(clock.notes[0].firstDay, 12);
    EXPECT_EQ(clock.notes[0].lastDay, 18);
    EXPECT_EQ(clock.notes[0].differenceMinutes, 60);
    EXPECT_EQ(clock.notes[0].clockName, "EDT");

    const ShownYear standard = makeShownYear(settings, withClockTimes(false), table, eastern());
    EXPECT_EQ(standard.days[12].zoneName, "EST");
    EXPECT_EQ(standard.days[12].offsetMinutesEast, -300);
    EXPECT_EQ(standard.zoneText, "EST");
    EXPECT_FALSE(standard.clockTimes);
    ASSERT_EQ(standard.notes.size(), 1U);
    // The clock still differs from the times shown, so there is one note here too, but of another
    // kind.
    EXPECT_EQ(standard.notes[0].kind, NoteKind::ClocksRead);

    RunSettings typed = newYork();
    // Drops the name, clock source and file name that newYork() set. What remains is an offset of
    // -330, five and a half hours east, and the zone text has to be made from that number.
    typed.zone = Zone{};
    typed.zone.minutes = -330;
    const ShownYear india = makeShownYear(typed, withClockTimes(true), table, DayClocks{});
    EXPECT_FALSE(india.clockTimes) << "a typed zone has no clock to follow";
    EXPECT_EQ(india.zoneText, "GMT+5:30");
    EXPECT_EQ(india.zoneFileName, "");
    EXPECT_EQ(india.days[0].offsetMinutesEast, 330);
    EXPECT_TRUE(india.notes.empty());
}

TEST(ShownYear, ClockTimesUnavailableOnlyWhenDstAskedForAClockTheZoneDoesNotHave) {
    struct Row {
        bool clockTimes, clockTimesAsked, zoneHasClock;
        bool unavailable;
        const char* why;
    };
    const Row rows[] = {
        {true, true, false, true, "/dst with a typed zone"},
        {true, true, true, false, "/dst with a zone that has a clock, even one that never differs"},
        {true, false, false, false, "clock times by default: a typed zone is simply its own time"},
        {false, false, false, false, "/std"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RunOptions options;
        options.clockTimes = row.clockTimes;
        options.clockTimesAsked = row.clockTimesAsked;
        DayClocks clocks;
        clocks.zoneHasClock = row.zoneHasClock;
        // Each row uses newYork()'s settings, even those about a typed zone, so the answer has to
        // come from zoneHasClock and the two options. The table can be empty because the flag does
        // not depend on events.
        EXPECT_EQ(makeShownYear(newYork(), options, EventTable{}, clocks).clockTimesUnavailable, row.unavailable);
    }
}

}  // namespace korvex
