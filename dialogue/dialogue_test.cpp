/*
 * Drives the dialogue's questions with scripted replies and compares what is returned, stored in
 * the settings and written to the output and error streams, much of it byte for byte. askZoneAt
 * and askZone run the zone prompt alone and haifaRun the whole dialogue; they take TZ's value and
 * the zone directory as arguments rather than from the environment. Replies are consumed line by
 * line, so an input needs a line for each refused reply as well as for the one taken. Zones and
 * places come from the system's zone files and the program's list of places, except where a test
 * supplies its own directory, finder or clock.
 */
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "zone/library_clock.h"
#include "zone/name.h"
#include "zone/test_zones.h"
#include "core/test_records.h"
#include "dialogue/coordinate.h"
#include "dialogue/test_console.h"
#include "dialogue/test_files.h"

namespace korvex {
namespace {

// One run of the zone prompt, copied out of the console so that a test can check it after the
// console is gone. Prompts and notes are in out, refusals in err; settings holds the zone taken
// beside the longitude and year that the run was given.
struct Asked {
    bool result;
    RunSettings settings;
    std::string out;
    std::string err;
};

/// The zone prompt with input as the replies and tz as TZ, at longitude
/// (degrees west), with the zone of a place found by name (placeZone, a
/// zone-database name; nullptr: none found) and zone files under
/// zoneDirectory (nullptr: the system's).
Asked askZoneAt(const std::string& input, const char* tz, const char* placeZone, double longitude,
                const char* zoneDirectory = nullptr, int year = 2027) {
    TestConsole t(input);
    Asked asked{};
    // The zone prompt asks neither of these two, so they must be set before the call: the
    // longitude decides whether the note about the sun's time follows, and the year decides for
    // which standard time and which listed days a zone file is read.
    asked.settings.longitude = longitude;
    asked.settings.year = year;
    LibraryClock library;
    ZoneSources sources;
    sources.tzValue = tz;
    sources.zoneDirectory = zoneDirectory;
    sources.placeZone = placeZone;
    sources.clock = libraryZoneClock(library);
    asked.result = askTimeZone(t.console, sources, asked.settings);
    asked.out = t.out();
    asked.err = t.err();
    return asked;
}

/// The zone prompt with input as the replies and tz as TZ, at longitude
/// (degrees west; MST's own meridian unless given), no place found.
Asked askZone(const std::string& input, const char* tz, double longitude = 105.0, int year = 2030) {
    // The default longitude keeps the far-zone note out of tests that compare the whole output:
    // 105 degrees west is 105 / 15 = 7 hours, exactly MST's 420 minutes.
    return askZoneAt(input, tz, nullptr, longitude, nullptr, year);
}

TEST(AskTimeZone, TheZoneFromTzAndTheReplies) {
    // An empty line keeps TZ's zone with its name. Minutes are counted west of Greenwich, as in
    // the TZ text itself, so MST7 gives +420.
    const Asked kept = askZone("\n", "MST7");
    EXPECT_TRUE(kept.result);
    EXPECT_EQ(kept.settings.zone.minutes, 420);
    EXPECT_EQ(kept.settings.zone.name, "MST");
    EXPECT_EQ(kept.out, "\nTime Zone (Enter for MST): ");

    // Without a single reply the end of input acts as an empty line would, and no error is
    // written.
    const Asked keptAtEnd = askZone("", "MST7");
    EXPECT_TRUE(keptAtEnd.result);
    EXPECT_EQ(keptAtEnd.settings.zone.minutes, 420);
    EXPECT_EQ(keptAtEnd.err, "");

    const Asked replaced = askZone(" \n5\n", "MST7");  // a blank is not an empty reply
    EXPECT_TRUE(replaced.result);
    EXPECT_EQ(replaced.settings.zone.minutes, 300);
    EXPECT_EQ(replaced.settings.zone.name, "");
    EXPECT_EQ(replaced.out, "\nTime Zone (Enter for MST): \nTime Zone (Enter for MST): ");
    EXPECT_EQ(replaced.err, "?KORVEX - Error: Bad value for Time Zone\n");

    // With nothing to keep, the empty line is refused as a bad value. 12.5 and -14.5 lie just
    // outside the range of -14 to 12, and 12 on its edge is taken as 720 minutes. The longitude of
    // 180 degrees is 12 hours west, so no note is added to the four prompts compared below.
    const Asked noTz = askZone("\n12.5\n-14.5\n12\n", nullptr, 180.0);
    EXPECT_TRUE(noTz.result);
    EXPECT_EQ(noTz.settings.zone.minutes, 720);
    EXPECT_EQ(noTz.out, "\nTime Zone: \nTime Zone: \nTime Zone: \nTime Zone: ");
    EXPECT_EQ(noTz.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: The zone cannot be less than -14 or more than 12\n"
              "?KORVEX - Error: The zone cannot be less than -14 or more than 12\n");

    const Asked unended = askZone("5", "MST7");  // typed, without a line end: not TZ's 7
    EXPECT_TRUE(unended.result);
    EXPECT_EQ(unended.settings.zone.minutes, 300);
    EXPECT_EQ(unended.settings.zone.name, "");

    // XST is refused and no line follows it, so the prompt reports the end of input after the
    // refusal and stops the dialogue.
    const Asked ended = askZone("XST\n", nullptr);
    EXPECT_FALSE(ended.result);
    EXPECT_EQ(ended.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(AskTimeZone, ThePromptNamesTheZoneThatAnEmptyAnswerKeeps) {
    constexpr const char* UNUSABLE = "\nThe zone in TZ cannot be used; type the zone.\n";
    struct Row {
        const char* tz;  // nullptr: unset
        const char* before;  // written once, before the first prompt
        const char* prompt;
    };
    // The name offered is the one the listing would show, with the world's sign: GMT+5 in TZ is
    // five hours west, hence GMT-5. A TZ that is unset and one that cannot be used both leave the
    // bare prompt, but only the second is reported. The empty TZ is set, and offers PST.
    const Row rows[] = {
        {"MST7", "", "\nTime Zone (Enter for MST): "},
        {"", "", "\nTime Zone (Enter for PST): "},
        {"GMT+5", "", "\nTime Zone (Enter for GMT-5): "},
        {"<UTC>3", "", "\nTime Zone (Enter for GMT-3): "},
        {"IST-5:30", "", "\nTime Zone (Enter for IST): "},
        {"\x1b\f\a", UNUSABLE, "\nTime Zone: "},  // three characters with no zone file
        {"JST", UNUSABLE, "\nTime Zone: "},
        {"UTC", "", "\nTime Zone (Enter for UTC): "},
        {"Asia/Kolkata", "", "\nTime Zone (Enter for IST): "},
        {"Europe/Berlin", "", "\nTime Zone (Enter for CET): "},  // not CEST, though it is summer half the year
        {"Pacific/Apia", "", "\nTime Zone (Enter for GMT+13): "},
        {"Pacific/Chatham", "", "\nTime Zone (Enter for GMT+12:45): "},
        {nullptr, "", "\nTime Zone: "},
        {"Europe", UNUSABLE, "\nTime Zone: "},
        {"Mars/Olympus_Mons", UNUSABLE, "\nTime Zone: "},
        {"ABC25", UNUSABLE, "\nTime Zone: "},
        {"ABC24", UNUSABLE, "\nTime Zone: "},  // a day off
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tz != nullptr ? row.tz : "(unset)");
        // The first reply is refused on purpose, so that the prompt comes twice: a line about TZ
        // that was repeated with it would show in the output. The 7 then ends the question
        // whatever was offered, and fits askZone's longitude, so no note follows.
        const Asked asked = askZone("x\n7\n", row.tz);
        EXPECT_TRUE(asked.result);
        EXPECT_EQ(asked.out, std::string(row.before) + row.prompt + row.prompt);
    }
}

TEST(AskTimeZone, NotesAZoneFarFromTheSunsTimeAtTheLongitude) {
    struct Row {
        const char* reply;
        double longitude;  // degrees west
        // The difference rounded to whole hours, without its direction. The smallest that is noted
        // rounds to 4, so the note's plural "hours" fits every row.
        int hours;         // in the note; 0: no note
        const char* why;
    };
    // The sun's time is the longitude divided by 15, in hours west, and the difference is taken
    // the short way round the day. Haifa is at -34.98 / 15 = -2.33, so a typed 2 is 4.33 hours
    // off, noted as 4. At 179 degrees west the sun is at 11.93 and the zone at -12: 23.93 hours
    // apart, which is 0.07 across the date line. No row types -7, which would be refused as TZ's
    // MST with its sign turned.
    const Row rows[] = {
        {"2", -(34 + 59 / 60.0), 4, "Haifa with the sign the wrong way"},
        {"-2", -(34 + 59 / 60.0), 0, "Haifa"},
        {"-6", 0.0, 6, "six hours east at Greenwich"},
        {"0", 52.5, 0, "exactly 3.5 hours is not noted"},
        {"0", 53.0, 4, "just beyond 3.5"},
        {"0", 67.5, 5, "4.5 hours rounds up"},
        {"12", 0.0, 12, "the farthest there is"},
        {"-12", 179.0, 0, "across the date line: 0.07 hours"},
        {"12", -179.0, 0, "across the date line the other way"},
        {"-14", 157.4, 0, "Kiritimati, 157.4 W, on 14 hours east"},
        {"UTC+13", 171.8, 0, "Apia"},
        {"\n", 0.0, 7, "TZ's MST kept at Greenwich"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The row for Enter is already a whole line; the other replies still need their line end.
        const std::string reply = row.reply[0] == '\n' ? "\n" : std::string(row.reply) + "\n";
        const Asked asked = askZone(reply, "MST7", row.longitude);
        EXPECT_TRUE(asked.result);
        const std::string prompt = "\nTime Zone (Enter for MST): ";
        const std::string note = row.hours == 0 ? "" : "\nNote: this zone is " + std::to_string(row.hours) +
                                                           " hours from the sun's time here; zones east of "
                                                           "Greenwich are negative.\n";
        EXPECT_EQ(asked.out, prompt + note);
    }
}

// The refusal of a reply that is no zone at all. Tests compare err with it whole, or with it
// repeated, so they also check how many replies were refused.
constexpr const char* BAD_ZONE = "?KORVEX - Error: Bad value for Time Zone\n";

TEST(AskTimeZone, TheOfferedLabelTypedTakesTheDefault) {
    struct Row {
        const char* tz;
        const char* placeZone;
        const char* reply;
        int zoneMinutes;
        const char* zoneName;
        const char* clockZone;  // the default's: a typed zone has none
    };
    // The label is compared as the prompt shows it, not as TZ spells it: TZ's GMT+5 is offered as
    // GMT-5, and typing that keeps the name GMT and the 300 minutes. The literal with the MINUS
    // SIGN is split before the 5 because a hex escape takes in every hex digit that follows it.
    const Row rows[] = {
        {"MST7", nullptr, " mst \n", 420, "MST", ""},  // a zone without a clock
        {"GMT+5", nullptr, "gmt-5\n", 300, "GMT", ""},  // "GMT-5" typed would be a fixed offset
        {"GMT+5", nullptr, "GMT\xE2\x88\x92" "5\n", 300, "GMT", ""},  // with a MINUS SIGN
        {nullptr, "America/New_York", "Est\n", 300, "EST", "America/New_York"},
        {nullptr, "Asia/Kolkata", "ist\n", -330, "IST", "Asia/Kolkata"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        // 75 degrees west is five hours, the sun's time for the rows at 300 minutes; the Kolkata
        // row is far from it, but the note it earns goes to out, and only err is compared here.
        const Asked asked = askZoneAt(row.reply, row.tz, row.placeZone, 75.0);
        EXPECT_TRUE(asked.result);
        EXPECT_EQ(asked.settings.zone.minutes, row.zoneMinutes);
        EXPECT_EQ(asked.settings.zone.name, row.zoneName);
        EXPECT_EQ(clockOf(asked.settings.zone), row.clockZone);
        EXPECT_EQ(asked.err, "");
    }
    // Another zone's label is no zone, and without a default no label is offered.
    const Asked other = askZoneAt("XYZ\nmst\n", "MST7", nullptr, 105.0);
    // XYZ is refused and the question asked again; the second reply, the offered label in small
    // letters, then takes the default.
    EXPECT_TRUE(other.result);
    EXPECT_EQ(other.settings.zone.minutes, 420);
    EXPECT_EQ(other.err, BAD_ZONE);
    // No zone is offered here, so GMT is read as a typed zone, and a typed zone carries no clock.
    const Asked none = askZoneAt("GMT\n", nullptr, nullptr, 0.0);
    EXPECT_TRUE(none.result);
    EXPECT_EQ(clockOf(none.settings.zone), "");  // UTC and GMT alone, typed
}

TEST(AskTimeZone, AZoneDatabaseNameIsThatZoneWithItsClock) {
    // mkdtemp writes the directory's name over the X's, so this must be an array that can be
    // changed and not a pointer to a literal.
    char pattern[] = "/tmp/korvex-typed-tzdir-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string directory = pattern;
    ASSERT_EQ(mkdir((directory + "/Test").c_str(), 0700), 0);
    // The same bytes serve twice: whole, and cut to the first 600, which still begin as a zone
    // file but end before its data does. The two rows that read them differ only in that cut, so
    // the refusal comes from the damage and not from the name or the directory.
    const std::string whole = fileBytes("/usr/share/zoneinfo/America/New_York");
    const std::pair<std::string, std::string> files[] = {
        {"/Test/Whole", whole}, {"/Test/Damaged", whole.substr(0, 600)}};
    for (const auto& file : files) {
        std::FILE* f = std::fopen((directory + file.first).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.second.data(), 1, file.second.size(), f);
        std::fclose(f);
    }

    struct Row {
        const char* reply;
        const char* placeZone;
        const char* zoneDirectory;
        int zoneMinutes;        // when accepted
        const char* zoneName;
        const char* clockZone;  // nullptr: refused, then 7 typed
    };
    // A slash makes the reply a zone-database name, matched in any case but stored as it is
    // installed. With a directory of its own the system's zones are not consulted, so
    // America/New_York is refused there. The Phoenix row keeps Phoenix's clock although its 420
    // minutes are those of the Denver zone offered: a typed name wins over equal minutes.
    const Row rows[] = {
        {"America/New_York", nullptr, nullptr, 300, "EST", "America/New_York"},
        {"  Asia/Kolkata ", nullptr, nullptr, -330, "IST", "Asia/Kolkata"},
        {"Europe/Berlin", "America/New_York", nullptr, -60, "CET", "Europe/Berlin"},
        // Its own clock, though its standard time is the offered zone's.
        {"America/Phoenix", "America/Denver", nullptr, 420, "MST", "America/Phoenix"},
        {"Test/Whole", nullptr, directory.c_str(), 300, "EST", "Test/Whole"},
        {"Test/Damaged", nullptr, directory.c_str(), 0, "", nullptr},
        {"America/New_York", nullptr, directory.c_str(), 0, "", nullptr},  // not in that directory
        {"america/new_york", nullptr, nullptr, 300, "EST", "America/New_York"},  // the installed name, in any case
        {"TEST/WHOLE", nullptr, directory.c_str(), 300, "EST", "Test/Whole"},
        {"test/damaged", nullptr, directory.c_str(), 0, "", nullptr},  // found in any case, still damaged
        {"america/new_yorkx", nullptr, nullptr, 0, "", nullptr},
        {":America/New_York", nullptr, nullptr, 0, "", nullptr},
        {"America/Nowhere", nullptr, nullptr, 0, "", nullptr},
        {"../zoneinfo/America/New_York", nullptr, nullptr, 0, "", nullptr},
        {"5/2", nullptr, nullptr, 0, "", nullptr},
        {"EST5EDT", nullptr, nullptr, 0, "", nullptr},  // a zone file, but no '/': no name typed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        // The 7 is read only when the row's reply is refused; after an accepted one it stays
        // unread. The rows that are refused have neither TZ nor a place, so their 7 gives a plain
        // 420 minutes.
        const Asked asked = askZoneAt(std::string(row.reply) + "\n7\n", nullptr, row.placeZone, 100.0,
                                      row.zoneDirectory);
        EXPECT_TRUE(asked.result);
        if (row.clockZone != nullptr) {
            EXPECT_EQ(asked.settings.zone.minutes, row.zoneMinutes);
            EXPECT_EQ(asked.settings.zone.name, row.zoneName);
            EXPECT_EQ(clockOf(asked.settings.zone), row.clockZone);
            EXPECT_EQ(asked.err, "");
        } else {
            EXPECT_EQ(asked.settings.zone.minutes, 420);
            EXPECT_EQ(asked.err, BAD_ZONE);
        }
    }
    // rmdir removes empty directories only, so the files go first, then Test, then the directory
    // that holds it.
    for (const auto& file : files) std::remove((directory + file.first).c_str());
    rmdir((directory + "/Test").c_str());
    rmdir(directory.c_str());
}

TEST(AskTimeZone, AZoneTypedWithTheDefaultsSignTurnedIsRefused) {
    struct Row {
        const char* tz;         // nullptr: unset
        const char* placeZone;  // nullptr: no place found
        const char* reply;      // then 7, taken whatever the default
        int year;
        const char* refusal;    // "": the reply is taken
        int zoneMinutes;        // when taken
    };
    // A bare number counts hours west, so +1 is 60 minutes west. Turned it is -60, which is
    // Berlin's standard time, and the reply is refused with the spelling that would be taken.
    // Offsets that the clock shows within the listed days count as well: Sydney's standard time is
    // ten hours east, yet 11 is refused because its daylight time is on then. UTC+1, +0100 and
    // GMT-1 are no bare numbers and state their own direction, so they are taken.
    const Row rows[] = {
        {nullptr, "Europe/Berlin", "+1", 2027, "Europe/Berlin is 1 hour east of Greenwich, which is typed -1 here", 0},
        {nullptr, "Europe/Berlin", "1.0", 2027, "Europe/Berlin is 1 hour east of Greenwich, which is typed -1 here", 0},
        {nullptr, "Asia/Kolkata", "5:30", 2027,
         "Asia/Kolkata is 5 hours 30 minutes east of Greenwich, which is typed -5:30 here", 0},
        {nullptr, "America/New_York", "-5", 2027, "America/New_York is 5 hours west of Greenwich, which is typed 5 here",
         0},
        // New York's clock is 4 hours west from March 14, 2027, within the listed days.
        {nullptr, "America/New_York", "-4", 2027, "America/New_York is 4 hours west of Greenwich, which is typed 4 here",
         0},
        // In 2015 the Fast ends on March 20 and the clock changed on March 8; in 1990 on April 1.
        {nullptr, "America/New_York", "-4", 2015, "America/New_York is 4 hours west of Greenwich, which is typed 4 here",
         0},
        {nullptr, "America/New_York", "-4", 1990, "", -240},
        // Past the zone file's last transition its footer's rules: New York's clock changes on March 9, 2053.
        {nullptr, "America/New_York", "-4", 2053, "America/New_York is 4 hours west of Greenwich, which is typed 4 here",
         0},
        // Sydney's daylight time lasts all through the Fast: its clock is 11 hours east.
        {nullptr, "Australia/Sydney", "11", 2027,
         "Australia/Sydney is 11 hours east of Greenwich, which is typed -11 here", 0},
        {"Asia/Tehran", nullptr, "+3:30", 2027,
         "Asia/Tehran is 3 hours 30 minutes east of Greenwich, which is typed -3:30 here", 0},
        {":Asia/Tehran", nullptr, "3.5", 2027,
         "Asia/Tehran is 3 hours 30 minutes east of Greenwich, which is typed -3:30 here", 0},
        {"EST5EDT", nullptr, "-5", 2027, "EST5EDT is 5 hours west of Greenwich, which is typed 5 here", 0},
        {"", nullptr, "-8", 2027, "PST is 8 hours west of Greenwich, which is typed 8 here", 0},  // the empty TZ
        {"MST7", nullptr, "-7", 2027, "MST7 is 7 hours west of Greenwich, which is typed 7 here", 0},
        // POSIX rules give their standard time only: -4 is no turned EST5EDT here.
        {"EST5EDT,M3.2.0,M11.1.0", nullptr, "-4", 2027, "", -240},
        {nullptr, "Europe/Berlin", "-1", 2027, "", -60},       // the default itself
        {nullptr, "Europe/Berlin", "2", 2027, "", 120},        // not the default's
        {nullptr, "Europe/London", "0", 2027, "", 0},          // 0 is never refused
        {nullptr, "America/New_York", "5", 2027, "", 300},     // the default, its clock kept
        {nullptr, "Europe/Berlin", "UTC+1", 2027, "", -60},    // names east itself
        {nullptr, "Europe/Berlin", "+0100", 2027, "", -60},    // as date +%z writes it
        {nullptr, "Europe/Berlin", "GMT-1", 2027, "", 60},     // written west as the world does: taken
        {nullptr, nullptr, "+1", 2027, "", 60},                // no default to turn
    };
    for (const Row& row : rows) {
        // The place's zone comes before TZ's here as it does in the prompt, so the trace names the
        // zone that was offered.
        const char* source = row.placeZone != nullptr ? row.placeZone : row.tz != nullptr ? row.tz : "nothing";
        SCOPED_TRACE(std::string(source) + " " + row.reply + " in " +
                     std::to_string(row.year));
        // A refused reply leads on to the 7, which no row's default turns into a refusal; for a
        // reply that is taken, the 7 is left unread.
        const Asked asked = askZoneAt(std::string(row.reply) + "\n7\n", row.tz, row.placeZone, 0.0, nullptr, row.year);
        EXPECT_TRUE(asked.result);
        // A row that names a refusal expects exactly one error line and then the zone of 7 hours,
        // 420 minutes. The other rows expect no error and the minutes of the reply itself.
        if (row.refusal[0] != '\0') {
            EXPECT_EQ(asked.err, std::string("?KORVEX - Error: ") + row.refusal + "\n");
            EXPECT_EQ(asked.settings.zone.minutes, 420);
        } else {
            EXPECT_EQ(asked.err, "");
            EXPECT_EQ(asked.settings.zone.minutes, row.zoneMinutes);
        }
        EXPECT_EQ(asked.out.find("Note: Europe"), std::string::npos);  // no note in its place
    }
}

TEST(AskTimeZone, AnAbbreviationIsAFixedZoneOfItsName) {
    struct Row {
        const char* tz;         // nullptr: unset
        const char* placeZone;  // nullptr: no place found
        const char* reply;
        int zoneMinutes;
        const char* zoneName;
        const char* clockZone;
    };
    // An abbreviation gives a fixed zone, so daylight names have their own minutes: edt is 240,
    // not New York's standard 300, and therefore gets no clock even with New York offered. When
    // the minutes equal the default's, as with cst and Chicago's 360, the default is taken whole,
    // clock included.
    const Row rows[] = {
        {nullptr, nullptr, "cst", 360, "CST", ""},  // North America's, not China's
        {nullptr, nullptr, " EST ", 300, "EST", ""},
        {nullptr, nullptr, "Nst", 210, "NST", ""},
        {nullptr, nullptr, "ndt", 150, "NDT", ""},
        {nullptr, nullptr, "WEST", -60, "WEST", ""},
        {nullptr, nullptr, "wet", 0, "WET", ""},
        {nullptr, nullptr, "acst", -570, "ACST", ""},
        {nullptr, nullptr, "acdt", -630, "ACDT", ""},
        {nullptr, nullptr, "nzdt", -780, "NZDT", ""},
        {nullptr, nullptr, "msk", -180, "MSK", ""},
        {nullptr, "America/New_York", "edt", 240, "EDT", ""},  // not the default's minutes: no clock
        {nullptr, "America/Chicago", "cst", 360, "CST", "America/Chicago"},  // the default's minutes: the default
        {nullptr, "Europe/Berlin", "CET", -60, "CET", "Europe/Berlin"},      // the default's label
        {"MST7", nullptr, "mst", 420, "MST", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        // Longitude 0 is far from many of these zones, which adds the note to out; out is left
        // unchecked for that reason, while err shows that nothing was refused.
        const Asked asked = askZoneAt(std::string(row.reply) + "\n", row.tz, row.placeZone, 0.0);
        EXPECT_TRUE(asked.result);
        EXPECT_EQ(asked.settings.zone.minutes, row.zoneMinutes);
        EXPECT_EQ(asked.settings.zone.name, row.zoneName);
        EXPECT_EQ(clockOf(asked.settings.zone), row.clockZone);
        EXPECT_EQ(asked.err, "");
    }
    // The names the listing shows: three capitals as they are, four as the GMT offset.
    EXPECT_EQ(zoneDisplayName(askZoneAt("cst\n", nullptr, nullptr, 90.0).settings.zone), "CST");
    // AEST is stored under its own name at -600 minutes, but the listing shows names of three
    // capitals only, so the four letters become the offset, ten hours east.
    EXPECT_EQ(zoneDisplayName(askZoneAt("aest\n", nullptr, nullptr, -150.0).settings.zone), "GMT+10");
    // No abbreviation of the table: refused.
    const Asked other = askZoneAt("BST\nCSTX\n7\n", nullptr, nullptr, 105.0);
    // Two refusals and no third: BST is not in the table, CSTX is not taken for its first three
    // letters, and the 7 ends the question.
    EXPECT_EQ(other.err, std::string(BAD_ZONE) + BAD_ZONE);
}

TEST(AskTimeZone, AnOverLongReplyIsRefusedNotCut) {
    // The first reply has 80 zeros and two digits, 82 characters; cut to 81 it would end in a
    // single 1 and pass as one hour west. The second has 77 blanks and four characters, exactly
    // 81, and is read as one and a half hours east, -90 minutes.
    const Asked zeros = askZone(std::string(80, '0') + "13\n" + std::string(77, ' ') + "-1.5\n", nullptr, 22.5);
    EXPECT_TRUE(zeros.result);
    EXPECT_EQ(zeros.settings.zone.minutes, -90);  // 81 characters are a reply
    EXPECT_EQ(zeros.err, "?KORVEX - Error: Bad value for Time Zone\n");
}

TEST(AskTimeZone, AZoneTypedAsTheOneOfferedIsThatZoneWithItsNameAndClock) {
    struct Row {
        const char* tz;     // nullptr: unset
        const char* reply;
        int zoneMinutes;
        const char* zoneName;
        const char* clockZone;
        const char* why;
    };
    // The reply is turned into minutes first and then compared with the zone offered, so any
    // spelling of five hours west keeps EST and its clock. 5.01 hours are 300.6 minutes, cut to
    // 300, and match too. UTC+5 and +0500 are five hours east, -300, a different zone, which drops
    // both name and clock. For the POSIX text the clock is the whole TZ value, since there is no
    // file to name.
    const Row rows[] = {
        {"America/New_York", "5", 300, "EST", "America/New_York", "EST typed as the help text teaches"},
        {"America/New_York", "5:00", 300, "EST", "America/New_York", "as TZ writes it"},
        {"America/New_York", "5,0", 300, "EST", "America/New_York", "with a decimal comma"},
        {"America/New_York", "UTC-5", 300, "EST", "America/New_York", "as the world writes it"},
        {"America/New_York", "5.01", 300, "EST", "America/New_York", "300.6 minutes are 300"},
        {"America/New_York", "4", 240, "", "", "another zone has no clock"},
        {"America/New_York", "UTC+5", -300, "", "", "UTC+5 names east itself: never turned"},
        {"America/New_York", "+0500", -300, "", "", "nor is +0500, as date +%z writes it"},
        {"Asia/Kolkata", "-5:30", -330, "IST", "Asia/Kolkata", "half an hour"},
        {"Asia/Kolkata", "UTC+5:30", -330, "IST", "Asia/Kolkata", "half an hour east as the world writes it"},
        {"EST5EDT,M3.2.0,M11.1.0", "5", 300, "EST", "EST5EDT,M3.2.0,M11.1.0", "a POSIX zone with its rules"},
        {"MST7", "7", 420, "MST", "", "a zone without a clock keeps its name"},
        {nullptr, "5", 300, "", "", "nothing offered"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The year is given because a zone file is read for it; 75 degrees west puts the sun's
        // time at the same five hours as EST.
        const Asked asked = askZone(std::string(row.reply) + "\n", row.tz, 75.0, 2027);
        EXPECT_TRUE(asked.result);
        EXPECT_EQ(asked.settings.zone.minutes, row.zoneMinutes);
        EXPECT_EQ(asked.settings.zone.name, row.zoneName);
        EXPECT_EQ(clockOf(asked.settings.zone), row.clockZone);
        EXPECT_EQ(asked.err, "");
    }
}

TEST(AskYear, RepeatsUntilValidAndStopsAtTheEnd) {
    // Years in the two counts differ by 1844, as the messages show with 136BE and 1980. So 135 is
    // 1979, one too early, 2081 is one too late, and 151 is 1995. The empty line is refused
    // because the year has no default. Four refusals make five prompts.
    TestConsole t("nineteen\n135\n2081\n\n151\n");
    RunSettings settings;
    EXPECT_TRUE(askYear(t.console, settings));
    EXPECT_EQ(settings.year, 1995);
    EXPECT_EQ(t.out(), "\nYear: \nYear: \nYear: \nYear: \nYear: ");
    EXPECT_EQ(t.err(),
              "?KORVEX - Error: Bad value for year\n"
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: The year cannot be later than 236BE (2080)\n"
              "?KORVEX - Error: Bad value for year\n");

    TestConsole unended("1979\n1995");  // the last line has no line end, and counts
    RunSettings typed;
    EXPECT_TRUE(askYear(unended.console, typed));
    EXPECT_EQ(typed.year, 1995);
    EXPECT_EQ(unended.err(), "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n");

    // When the input ends after a refusal the year is not stored: the settings keep the 0 they
    // started with.
    TestConsole ended("1979\n");
    RunSettings unchanged;
    EXPECT_FALSE(askYear(ended.console, unchanged));
    EXPECT_EQ(unchanged.year, 0);
    EXPECT_EQ(ended.err(),
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(AskYear, AnOverLongReplyIsRefusedNotCut) {
    // Cut to 81 characters, 78 zeros and 2000 would be the year 200 (2044).
    TestConsole t(std::string(78, '0') + "2000\n" + std::string(78, '0') + "200\r\n");
    RunSettings settings;
    EXPECT_TRUE(askYear(t.console, settings));
    // The reply taken is 78 zeros and 200, and 200 + 1844 = 2044. The one before it was a
    // character longer and was refused whole.
    EXPECT_EQ(settings.year, 2044);  // 81 characters, not counting the CR LF
    EXPECT_EQ(t.err(), "?KORVEX - Error: Bad value for year\n");
}

/// The dialogue for Haifa, Enter at each default, with TZ as tzValue and zone
/// files under zoneDirectory.
struct HaifaRun {
    bool result = false;
    RunSettings settings;
    std::string out;
    std::string err;
};

// No answers are given as options, so each question is prompted and needs its line in input:
// place, latitude, longitude, year, zone. The finder stays the default one, lookUpPlace, and so
// Haifa comes from the real list of places.
HaifaRun haifaRun(const std::string& input, const char* tzValue, const char* zoneDirectory) {
    TestConsole t(input);
    HaifaRun run;
    LibraryClock library;
    DialogueInputs inputs;
    inputs.tzValue = tzValue;
    inputs.zoneDirectory = zoneDirectory;
    inputs.clock = libraryZoneClock(library);
    run.result = askRunSettings(t.console, inputs, run.settings);
    run.out = t.out();
    run.err = t.err();
    return run;
}

// The end of input keeps the zone offered only until a reply is refused:
// after one, it ends the run, whatever zone was offered.
TEST(AskTimeZone, TheEndOfInputAfterARefusedReplyEndsTheRun) {
    constexpr const char* BAD = "?KORVEX - Error: Bad value for Time Zone\n";
    constexpr const char* RANGE = "?KORVEX - Error: The zone cannot be less than -14 or more than 12\n";
    constexpr const char* ENDED = "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n";
    struct Row {
        const char* input;
        const char* tz;  // nullptr: unset
        bool kept;       // the run goes on with TZ's zone
        std::string err;
    };
    // Each refused row shows its own message first and the end of input second, in that order. -15
    // is outside the range of -14 to 12, and +1 is Berlin's one hour east with the sign turned.
    // The last row differs from the others after a refusal by one empty line: Enter is a reply and
    // keeps the zone, the end of input is not.
    const Row rows[] = {
        {"", "UTC", true, ""},  // no refusal: the end keeps it, as an empty line would
        {"XST\n", "UTC", false, std::string(BAD) + ENDED},
        {"+1\n", "Europe/Berlin", false,
         "?KORVEX - Error: Europe/Berlin is 1 hour east of Greenwich, which is typed -1 here\n" + std::string(ENDED)},
        {"-15\n", "MST7", false, std::string(RANGE) + ENDED},
        {"x\n", nullptr, false, std::string(BAD) + ENDED},
        {"-15\n\n", "Europe/Berlin", true, RANGE},  // an empty line still keeps it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const Asked asked = askZone(row.input, row.tz);
        EXPECT_EQ(asked.result, row.kept);
        EXPECT_EQ(asked.err, row.err);
    }

    // A place's zone, refused once, is not kept at the end either.
    const HaifaRun haifa = haifaRun("Haifa\n\n\n2030\n-15\n", "UTC", nullptr);
    // The place's zone was offered and TZ holds a usable UTC, yet neither is taken once -15 has
    // been refused.
    EXPECT_FALSE(haifa.result);
    EXPECT_EQ(haifa.err, std::string(RANGE) + ENDED);
}

TEST(AskRunSettings, APlaceFoundOffersItsCoordinatesAndZoneToAnEmptyLine) {
    // The lines are the place, Enter for the latitude, Enter for the longitude, the year, and
    // Enter for the zone. TZ names a usable zone of its own, so that the zone kept below shows
    // which of the two comes first.
    const HaifaRun haifa = haifaRun("Haifa\n\n\n2027\n\n", "EST5EDT", nullptr);
    ASSERT_TRUE(haifa.result);
    // Everything before the place prompt is the banner, which ShowBanner's test covers.
    EXPECT_EQ(haifa.out.substr(haifa.out.find("\nLocation: ")),
              "\nLocation: \nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n"
              "\nLatitude (Enter for 32 49 6 N): \nLongitude (Enter for 34 59 19 E): \nYear: "
              "\nTime Zone (Enter for IST): ");
    // The values of the texts shown, as if typed: the listing's header says the same.
    EXPECT_EQ(haifa.settings.latitude, checkCoordinate("32 49 6 N", CoordinateKind::Latitude).value);
    // checkCoordinate returns the size of the angle without its sign; the settings count degrees
    // west, so an east longitude is stored negative. The comparison is exact, which holds because
    // the default is the value of the text in the prompt and not the table's own figure.
    EXPECT_EQ(haifa.settings.longitude, -checkCoordinate("34 59 19 E", CoordinateKind::Longitude).value);
    EXPECT_EQ(haifa.settings.zone.minutes, -120);  // the place's zone, not TZ's
    EXPECT_EQ(haifa.settings.zone.name, "IST");
    EXPECT_EQ(clockOf(haifa.settings.zone), "Asia/Jerusalem");  // its clock for the daylight-saving note
    EXPECT_EQ(haifa.err, "");

    // The end of input is the end at the coordinates, and keeps the zone.
    for (const char* input : {"Haifa\n", "Haifa\n\n"}) {
        SCOPED_TRACE(input);
        // The first input ends at the latitude prompt and the second at the longitude prompt. Both
        // prompts show a default, but only an empty line takes it.
        const HaifaRun ended = haifaRun(input, nullptr, nullptr);
        EXPECT_FALSE(ended.result);
        EXPECT_EQ(ended.err, "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
    }
    const HaifaRun atZone = haifaRun("Haifa\n\n\n2027\n", nullptr, nullptr);
    EXPECT_TRUE(atZone.result);
    EXPECT_EQ(atZone.settings.zone.minutes, -120);
    EXPECT_EQ(atZone.err, "");

    // Typed answers are read as ever.
    const HaifaRun typed = haifaRun("Haifa\n32 N\n35 E\n2027\n-3\n", nullptr, nullptr);
    // Whole degrees are enough for a coordinate. The zone typed is -180 minutes, not the -120
    // offered for Haifa, so it has no clock.
    EXPECT_EQ(typed.settings.latitude, 32.0);
    EXPECT_EQ(typed.settings.longitude, -35.0);
    EXPECT_EQ(typed.settings.zone.minutes, -180);
    EXPECT_EQ(clockOf(typed.settings.zone), "");
}

TEST(AskRunSettings, APlaceWhoseZoneCannotBeUsedLeavesTzsDefault) {
    char pattern[] = "/tmp/korvex-place-tzdir-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string directory = pattern;
    ASSERT_EQ(mkdir((directory + "/Asia").c_str(), 0700), 0);
    // The path at which the zone of the place Haifa is looked up once the dialogue is given this
    // directory.
    const std::string jerusalem = directory + "/Asia/Jerusalem";

    struct Row {
        const std::string* zoneFile;  // Asia/Jerusalem's bytes in the directory; nullptr: no such file
        const char* tzValue;
        const char* zonePrompt;
        bool unusableLine;  // "The zone in TZ cannot be used" is written
    };
    const std::string damaged = fileBytes("/usr/share/zoneinfo/Asia/Jerusalem").substr(0, 600);
    const std::string whole = fileBytes("/usr/share/zoneinfo/Asia/Jerusalem");
    // The place's zone is tried first and TZ only after it fails, whether its file is missing or
    // damaged. The unusable line needs a TZ that is set and gives nothing while the place gives
    // nothing either: the unset TZ is silent, and so is Nowhere/Zone once the place's file is
    // whole.
    const Row rows[] = {
        {nullptr, "MST7", "\nTime Zone (Enter for MST): ", false},
        {&damaged, "MST7", "\nTime Zone (Enter for MST): ", false},
        {nullptr, nullptr, "\nTime Zone: ", false},
        {nullptr, "Nowhere/Zone", "\nTime Zone: ", true},
        {&whole, "Nowhere/Zone", "\nTime Zone (Enter for IST): ", false},  // Enter has a zone to keep
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zoneFile == nullptr ? "missing" : "present") + " " +
                     (row.tzValue == nullptr ? "unset" : row.tzValue));
        // Clears what the row before has left, since a row without a zone file must find none. On
        // the first row there is nothing to remove, and the result is not looked at.
        std::remove(jerusalem.c_str());
        if (row.zoneFile != nullptr) {
            std::FILE* f = std::fopen(jerusalem.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(row.zoneFile->data(), 1, row.zoneFile->size(), f);
            std::fclose(f);
        }
        // The last line types the zone in full because some rows offer none. Two hours east fits
        // Haifa's longitude, so no note follows and the zone prompt is the last thing written.
        const HaifaRun run = haifaRun("Haifa\n\n\n2027\n-2\n", row.tzValue, directory.c_str());
        EXPECT_TRUE(run.result);
        const std::string tail = std::string("\nYear: ") +
                                 (row.unusableLine ? "\nThe zone in TZ cannot be used; type the zone.\n" : "") +
                                 row.zonePrompt;
        // The expected tail starts at the year prompt, so it also shows that nothing stands
        // between the two prompts when no line about TZ is expected.
        EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    }
    std::remove(jerusalem.c_str());
    rmdir((directory + "/Asia").c_str());
    rmdir(directory.c_str());
}

/// A made-up place, found for every line.
PlaceLookup findNowhere(const PlaceQuery& /*query*/) {
    PlaceLookup lookup;
    // named says that the line has a name to look up, and found that place holds the answer; the
    // query itself is ignored.
    lookup.named = true;
    lookup.found = true;
    Place& place = lookup.place;
    place.name = "Nowhere";
    // The same text as the name, so the Found line leaves the state out and reads "Nowhere,
    // Testland".
    place.state = "Nowhere";
    place.country = "Testland";
    place.countryCode = "TL";
    place.zoneName = "Etc/GMT-11";
    place.latitude = -45.5;
    // A place counts degrees east as positive, the settings degrees west: 170.25 here becomes
    // -170.25 there.
    place.longitude = 170.25;
    return lookup;
}

/// A made-up clock: eleven hours east, named "+11" as the zone file does.
bool readElevenEast(void* context, const Zone& zone, long long /*utcSeconds*/, ClockReading& reading) {
    // The context is the test's own list. Noting the zone's clock at each reading lets the test
    // check which zones were read and how often.
    static_cast<std::vector<std::string>*>(context)->push_back(clockOf(zone));
    // The offset is in seconds east, 39600, and reaches the settings as minutes west, -660. The
    // name "+11" is no abbreviation, so the prompt shows GMT+11 instead.
    reading = ClockReading{11 * 3600, "+11"};
    return true;
}

TEST(AskRunSettings, ThePlaceAndTheClockHandedDownAreTheOnesUsed) {
    TestConsole t("Any line\n\n\n2030\n\n");
    std::vector<std::string> zonesRead;
    DialogueInputs inputs;
    inputs.tzValue = "MST7";
    inputs.findPlace = findNowhere;
    // The address of the list travels as the clock's context and comes back to readElevenEast with
    // each reading, so the list must outlive the dialogue.
    inputs.clock = ZoneClock{readElevenEast, &zonesRead};
    RunSettings settings;
    ASSERT_TRUE(askRunSettings(t.console, inputs, settings));
    EXPECT_EQ(t.out().substr(t.out().find("\nLocation: ")),
              "\nLocation: \nFound: Nowhere, Testland (Etc/GMT-11)\n"
              "\nLatitude (Enter for 45 30 0 S): \nLongitude (Enter for 170 15 0 E): \nYear: "
              "\nTime Zone (Enter for GMT+11): ");
    EXPECT_EQ(settings.latitude, -45.5);
    EXPECT_EQ(settings.longitude, -170.25);
    EXPECT_EQ(settings.zone.minutes, -660);
    EXPECT_EQ(clockOf(settings.zone), "Etc/GMT-11");
    // Two readings, both of the place's zone; MST7 does not appear, as TZ is not needed when the
    // place gives the zone. The extra parentheses keep the comma from splitting the macro's
    // arguments.
    EXPECT_EQ(zonesRead, (std::vector<std::string>(2, "Etc/GMT-11")));

    // Without a finder no place is found, and TZ's zone is offered.
    TestConsole unfound("Nowhere\n45 30 S\n170 15 E\n2030\n\n");
    inputs.findPlace = nullptr;
    // The list still holds the first run's two readings; emptied, it shows at the end whether the
    // second run read the clock. MST7 has no clock to read, so it stays empty.
    zonesRead.clear();
    ASSERT_TRUE(askRunSettings(unfound.console, inputs, settings));
    EXPECT_EQ(unfound.out().find("Found"), std::string::npos);
    EXPECT_EQ(settings.zone.minutes, 420);
    EXPECT_TRUE(zonesRead.empty());
}

TEST(AskLocation, NotesTheCharactersThatTheListingShowsAsQuestionMarks) {
    struct Row {
        std::string line;
        const char* note;
    };
    // Characters are counted, not bytes: the Cyrillic name has seven, and its space has a code
    // page 437 form, which leaves six. The wording follows the count, "1 character ... has"
    // against "6 characters ... have". Letters that fall back to a plain one are not lost, nor is
    // a question mark the user typed.
    const Row rows[] = {
        {"\xD0\x9D\xD0\xB0\xD1\x88 \xD0\xB4\xD0\xBE\xD0\xBC",  // Наш дом, found nowhere
         "\nNote: 6 characters of the place name have no code page 437 form; the listing shows ? for them.\n"},
        {"S\xCF\x8C Paulo",  // a Greek omicron with its accent: no plain letter in code page 437
         "\nNote: 1 character of the place name has no code page 437 form; the listing shows ? for it.\n"},
        {"\xC3\x98rsta \xE2\x80\x93 M\xC3\xB8re og Romsdal", ""},  // plain letters lose nothing
        {"Z\xC3\xBCrich?", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        TestConsole t(row.line + "\n");
        RunSettings settings;
        std::optional<Place> place;
        EXPECT_TRUE(askLocation(t.console, lookUpPlace, settings, place));
        const std::string before = std::string("\nLocation: ") + row.note;
        // Only the start is compared, since what the lookup writes comes after the note.
        EXPECT_EQ(t.out().substr(0, before.size()), before);
    }

    // A place found whose line would lose characters is listed by its name
    // as the table holds it, with no note; the calendar keeps the line.
    struct Found {
        std::string line;
        const char* listed;
    };
    // The listing's name is replaced only when the typed line would lose characters: the Russian
    // and Persian names turn into Moscow and Tehran, while the German spelling of Munich stays as
    // typed. In the last row a u with a combining diaeresis becomes the single code page 437 byte
    // 81.
    const Found found[] = {
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Moscow"},     // Москва
        {"\xD8\xAA\xD9\x87\xD8\xB1\xD8\xA7\xD9\x86", "Tehran"},              // تهران
        {"M\xC3\xBCnchen", "M\x81nchen"},                                     // loses nothing: as typed
        {"Zu\xCC\x88rich", "Z\x81rich"},                                      // composed, loses nothing
    };
    for (const Found& row : found) {
        SCOPED_TRACE(row.listed);
        TestConsole t(row.line + "\n");
        RunSettings settings;
        std::optional<Place> place;
        EXPECT_TRUE(askLocation(t.console, lookUpPlace, settings, place));
        EXPECT_TRUE(place.has_value());
        EXPECT_EQ(t.out().find("Note"), std::string::npos);
        EXPECT_STREQ(settings.locationName, row.listed);
        // The calendar's name is the line byte for byte, so the combining diaeresis is not
        // composed here, although the listing's name has it composed.
        EXPECT_EQ(settings.locationNameUtf8, row.line);
    }
}

TEST(AskLocation, NamesThePlaceFoundInTheScreensCharset) {
    struct Row {
        const char* line;
        ScreenCharset screen;
        const char* found;  // "" when no place is found
    };
    // The lookup ignores accents and case, but leaving out the state compares bytes: Quebec is
    // printed after the accented city name because the two differ in one letter. The literal is
    // split before "bec" since b, e and c are hex digits and would be taken into the escape.
    const Row rows[] = {
        {"Haifa", ScreenCharset::Cp437, "\nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n"},
        // Letters that code page 437 has, and plain letters for those it lacks.
        {"Bogota", ScreenCharset::Cp437, "\nFound: Bogot\xA0, Bogota D.C., Colombia (America/Bogota)\n"},
        {"Tromso", ScreenCharset::Cp437, "\nFound: Tromso, Troms og Finnmark, Norway (Europe/Oslo)\n"},
        {"Tromso", ScreenCharset::Utf8, "\nFound: Troms\xC3\xB8, Troms og Finnmark, Norway (Europe/Oslo)\n"},
        // The state left out only when it is the name itself, byte for byte.
        {"sao paulo", ScreenCharset::Cp437, "\nFound: Sao Paulo, Brazil (America/Sao_Paulo)\n"},
        {"Luxembourg", ScreenCharset::Utf8, "\nFound: Luxembourg, Luxembourg (Europe/Luxembourg)\n"},
        {"Qu\xC3\xA9" "bec", ScreenCharset::Utf8, "\nFound: Qu\xC3\xA9" "bec, Quebec, Canada (America/Toronto)\n"},
        // Not found: said, with the names close to it in the same charset.
        {"Xyzzyville", ScreenCharset::Utf8, "\nNot in the list of places.\n"},
        {"Zurch", ScreenCharset::Cp437,
         "\nNot in the list of places.\nNames close to it:\n"
         "  1  Zurich, Canton of Zurich, Switzerland\n  2  Kerch, Autonomous Republic of Crimea, Ukraine\n"
         "  3  F\x81rth, Bavaria, Germany\n  4  H\x81rth, North Rhine-Westphalia, Germany\n"
         "  5  Aurich, Lower Saxony, Germany\n"},
        {"Haifa, Lebanon", ScreenCharset::Utf8,
         "\nNot in the list of places.\nNames close to it:\n  1  Haifa, Haifa District, Israel\n"},
        // Nothing is said when the name has no key.
        {", Israel", ScreenCharset::Utf8, ""},
        {" -- ", ScreenCharset::Utf8, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        TestConsole t(std::string(row.line) + "\n");
        // The charset belongs to the console and is set before the question; it changes how the
        // place is written on the screen, not which place is found.
        t.console.screen = row.screen;
        RunSettings settings;
        std::optional<Place> place;
        EXPECT_TRUE(askLocation(t.console, lookUpPlace, settings, place));
        EXPECT_EQ(t.out(), std::string("\nLocation: ") + row.found);
        // Whether a place is expected is read from the row's own text: one with a Found line must
        // also hand the place back, and one without must leave it unset.
        EXPECT_EQ(place.has_value(), std::string(row.found).find("Found") != std::string::npos);
    }
}

TEST(ShowBanner, AccentedLettersAsTheScreenShowsThem) {
    // The two accented letters are one byte each in code page 437, A0 and A1, and two bytes each
    // in UTF-8; the rest of the banner is the same.
    const char* const cp437 =
        "\n  KORVEX V02.13  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n  Type KORVEX ? for help.\n\n";
    const char* const utf8 =
        "\n  KORVEX V02.13  -- Calculates sunrise/sunset for Bah\xC3\xA1'\xC3\xAD Fast\n  Type KORVEX ? for help.\n\n";
    // No charset is set on this console, so it also shows that a test console starts with code
    // page 437.
    TestConsole t("");
    showBanner(t.console);
    EXPECT_EQ(t.out(), cp437);
    TestConsole u("");
    u.console.screen = ScreenCharset::Utf8;
    showBanner(u.console);
    EXPECT_EQ(u.out(), utf8);
}

TEST(AskLocation, TakesAnyLineAndTruncatesLongNames) {
    // The name is cut to LOCATION_CAPACITY, but the whole line is consumed. Were the rest left in
    // the input, the year prompt would read it as a refused reply before reaching 1995.
    TestConsole t(std::string(200, 'K') + "\n1995\n");
    RunSettings settings;
    std::optional<Place> place;
    EXPECT_TRUE(askLocation(t.console, lookUpPlace, settings, place));
    EXPECT_EQ(std::string(settings.locationName), std::string(LOCATION_CAPACITY, 'K'));
    EXPECT_EQ(t.out(), "\nLocation: \nNot in the list of places.\n");  // a name, found nowhere
    EXPECT_TRUE(askYear(t.console, settings));  // the rest of the long line is not a reply
    EXPECT_EQ(settings.year, 1995);

    TestConsole utf8("Z\xC3\xBCrich, Schweiz\n");
    RunSettings zurich;
    EXPECT_TRUE(askLocation(utf8.console, lookUpPlace, zurich, place));
    EXPECT_STREQ(zurich.locationName, "Z\x81rich, Schweiz");        // code page 437
    EXPECT_STREQ(zurich.locationNameUtf8, "Z\xC3\xBCrich, Schweiz");  // and as typed, for the calendar

    // The place is the one question that needs no answer: the end of input gives empty names,
    // returns true and writes no error. The question after it is the one that stops the dialogue.
    TestConsole empty("");
    RunSettings unnamed;
    EXPECT_TRUE(askLocation(empty.console, lookUpPlace, unnamed, place));
    EXPECT_FALSE(place.has_value());
    EXPECT_STREQ(unnamed.locationName, "");
    EXPECT_STREQ(unnamed.locationNameUtf8, "");
    EXPECT_EQ(empty.err(), "");
}

// The latitude prompt after the place's line: a number shown picks, a name
// is looked up again, anything else is a coordinate.
TEST(AskRunSettings, TheLatitudePromptPicksACloseNameOrTakesThePlaceAgain) {
    constexpr const char* CHICGO_LINES =
        "\nNot in the list of places.\nNames close to it:\n"
        "  1  Chicago, Illinois, United States of America\n  2  Chico, California, United States of America\n"
        "  3  Chino, California, United States of America\n  4  Chacao, Miranda, Venezuela\n"
        "  5  Chino, Nagano, Japan\n";
    // This prompt stands while close names are shown. Once a place is found, or a search brings no
    // close names, the ordinary latitude prompt returns, and numbers are then read as coordinates.
    constexpr const char* PICK = "\nLatitude (or a number above): ";
    constexpr const char* CHICAGO = "\nFound: Chicago, Illinois, United States of America (America/Chicago)\n";
    constexpr const char* HAIFA = "\nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n";
    constexpr const char* BAD = "?KORVEX - Error: Bad or missing coordinate value\n";
    struct Row {
        std::string input;
        // Cut from the output between the two prompts, so it holds the lookup's lines, each
        // latitude prompt and any search repeated there, in order.
        std::string shown;  // what the screen shows from the place's prompt to the longitude's
        const char* err;
        const char* listed;  // the listing's place
        const char* typed;   // the calendar's
        double latitude;
        const char* why;
    };
    // Five names are shown for Chicgo, so 6 is no pick, and 01 is not the number as shown; both
    // are tried as coordinates and refused. A name typed at the prompt starts over: its place or
    // list replaces the earlier one, so after Zurch the 3 picks from the new list, and after
    // Xyzzyville Haifa's defaults are gone. Where no place is found, the input has to give both
    // coordinates and a zone in full.
    const Row rows[] = {
        {"Chicgo\n1\n\n\n2027\n\n", std::string(CHICGO_LINES) + PICK + CHICAGO + "\nLatitude (Enter for 41 51 0 N): ",
         "", "Chicago", "Chicago", checkCoordinate("41 51 0 N", CoordinateKind::Latitude).value,
         "the number picks, and the defaults are the place's"},
        {"Chicgo\n 2 \n\n\n2027\n\n",
         std::string(CHICGO_LINES) + PICK +
             "\nFound: Chico, California, United States of America (America/Los_Angeles)\n"
             "\nLatitude (Enter for 39 43 43 N): ",
         "", "Chico", "Chico", checkCoordinate("39 43 43 N", CoordinateKind::Latitude).value, "blanks around it"},
        {"Chicgo\n6\n01\n1\n\n\n2027\n\n", std::string(CHICGO_LINES) + PICK + PICK + PICK + CHICAGO +
                                                 "\nLatitude (Enter for 41 51 0 N): ",
         "?KORVEX - Error: Bad or missing coordinate value\n?KORVEX - Error: Bad or missing coordinate value\n",
         "Chicago", "Chicago", checkCoordinate("41 51 0 N", CoordinateKind::Latitude).value,
         "a number not shown, or not as shown, is a coordinate"},
        {"Chicgo\n41 52 N\n87 38 W\n2027\n6\n", std::string(CHICGO_LINES) + PICK, "", "Chicgo", "Chicgo", 41 + 52 / 60.0,
         "a coordinate as ever"},
        {"Xqzwv\nM\xC3\xBCnchen\n\n\n2027\n\n",
         "\nNot in the list of places.\n\nLatitude: \nFound: Munich, Bavaria, Germany (Europe/Berlin)\n"
         "\nLatitude (Enter for 48 8 15 N): ",
         "", "M\x81nchen", "M\xC3\xBCnchen", checkCoordinate("48 8 15 N", CoordinateKind::Latitude).value,
         "a name found at the latitude prompt"},
        {"Haifa\nXyzzyville\n32 N\n35 E\n2027\n-2\n",
         std::string(HAIFA) + "\nLatitude (Enter for 32 49 6 N): \nNot in the list of places.\n\nLatitude: ", "",
         "Xyzzyville", "Xyzzyville", 32.0, "a name found nowhere drops the place found before"},
        {"Haifa\n1\n32 N\n35 E\n2027\n-2\n",
         std::string(HAIFA) + "\nLatitude (Enter for 32 49 6 N): \nLatitude (Enter for 32 49 6 N): ", BAD, "Haifa",
         "Haifa", 32.0, "a place found: numbers are no picks"},
        {"Chicgo\n1\nHaifa\n\n\n2027\n\n",
         std::string(CHICGO_LINES) + PICK + CHICAGO + "\nLatitude (Enter for 41 51 0 N): " + HAIFA +
             "\nLatitude (Enter for 32 49 6 N): ",
         "", "Haifa", "Haifa", checkCoordinate("32 49 6 N", CoordinateKind::Latitude).value,
         "a name after a pick"},
        {"Xqzwv\nZurch\n3\n\n\n2027\n\n",
         "\nNot in the list of places.\n\nLatitude: \nNot in the list of places.\nNames close to it:\n"
         "  1  Zurich, Canton of Zurich, Switzerland\n  2  Kerch, Autonomous Republic of Crimea, Ukraine\n"
         "  3  F\x81rth, Bavaria, Germany\n  4  H\x81rth, North Rhine-Westphalia, Germany\n"
         "  5  Aurich, Lower Saxony, Germany\n" +
             std::string(PICK) + "\nFound: F\x81rth, Bavaria, Germany (Europe/Berlin)\n" +
             "\nLatitude (Enter for 49 28 33 N): ",
         "", "F\x81rth", "F\xC3\xBCrth", checkCoordinate("49 28 33 N", CoordinateKind::Latitude).value,
         "the numbers pick from the newest list"},
        {"Chicgo\n   \n41 52 N\n87 38 W\n2027\n6\n", std::string(CHICGO_LINES) + PICK + PICK, BAD, "Chicgo", "Chicgo",
         41 + 52 / 60.0, "a blank reply is a coordinate, refused"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TestConsole t(row.input);
        RunSettings settings;
        LibraryClock library;
        // TZ is left unset, so the empty last line of a row can only take the zone of the place
        // found or picked.
        DialogueInputs inputs;
        inputs.clock = libraryZoneClock(library);
        ASSERT_TRUE(askRunSettings(t.console, inputs, settings));
        const std::string out = t.out();
        // Starts just behind the place prompt, which also skips the banner. The cut ends at the
        // first longitude prompt, which comes only after a latitude has been taken.
        const std::size_t from = out.find("\nLocation: ") + std::string("\nLocation: ").size();
        EXPECT_EQ(out.substr(from, out.find("\nLongitude") - from), row.shown);
        EXPECT_EQ(t.err(), row.err);
        EXPECT_STREQ(settings.locationName, row.listed);
        // After a pick this is the table's spelling in UTF-8, so the umlaut of the third name for
        // Zurch is two bytes here and one in the listing's name.
        EXPECT_STREQ(settings.locationNameUtf8, row.typed);
        EXPECT_EQ(settings.latitude, row.latitude);
    }
}

TEST(AskRunSettings, AfterAPickAnswersGivenAsOptionsTakeTheDefaults) {
    // --year given, -q: the close names are the question's, shown; then nothing more is asked.
    TestConsole t("Chicgo\n1\n");
    // Quiet drops the banner and the Found line after the pick, but the prompts and the list of
    // close names remain, because a number could not be chosen without them.
    t.console.quiet = true;
    RunSettings settings;
    LibraryClock library;
    DialogueInputs inputs;
    inputs.clock = libraryZoneClock(library);
    // One answer given as an option is enough for the questions with a default to take it without
    // a prompt. After the pick that covers the latitude, the longitude and the zone, so two lines
    // of input finish the run.
    inputs.answers.year = GivenAnswer{true, "2027"};
    ASSERT_TRUE(askRunSettings(t.console, inputs, settings));
    EXPECT_EQ(t.out(),
              "\nLocation: \nNot in the list of places.\nNames close to it:\n"
              "  1  Chicago, Illinois, United States of America\n  2  Chico, California, United States of America\n"
              "  3  Chino, California, United States of America\n  4  Chacao, Miranda, Venezuela\n"
              "  5  Chino, Nagano, Japan\n\nLatitude (or a number above): ");
    EXPECT_STREQ(settings.locationName, "Chicago");
    EXPECT_EQ(settings.zone.name, "CST");

    // Alone, the line that no place was found stays quiet.
    TestConsole quiet("Xqzwv\n");
    quiet.console.quiet = true;
    // The year is still given in inputs, but without a place found the latitude has no default to
    // take. It is prompted, and the input ends there.
    EXPECT_FALSE(askRunSettings(quiet.console, inputs, settings));
    EXPECT_EQ(quiet.out(), "\nLocation: \nLatitude: ");

    // Given as an option, a latitude is always a coordinate.
    TestConsole given("");
    inputs.answers.place = GivenAnswer{true, "Chicgo"};
    // Chicgo has a close name numbered 1, but the option is read as a coordinate, and a bare 1 is
    // refused as one.
    inputs.answers.latitude = GivenAnswer{true, "1"};
    bool refused = false;
    EXPECT_FALSE(askRunSettings(given.console, inputs, settings, &refused));
    // Tells this stop from an ended input: false came back because a given answer was refused.
    // Nothing is asked again, and the message names the option.
    EXPECT_TRUE(refused);
    EXPECT_EQ(given.err(), "?KORVEX - Error: Bad or missing coordinate value (--latitude)\n");
}

TEST(AskRunSettings, AsksInOrderAndSignsTheHemispheres) {
    struct Row {
        const char* input;
        double latitude;   // north positive
        double longitude;  // west positive
        int year;
        int zoneMinutes;
        const char* zoneName;
    };
    // South and east come out negative. The year 186 is 186 + 1844 = 2030, and -10 is ten hours
    // east, -600 minutes. The coordinates are compared exactly, so the sums in the expected values
    // have to round to the same doubles as the dialogue's own.
    const Row rows[] = {
        {"Our farm, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n", KALISPELL_LATITUDE, KALISPELL_LONGITUDE, 1995,
         420, "MST"},  // TZ's own zone, typed
        {"Our house, NSW\n33 52 0 S\n151 12 0 E\n186\n-10\n", -(52 * 0.016666666666666666 + 33),
         -(12 * 0.016666666666666666 + 151), 2030, -600, ""},  // typed, so shown as an offset
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        TestConsole t(row.input);
        RunSettings settings;
        // No clock is handed down: MST7 is a fixed offset, and neither name is in the list of
        // places, so no zone file has to be read.
        DialogueInputs inputs;
        inputs.tzValue = "MST7";
        ASSERT_TRUE(askRunSettings(t.console, inputs, settings));
        EXPECT_EQ(settings.latitude, row.latitude);
        EXPECT_EQ(settings.longitude, row.longitude);
        EXPECT_EQ(settings.year, row.year);
        EXPECT_EQ(settings.zone.minutes, row.zoneMinutes);
        EXPECT_EQ(settings.zone.name, row.zoneName);
        // One search for the whole run of prompts checks their order and that nothing is written
        // between them; neither place brings up close names.
        EXPECT_NE(t.out().find("\nLocation: \nNot in the list of places.\n"
                               "\nLatitude: \nLongitude: \nYear: \nTime Zone (Enter for MST): "),
                  std::string::npos);
        EXPECT_EQ(t.err(), "");
    }

    // The input ends at the longitude prompt, after two answers were taken. The dialogue returns
    // false with a single error line.
    TestConsole ended("Our farm, MT\n48 11 45 N\n");
    RunSettings partial;
    DialogueInputs inputs;
    inputs.tzValue = "MST7";
    EXPECT_FALSE(askRunSettings(ended.console, inputs, partial));
    EXPECT_EQ(ended.err(), "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

}  // namespace

}  // namespace korvex
