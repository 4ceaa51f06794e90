/*
 * Checks which zone texts zoneGivesClock accepts and what value it hands back through tzValue. The
 * first test runs a table of texts with no directory given and looks only at the verdict; the
 * second varies the directory and looks at tzValue as well. Both need the system's zone files
 * under /usr/share/zoneinfo, since names such as America/New_York count only when their file is
 * found.
 */
#include "dialogue/tz.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZoneGivesClock, OnlyZoneFilesAndPosixZonesWithTheirOwnRules) {
    struct Row {
        const char* text;
        bool clock;
        const char* why;
    };
    // By the POSIX rules, Mm.w.d is month 1..12, week 1..5 and weekday 0..6 with 0 for Sunday, so
    // M3.2.0 is the second Sunday of March. Jn counts days 1..365 and a bare n counts 0..365,
    // hence J0 and 366 fail while J60 and 300 pass.
    const Row rows[] = {
        {"America/New_York", true, "a zone file"},
        {":America/New_York", true, "a zone file, the C library's ':' before it"},
        {"EST5EDT", true, "a zone file, though it reads as a POSIX zone too"},
        {"EST", true, "a three-character zone file"},
        {"EST5EDT,M3.2.0,M11.1.0", true, "POSIX with both rules"},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", true, "quoted names, a daylight offset and rules"},
        {"CET-1CEST,M3.5.0/2,M10.5.0/3", true, "rules with their times"},
        {"NZST-12NZDT-13,M9.5.0/2:45:00,M4.1.0/-1", true, "a rule's time with minutes, or negative"},
        {"ABC5DEF,J60,300", true, "Julian and zero-based days"},
        {"AEST-10AEDT", false, "a daylight name without rules: the C library would guess US ones"},
        {"", false, "empty: the built-in PST"},
        {"MST7", false, "no daylight part"},
        {"IST-5:30", false, "no daylight part"},
        {"XYZ", false, "three characters that are no file"},
        {"Mars/Olympus", false, "no such zone file"},
        {"EST5EDT,M3.2.0", false, "one rule only"},
        {"EST5EDT,M3.2.0,M11.1.0,", false, "something after the rules"},
        {"EST5EDT,M13.2.0,M11.1.0", false, "no month 13"},
        {"EST5EDT,M3.6.0,M11.1.0", false, "no week 6"},
        {"EST5EDT,M3.2.7,M11.1.0", false, "no weekday 7"},
        {"EST5EDT,J0,J300", false, "no Julian day 0"},
        {"EST5EDT,366,300", false, "no day 366"},
        {"ES5EDT,M3.2.0,M11.1.0", false, "a name of two letters"},
        {"EST5E1T,M3.2.0,M11.1.0", false, "a daylight name with a digit, unquoted"},
        {"EST5,M3.2.0,M11.1.0", false, "rules without a daylight name"},
        {"EST25EDT,M3.2.0,M11.1.0", false, "an offset beyond a day"},
        {"<+1030-10:30<+11>-11,M10.1.0,M4.1.0", false, "an unclosed quote"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        std::string tzValue;
        // tzValue is not compared here; the null directory leaves the default one in force.
        EXPECT_EQ(zoneGivesClock(row.text, nullptr, tzValue), row.clock) << row.text;
    }
}

TEST(ZoneGivesClock, ReadsAZoneFileInTheDirectoryGivenByItsPathAndRulesAsThey) {
    std::string tzValue;
    EXPECT_TRUE(zoneGivesClock("New_York", "/usr/share/zoneinfo/America", tzValue));
    EXPECT_EQ(tzValue, ":/usr/share/zoneinfo/America/New_York");  // that file, whatever TZDIR says
    // The name is joined to the given directory, and no America/New_York lies below the America
    // directory itself.
    EXPECT_FALSE(zoneGivesClock("America/New_York", "/usr/share/zoneinfo/America", tzValue));
    EXPECT_TRUE(zoneGivesClock(":America/New_York", "", tzValue));  // empty: the default, as for the C library
    EXPECT_EQ(tzValue, ":/usr/share/zoneinfo/America/New_York");
    // With the default directory, the bare city name fails because the file sits one level down,
    // in America.
    EXPECT_FALSE(zoneGivesClock("New_York", nullptr, tzValue));
    // Rules need no directory at all.
    EXPECT_TRUE(zoneGivesClock("EST5EDT,M3.2.0,M11.1.0", "/nonexistent", tzValue));
    EXPECT_EQ(tzValue, "EST5EDT,M3.2.0,M11.1.0");
}
