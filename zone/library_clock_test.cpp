#include "zone/library_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/test_events.h"
#include "formats/wording.h"
#include "shown/shown_year.h"
#include "zone/name.h"
#include "zone/test_zones.h"
#include "zone/tz.h"

namespace korvex {
// The C library's clocks of zones whose rules the test fixes: zone files
// built here, and POSIX rules. Nothing reads the installed database, whose
// next change would otherwise change these notes.

namespace {

/// A table of 06:30 sunrises and 18:30 sunsets: every reading falls well
/// after any change of the clock in the small hours.
EventTable morningsAndEvenings() {
    return sameEveryDay(at(6, 30), at(18, 30));
}

/// Zone files with fixed rules, as the zone database has written such zones.
class BuiltZones : public ::testing::Test {
public:
    void SetUp() override {
        const std::string eastern = rulesZoneFile(-18000, "EST", "EDT", "EST5EDT,M3.2.0,M11.1.0");
        zones_.add("Test/Eastern", eastern);
        zones_.add("EST5EDT", eastern);  // a zone file named like a POSIX zone
        zones_.add("Test/Eastern_2000", rulesZoneFile(-18000, "EST", "EDT", "EST5EDT,M4.1.0,M10.5.0"));
        zones_.add("Test/Sydney", rulesZoneFile(36000, "AEST", "AEDT", "AEST-10AEDT,M10.1.0,M4.1.0/3"));
        zones_.add("Test/Santiago", rulesZoneFile(-14400, "-04", "-03", "<-04>4<-03>,M10.2.6/24,M3.2.6/24"));
        zones_.add("Test/Berlin", rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3"));
        zones_.add("Test/Lord_Howe", tzifFile({{37800, false, "+1030"}, {39600, true, "+11"}}, {{0, 0}},
                                              "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"));
        // Ramadan's hour back, 2024-03-10 02:00 UTC to 2024-04-14 02:00 UTC, by transitions alone.
        zones_.add("Test/Casablanca", tzifFile({{3600, false, "+01"}, {0, true, "+00"}},
                                               {{0, 0}, {1710036000, 1}, {1713060000, 0}}, "<+01>-1"));
        zones_.add("Test/Kolkata", tzifFile({{19800, false, "IST"}}, {{0, 0}}, "IST-5:30"));
    }

    /// TZ's zone for year, as the dialogue takes it.
    Zone tzZone(const char* tz, int year, const ZoneClock& clock) {
        Zone zone;
        EXPECT_TRUE(zoneOfTz(tz, zones_.path(), year, clock, zone)) << tz;
        return zone;
    }

    TestZoneDirectory zones_;
};

}  // namespace

TEST_F(BuiltZones, TheNoteOfEachZonesClockAsTheCLibraryReadsIt) {
    struct Row {
        const char* tz;
        int year;
        int zoneMinutes;        // the listing's standard time, as the dialogue takes it from TZ
        const char* shownName;  // the listing's name of it
        bool clockTimes;
        std::vector<std::string> note;
    };
    const Row rows[] = {
        {"Test/Eastern", 2027, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."}},
        {"Test/Eastern_2000", 2000, 300, "EST", false, {}},  // daylight time began in April then
        {"Test/Sydney", 2027, -600, "GMT+10", false,
         {"  Clocks read 1 hour later than this table all through the Fast (AEDT)."}},
        {"Test/Santiago", 2000, 240, "GMT-4", false,
         {"  Clocks read 1 hour later than this table up to Saturday, March 11 (GMT-3)."}},
        {"Test/Casablanca", 2024, -60, "GMT+1", false,
         {"  Clocks read 1 hour earlier than this table from Sunday, March 10 (GMT)."}},
        {"EST5EDT", 2027, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."}},
        {"EST5EDT,M3.2.0,M11.1.0", 2027, 300, "EST", true,
         {"  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT)."}},
        {"EST5EDT,M3.2.0,M11.1.0", 2006, 300, "EST", false,
         {"  Clocks read 1 hour later than this table from Sunday, March 12 (EDT)."}},  // the rules, every year
        {"AEST-10AEDT", 2027, -600, "GMT+10", false, {}},  // the C library would guess US rules
        {"Test/Berlin", 2027, -60, "CET", false, {}},      // its change comes after the Fast
        {"Test/Lord_Howe", 2027, -630, "GMT+10:30", true,
         {"  Times are clock times, 30 minutes later than GMT+10:30 all through the Fast", "    (GMT+11)."}},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2027, -630, "GMT+10:30", false,
         {"  Clocks read 30 minutes later than this table all through the Fast (GMT+11)."}},
        {"", 2027, 480, "PST", false, {}},
        {"MST7", 2027, 420, "MST", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tz) + " " + std::to_string(row.year));
        LibraryClock library;
        const ZoneClock clock = libraryZoneClock(library);
        RunSettings settings;
        settings.year = row.year;
        settings.zone = tzZone(row.tz, row.year, clock);
        EXPECT_EQ(settings.zone.minutes, row.zoneMinutes);
        EXPECT_EQ(zoneDisplayName(settings.zone), row.shownName);
        RunOptions options;
        options.clockTimes = row.clockTimes;
        const DayClocks clocks = readDayClocks(settings, morningsAndEvenings(), clock);
        std::vector<std::string> note;
        EXPECT_TRUE(noteLines(makeShownYear(settings, options, morningsAndEvenings(), clocks), Language::English, note));
        EXPECT_EQ(note, row.note);
    }
}

TEST_F(BuiltZones, OnlyAZoneWithAClockOfItsOwnHasOne) {
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    RunSettings settings;
    settings.year = 2027;
    settings.zone.minutes = 300;  // typed: no clock
    const DayClocks typed = readDayClocks(settings, morningsAndEvenings(), clock);
    EXPECT_TRUE(clockRuns(typed).empty());
    EXPECT_FALSE(typed.zoneHasClock);
    settings.zone = tzZone("Test/Eastern", 2027, clock);
    const DayClocks eastern = readDayClocks(settings, morningsAndEvenings(), clock);
    EXPECT_FALSE(clockRuns(eastern).empty());
    EXPECT_TRUE(eastern.zoneHasClock);
    EXPECT_TRUE(clockRuns(readDayClocks(settings, morningsAndEvenings(), ZoneClock{})).empty());
    // A clock that keeps standard time all through the Fast is a clock all the same.
    settings.zone = tzZone("Test/Berlin", 2027, clock);
    const DayClocks berlin = readDayClocks(settings, morningsAndEvenings(), clock);
    EXPECT_TRUE(clockRuns(berlin).empty());
    EXPECT_TRUE(berlin.zoneHasClock);
    settings.zone = tzZone("MST7", 2027, clock);  // a POSIX zone without daylight rules is one fixed offset
    EXPECT_EQ(settings.zone.clock, ClockSource::None);
    EXPECT_FALSE(readDayClocks(settings, morningsAndEvenings(), clock).zoneHasClock);
}

TEST_F(BuiltZones, ReadsEachZoneAskedForWhicheverCameBefore) {
    // Offsets at 2027-07-01 12:00 UTC (1814443200).
    constexpr long long JULY_1_2027_NOON = 1814443200;
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    const Zone eastern = tzZone("Test/Eastern", 2027, clock);
    const Zone kolkata = tzZone("Test/Kolkata", 2027, clock);
    const Zone rules = tzZone("EST5EDT,M3.2.0,M11.1.0", 2027, clock);
    ASSERT_EQ(rules.clock, ClockSource::PosixRules);
    struct Row {
        const Zone* zone;
        long offsetSeconds;
        const char* abbreviation;
    };
    const Row rows[] = {
        {&eastern, -4 * 3600, "EDT"}, {&kolkata, 5 * 3600 + 1800, "IST"}, {&kolkata, 5 * 3600 + 1800, "IST"},
        {&rules, -4 * 3600, "EDT"},   {&eastern, -4 * 3600, "EDT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(clockOf(*row.zone));
        ClockReading reading;
        ASSERT_TRUE(clock.read(clock.context, *row.zone, JULY_1_2027_NOON, reading));
        EXPECT_EQ(reading.offsetSeconds, row.offsetSeconds);
        EXPECT_EQ(reading.abbreviation, row.abbreviation);
    }
    // A zone without a clock gives no reading.
    ClockReading reading;
    EXPECT_FALSE(clock.read(clock.context, Zone{}, JULY_1_2027_NOON, reading));
}

TEST_F(BuiltZones, TheRunMayRefuseAZoneWithAClockAsItIsTaken) {
    LibraryClock library;
    ZoneClock clock = libraryZoneClock(library);
    int asked = 0;
    clock.accepts = [](void* context, const Zone& zone) {
        ++*static_cast<int*>(context);
        return zone.minutes != 300;  // the Eastern zones, refused
    };
    clock.acceptContext = &asked;
    Zone zone;
    EXPECT_FALSE(zoneOfTz("Test/Eastern", zones_.path(), 2027, clock, zone));
    EXPECT_FALSE(zoneOfTz("EST5EDT,M3.2.0,M11.1.0", zones_.path(), 2027, clock, zone));
    EXPECT_FALSE(zoneOfFile("Test/Eastern", zones_.path(), 2027, clock, zone));
    EXPECT_TRUE(zoneOfFile("Test/Berlin", zones_.path(), 2027, clock, zone));
    EXPECT_EQ(zone.name, "CET");
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(zoneOfTz("EST5", zones_.path(), 2027, clock, zone));  // no clock: nothing to ask
    EXPECT_EQ(asked, 4);
}

TEST(RulesZoneFile, RulesBecomeAWholeZoneFileWithThemAsItsFooter) {
    struct Row {
        const char* rules;
        bool made;
    };
    const Row rows[] = {
        {"EST5EDT,M3.2.0,M11.1.0", true},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", true},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", true},
        {"EST5EDT", false},  // no rules: the C library would look for posixrules
        {"MST7", false},
        {"EST5EDT,M3.2.0", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rules);
        std::string bytes;
        ASSERT_EQ(rulesZoneFile(row.rules, bytes), row.made);
        if (!row.made) continue;
        EXPECT_TRUE(isWholeZoneFile(bytes));
        const std::string footer = std::string("\n") + row.rules + "\n";
        EXPECT_EQ(bytes.compare(bytes.size() - footer.size(), footer.size(), footer), 0);
    }
    // The rules hold every year listed, from the first.
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    Zone sydney;
    sydney.clock = ClockSource::PosixRules;
    sydney.rules = "AEST-10AEDT,M10.1.0,M4.1.0/3";
    const long long instants[] = {331257600, 1814443200, 1798761600};  // July 1980, July 2027, January 2027
    const long offsets[] = {36000, 36000, 39600};
    const char* names[] = {"AEST", "AEST", "AEDT"};
    for (int i = 0; i < 3; ++i) {
        ClockReading reading;
        ASSERT_TRUE(clock.read(clock.context, sydney, instants[i], reading));
        EXPECT_EQ(reading.offsetSeconds, offsets[i]) << instants[i];
        EXPECT_EQ(reading.abbreviation, names[i]) << instants[i];
    }
}

TEST_F(BuiltZones, EachYearOfARangeGetsItsZoneFilesStandardTime) {
    // A zone that moved from an hour east to two in 2000, by its transitions.
    zones_.add("Test/Moved", tzifFile({{3600, false, "ABC"}, {7200, false, "XYZ"}}, {{0, 0}, {946684800, 1}},
                                      "XYZ-2"));
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    Zone zone = tzZone("Test/Moved", 1999, clock);
    EXPECT_EQ(zone.minutes, -60);
    EXPECT_EQ(zone.name, "ABC");
    ASSERT_TRUE(zoneForYear(zone, 2000, clock));
    EXPECT_EQ(zone.minutes, -120);
    EXPECT_EQ(zone.name, "XYZ");
    Zone posix = tzZone("MST7", 1999, clock);
    ASSERT_TRUE(zoneForYear(posix, 2000, clock));  // one offset for every year
    EXPECT_EQ(posix.minutes, 420);
    EXPECT_FALSE(zoneForYear(zone, 2001, ZoneClock{}));  // unreadable: the zone stays
    EXPECT_EQ(zone.minutes, -120);
}

}  // namespace korvex
