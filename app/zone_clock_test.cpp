/*
 * Checks the way from a zone's text to the clock differences of the days and the note made of
 * them, with the real C library and the system's zone files. A text in settings.clockZone goes
 * through zoneDayClocks, which reads the zone by way of a ZoneClock, and clockNoteLines puts the
 * result into words. Reading sets TZ for the whole process and leaves it set, so each test starts
 * from a new LibraryClock, whose first read sets TZ again. The LibraryClock must outlive the
 * ZoneClock that points to it.
 */
#include "app/zone_clock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "listing/clock_note.h"

namespace {

/// A table of 06:30 sunrises and 18:30 sunsets: every reading falls well
/// after any change of the clock in the small hours.
EventTable morningsAndEvenings() {
    EventTable table;
    // The same times every day, so that a difference between days can come only from the zone's
    // clock.
    for (int i = 0; i < FAST_DAYS; ++i) {
        table.sunrise[i] = EventTime::at(6, 30);
        table.sunset[i] = EventTime::at(18, 30);
    }
    return table;
}

}  // namespace

TEST(ZoneDayClocks, TheNoteOfEachZonesClockAsTheCLibraryReadsIt) {
    struct Row {
        const char* tz;
        int year;
        // Minutes west of Greenwich: New York's 300 is five hours behind UTC, Sydney's -600 ten
        // hours ahead.
        int zoneMinutes;       // the listing's standard time, as the dialogue takes it from TZ
        const char* zoneName;
        bool clockTimes;
        std::vector<std::string> note;
    };
    // Each note is the clock's offset less the table's. Casablanca's table stands at UTC+1 (-60)
    // and its clock goes to UTC+0 on March 10, hence 1 hour earlier. Lord Howe has no zoneName, so
    // its note names standard time by the offset: 630 minutes make GMT+10:30.
    const Row rows[] = {
        {"America/New_York", 2027, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."}},
        {"America/New_York", 2000, 300, "EST", false, {}},  // daylight time began in April then
        {"Australia/Sydney", 2027, -600, "", false,
         {"  Clocks read 1 hour later than this table all through the Fast (AEDT)."}},
        {"America/Santiago", 2000, 240, "", false,
         {"  Clocks read 1 hour later than this table up to Saturday, March 11 (GMT-3)."}},
        {"Africa/Casablanca", 2024, -60, "", false,
         {"  Clocks read 1 hour earlier than this table from Sunday, March 10 (GMT)."}},
        {"EST5EDT", 2027, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."}},
        {"EST5EDT,M3.2.0,M11.1.0", 2027, 300, "EST", true,
         {"  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT)."}},
        {"EST5EDT,M3.2.0,M11.1.0", 2006, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 12 (EDT)."}},  // the rules, every year
        {"AEST-10AEDT", 2027, -600, "", false, {}},  // the C library would guess US rules
        {"Europe/Berlin", 2027, -60, "CET", false, {}},  // its change comes after the Fast
        {"Australia/Lord_Howe", 2027, -630, "", true,
         {"  Times are clock times, 30 minutes later than GMT+10:30 all through the Fast", "    (GMT+11)."}},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2027, -630, "", false,
         {"  Clocks read 30 minutes later than this table all through the Fast (GMT+11)."}},
        {"", 2027, 480, "PST", false, {}},
        {"MST7", 2027, 420, "MST", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tz) + " " + std::to_string(row.year));
        RunSettings settings;
        settings.year = row.year;
        settings.zoneMinutes = row.zoneMinutes;
        std::strcpy(settings.zoneName, row.zoneName);
        settings.clockZone = row.tz;
        RunOptions options;
        options.clockTimes = row.clockTimes;
        LibraryClock library;
        const DayClocks clocks = zoneDayClocks(settings, morningsAndEvenings(), nullptr, libraryZoneClock(library));
        EXPECT_EQ(clockNoteLines(settings, options, clocks), row.note);
    }
}

TEST(ZoneDayClocks, ATypedZoneHasNoClock) {
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    RunSettings settings;
    settings.year = 2027;
    settings.zoneMinutes = 300;  // typed: no clock text
    const DayClocks typed = zoneDayClocks(settings, morningsAndEvenings(), nullptr, clock);
    EXPECT_FALSE(clockDiffers(typed));
    EXPECT_FALSE(typed.zoneHasClock);
    // zoneMinutes is still 300, New York's own standard time, so the difference found is daylight
    // time alone.
    settings.clockZone = "America/New_York";
    const DayClocks newYork = zoneDayClocks(settings, morningsAndEvenings(), nullptr, clock);
    EXPECT_TRUE(clockDiffers(newYork));
    EXPECT_TRUE(newYork.zoneHasClock);
    // A ZoneClock without a read function gives empty DayClocks before the zone is even looked at,
    // although clockZone still names New York.
    EXPECT_FALSE(clockDiffers(zoneDayClocks(settings, morningsAndEvenings(), nullptr, ZoneClock{})));
    // A clock that keeps standard time all through the Fast is a clock all the same.
    settings.zoneMinutes = -60;
    settings.clockZone = "Europe/Berlin";
    const DayClocks berlin = zoneDayClocks(settings, morningsAndEvenings(), nullptr, clock);
    EXPECT_FALSE(clockDiffers(berlin));
    EXPECT_TRUE(berlin.zoneHasClock);
    // zoneMinutes keeps Berlin's -60 here, which does not matter: only zoneHasClock is checked.
    settings.clockZone = "MST7";  // a POSIX zone without daylight rules is one fixed offset
    EXPECT_FALSE(zoneDayClocks(settings, morningsAndEvenings(), nullptr, clock).zoneHasClock);
}

TEST(LibraryZoneClock, ReadsEachZoneAskedForWhicheverCameBefore) {
    // Offsets at 2027-07-01 12:00 UTC (1814443200), from the zone database.
    constexpr long long JULY_1_2027_NOON = 1814443200;
    struct Row {
        const char* zone;
        // Seconds east of Greenwich, the opposite sign to zoneMinutes: New York in summer is
        // -14400.
        long offsetSeconds;
        const char* abbreviation;
    };
    // The order matters. The repeated Kolkata row takes the path that leaves TZ alone because the
    // text is the same, and the last row returns to New York after two other zones, so a reading
    // left over from an earlier zone would show.
    const Row rows[] = {
        {":/usr/share/zoneinfo/America/New_York", -4 * 3600, "EDT"},
        {":/usr/share/zoneinfo/Asia/Kolkata", 5 * 3600 + 1800, "IST"},
        {":/usr/share/zoneinfo/Asia/Kolkata", 5 * 3600 + 1800, "IST"},
        {"EST5EDT,M3.2.0,M11.1.0", -4 * 3600, "EDT"},
        {":/usr/share/zoneinfo/America/New_York", -4 * 3600, "EDT"},
    };
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        // New for each row, so that values from the row before cannot satisfy the checks.
        ClockReading reading;
        ASSERT_TRUE(clock.read(clock.context, row.zone, JULY_1_2027_NOON, reading));
        EXPECT_EQ(reading.offsetSeconds, row.offsetSeconds);
        EXPECT_EQ(reading.abbreviation, row.abbreviation);
    }
}
