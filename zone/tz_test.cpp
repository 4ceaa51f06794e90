#include "zone/tz.h"

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zone/library_clock.h"
#include "zone/test_zones.h"
#include "dialogue/dialogue.h"
#include "dialogue/test_console.h"
#include "dialogue/test_files.h"
#include "zone/name.h"
#include "zone/name.h"

namespace korvex {
namespace {

/// A made-up clock that always reads EST: what a zone's standard time needs.
bool readEastern(void* /*context*/, const Zone& /*zone*/, long long /*utcSeconds*/, ClockReading& reading) {
    reading = ClockReading{-18000, "EST"};
    return true;
}

/// The clock that TZ's value gives (zoneOfTz), "" also when it gives no zone.
std::string tzClock(const char* value, const char* zoneDirectory) {
    Zone zone;
    if (!zoneOfTz(value, zoneDirectory, 2027, ZoneClock{readEastern, nullptr}, zone)) return "";
    return clockOf(zone);
}

TEST(ZoneOfTz, ItsClockIsAZoneFileOrPosixRulesOfItsOwn) {
    struct Row {
        const char* text;
        bool clock;
        const char* why;
    };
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
        EXPECT_EQ(!tzClock(row.text, nullptr).empty(), row.clock) << row.text;
        Zone zone;
        if (zoneOfTz(row.text, nullptr, 2027, ZoneClock{readEastern, nullptr}, zone) &&
            zone.clock == ClockSource::PosixRules) {
            EXPECT_TRUE(hasOwnDaylightRules(row.text));
            EXPECT_EQ(zone.rules, row.text);
        }
    }
}

TEST(ZoneOfTz, AZoneFileIsReadOnceInTheDirectoryGivenAndRulesAsTheyAre) {
    const std::string newYork = fileBytes("/usr/share/zoneinfo/America/New_York");
    Zone zone;
    ASSERT_TRUE(zoneOfTz("New_York", "/usr/share/zoneinfo/America", 2027, ZoneClock{readEastern, nullptr}, zone));
    EXPECT_EQ(zone.clock, ClockSource::ZoneFile);
    EXPECT_EQ(zone.fileName, "New_York");
    EXPECT_EQ(zone.fileBytes, newYork);  // the bytes checked are the clock's
    EXPECT_EQ(tzClock("America/New_York", "/usr/share/zoneinfo/America"), "");
    EXPECT_EQ(tzClock(":America/New_York", ""), "America/New_York");  // empty: the default, as for the C library
    EXPECT_EQ(tzClock("New_York", nullptr), "");
    // Rules need no directory at all.
    EXPECT_EQ(tzClock("EST5EDT,M3.2.0,M11.1.0", "/nonexistent"), "EST5EDT,M3.2.0,M11.1.0");
}

TEST(ParseTz, NameAndOffsetOrNoZone) {
    struct Row {
        const char* value;
        bool found;
        const char* name;  // as TZ gives it; the listing shows only three capitals
        int zoneMinutes;
    };
    const Row rows[] = {
        // A name of three characters and an optional offset, read as always.
        {"EST5EDT", true, "EST", 300},
        {"MST7", true, "MST", 420},
        {"IST-5:30", true, "IST", -330},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true, "CET", -60},
        {"NST3:30NDT", true, "NST", 210},
        {"XYZ+4", true, "XYZ", 240},
        {"ABC0:59:59", true, "ABC", 59},  // seconds count, then truncate toward zero
        {"ABC-0:00:59", true, "ABC", 0},
        {"", true, "PST", 480},
        // The typed zones' limits, 12 hours west to 14 east.
        {"ABC12", true, "ABC", 720},
        {"ABC12:00:01", false, "", 0},
        {"ABC24", false, "", 0},
        {"ABC-14", true, "ABC", -840},
        {"ABC-14:00:01", false, "", 0},
        {"ABC-15", false, "", 0},
        {"ABC25", false, "", 0},
        // So is a daylight offset, given or an hour east of the standard one.
        {"ABC5DEF-14,M3.1.0,M11.1.0", true, "ABC", 300},
        {"ABC5DEF-15,M3.1.0,M11.1.0", false, "", 0},
        {"ABC24DEF-24,M3.1.0,M11.1.0", false, "", 0},
        {"ABC-13DEF", true, "ABC", -780},
        {"ABC-14DEF", false, "", 0},
        {"ABC12DEF,M3.1.0,M11.1.0", true, "ABC", 720},
        {"ABC5DEF+", false, "", 0},
        // The unquoted name is letters.
        {"X/B2_empty", false, "", 0},
        {"A1C5", false, "", 0},
        {"\x1b\f\a" "5", false, "", 0},
        {"ABC99999999999999999999", false, "", 0},
        {"ABC5:75", false, "", 0},     // no clock has 75 minutes: unusable, as a typed 5:75 is refused
        {"ABC5:30:60", false, "", 0},
        {"ABC5:59:59", true, "ABC", 359},
        {"UT", false, "", 0},
        {"U", false, "", 0},
        {"UTC+", false, "", 0},
        {"UTC-", false, "", 0},
        // Longer names: kept, though the listing shows the offset.
        {"AEST-10AEDT", true, "AEST", -600},
        {"AEST-10", true, "AEST", -600},
        {"AKST9AKDT", true, "AKST", 540},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", true, "NZST", -720},
        {"ACST-9:30ACDT", true, "ACST", -570},
        {"AEST24:00:01", false, "", 0},
        {"AEST-15", false, "", 0},
        {"AEST", false, "", 0},  // a name without an offset: no such zone file either
        {"AEST+", false, "", 0},
        // Quoted names.
        {"<+0330>-3:30", true, "+0330", -210},
        {"<-03>3", true, "-03", 180},
        {"<+05>-5<+06>,M3.5.0,M10.5.0", true, "+05", -300},
        {"<ABC>5", true, "ABC", 300},
        {"<abc>5", true, "abc", 300},  // shown by name only in capitals
        {"<+03>", false, "", 0},
        {"<+0330-3:30", false, "", 0},
        {"<ab>1", false, "", 0},
        {"<a/b>1", false, "", 0},
        {"<+03>25", false, "", 0},
        {"<+15>-15", false, "", 0},
        {"<+14>-14", true, "+14", -840},
        {"<", false, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TzZone zone;
        EXPECT_EQ(parseTz(row.value, nullptr, zone), row.found);
        if (row.found) {
            EXPECT_FALSE(zone.zoneFile);
            EXPECT_EQ(zone.name, row.name);
            EXPECT_EQ(zone.zoneMinutes, row.zoneMinutes);
        }
    }
}

/// Sets an environment variable for one test (nullptr: unsets it) and puts
/// the old value back afterwards. It leaves tzset to the code under test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (hadValue_) oldValue_ = old;
        set(value);
    }
    ~ScopedEnv() { set(hadValue_ ? oldValue_.c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const char* value) {
        if (value != nullptr) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    std::string name_;
    bool hadValue_ = false;
    std::string oldValue_;
};

/// What an empty answer to the zone prompt gives with TZ set to value, as the
/// program runs: TZ read before the dialogue, the zone looked up at the prompt.
struct EmptyAnswer {
    bool result;
    int zoneMinutes;
    std::string label;
    std::string err;
};

EmptyAnswer emptyAnswer(const char* value, int year, const char* zoneDirectory = nullptr) {
    RunSettings settings;
    settings.year = year;
    TestConsole t("\n");
    EmptyAnswer answer;
    LibraryClock library;
    ZoneSources sources;
    sources.tzValue = value;
    sources.zoneDirectory = zoneDirectory;
    sources.clock = libraryZoneClock(library);
    answer.result = askTimeZone(t.console, sources, settings);
    answer.zoneMinutes = settings.zone.minutes;
    answer.label = zoneDisplayName(settings.zone);
    answer.err = t.err();
    return answer;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

/// Zone files with fixed rules, written as the zone database writes these
/// zones: standard time is the zone's winter time in each hemisphere,
/// Dublin's winter time is GMT (its summer's IST the standard one), and
/// Apia crossed the date line at the end of 2011.
void addBuiltZones(TestZoneDirectory& zones) {
    const auto single = [](long east, const std::string& name, const std::string& footer) {
        return tzifFile({{east, false, name}}, {{0, 0}}, footer);
    };
    zones.add("Europe/Berlin", rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3"));
    zones.add("CET", rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3"));
    zones.add("Asia/Kolkata", single(19800, "IST", "IST-5:30"));
    zones.add("America/New_York", rulesZoneFile(-18000, "EST", "EDT", "EST5EDT,M3.2.0,M11.1.0"));
    zones.add("EST", single(-18000, "EST", "EST5"));
    zones.add("Australia/Sydney", rulesZoneFile(36000, "AEST", "AEDT", "AEST-10AEDT,M10.1.0,M4.1.0/3"));
    zones.add("Asia/Tehran", single(12600, "+0330", "<+0330>-3:30"));
    zones.add("America/St_Johns", rulesZoneFile(-12600, "NST", "NDT", "NST3:30NDT,M3.2.0,M11.1.0"));
    zones.add("Europe/Dublin", tzifFile({{3600, false, "IST"}, {0, true, "GMT"}}, {{0, 0}}, "IST-1GMT0,M10.5.0,M3.5.0/1"));
    zones.add("Europe/London", rulesZoneFile(0, "GMT", "BST", "GMT0BST,M3.5.0/1,M10.5.0"));
    zones.add("UTC", single(0, "UTC", "UTC0"));
    zones.add("PRC", single(28800, "CST", "CST-8"));
    zones.add("Japan", single(32400, "JST", "JST-9"));
    zones.add("Etc/GMT+5", single(-18000, "-05", "<-05>5"));
    zones.add("Etc/GMT-14", single(50400, "+14", "<+14>-14"));
    zones.add("Pacific/Auckland", rulesZoneFile(43200, "NZST", "NZDT", "NZST-12NZDT,M9.5.0,M4.1.0/3"));
    zones.add("Pacific/Apia", tzifFile({{-39600, false, "-11"}, {46800, false, "+13"}}, {{0, 0}, {1325239200, 1}},
                                       "<+13>-13"));
    zones.add("Pacific/Tongatapu", single(46800, "+13", "<+13>-13"));
    zones.add("Pacific/Kiritimati", single(50400, "+14", "<+14>-14"));
    zones.add("Pacific/Chatham",
              rulesZoneFile(45900, "+1245", "+1345", "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45"));
    zones.add("zone.tab", "# a table, not a zone file\n");
}

TEST(ParseTz, ThreeCharactersAloneAreAZoneFileOrGreenwich) {
    struct Row {
        const char* value;
        const char* zoneDirectory;
        bool found;
        bool zoneFile;
    };
    const Row rows[] = {
        {"JST", nullptr, false, false},  // no such file: not Tokyo's name at Greenwich
        {"PST", nullptr, false, false},
        {"XYZ", nullptr, false, false},
        {"EST", nullptr, true, true},
        {"UTC", nullptr, true, true},
        {"GMT", "/nowhere", true, false},
        {"UTC", "/nowhere", true, false},
        {"EST", "/nowhere", false, false},
        {"gmt", "/nowhere", false, false},
        {"1A2", "/nowhere", false, false},
        {"\x1b\f\a", "/nowhere", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TzZone zone;
        EXPECT_EQ(parseTz(row.value, row.zoneDirectory, zone), row.found);
        if (!row.found) continue;
        EXPECT_EQ(zone.zoneFile, row.zoneFile);
        if (!row.zoneFile) {
            EXPECT_EQ(zone.name, row.value);
            EXPECT_EQ(zone.zoneMinutes, 0);
        }
    }
}

TEST(TzZone, TheEmptyAnswerKeepsTheStandardTimeThatTzNames) {
    TestZoneDirectory zones;
    struct Outcome {
        bool used;  // false: the empty answer is refused and the zone must be typed
        int zoneMinutes;
        const char* label;
    };
    constexpr Outcome REFUSED{false, 0, ""};
    struct Row {
        std::string value;
        Outcome in1995;
        Outcome in2030;  // the Fast begins March 1
    };
    const Row rows[] = {
        {"Europe/Berlin", {true, -60, "CET"}, {true, -60, "CET"}},
        {"Europe/Dublin", {true, 0, "GMT"}, {true, 0, "GMT"}},
        {"Asia/Kolkata", {true, -330, "IST"}, {true, -330, "IST"}},
        {"America/New_York", {true, 300, "EST"}, {true, 300, "EST"}},
        {"Australia/Sydney", {true, -600, "GMT+10"}, {true, -600, "GMT+10"}},  // AEDT in March
        {"Asia/Tehran", {true, -210, "GMT+3:30"}, {true, -210, "GMT+3:30"}},   // "+0330"
        {"America/St_Johns", {true, 210, "NST"}, {true, 210, "NST"}},
        {"UTC", {true, 0, "UTC"}, {true, 0, "UTC"}},
        {"EST", {true, 300, "EST"}, {true, 300, "EST"}},
        {"CET", {true, -60, "CET"}, {true, -60, "CET"}},
        {"PRC", {true, -480, "CST"}, {true, -480, "CST"}},
        {"Japan", {true, -540, "JST"}, {true, -540, "JST"}},
        {"Etc/GMT+5", {true, 300, "GMT-5"}, {true, 300, "GMT-5"}},  // "-05"
        {":Europe/London", {true, 0, "GMT"}, {true, 0, "GMT"}},
        {"Pacific/Auckland", {true, -720, "GMT+12"}, {true, -720, "GMT+12"}},  // NZDT in March
        {"Pacific/Apia", {true, 660, "GMT-11"}, {true, -780, "GMT+13"}},  // +13 since the end of 2011
        {"Pacific/Tongatapu", {true, -780, "GMT+13"}, {true, -780, "GMT+13"}},
        {"Pacific/Kiritimati", {true, -840, "GMT+14"}, {true, -840, "GMT+14"}},
        {"Pacific/Chatham", {true, -765, "GMT+12:45"}, {true, -765, "GMT+12:45"}},  // +13:45 in March
        {"Europe", REFUSED, REFUSED},                      // a directory
        {"zone.tab", REFUSED, REFUSED},                    // a table, not a zone file
        {"Mars/Olympus_Mons", REFUSED, REFUSED},
        {"../../etc/passwd", REFUSED, REFUSED},
        {"../zoneinfo/Europe/Berlin", REFUSED, REFUSED},  // a zone file, but reached through ".."
        {zones.path() + std::string("/Europe/Berlin"), REFUSED, REFUSED},  // absolute, though it is there
        {":" + std::string(zones.path()) + "/Europe/Berlin", REFUSED, REFUSED},
        {"Europe" + repeated("/.", 121) + "/Berlin", {true, -60, "CET"}, {true, -60, "CET"}},  // 255
        {"Europe/" + repeated("/.", 143) + "/Berlin", REFUSED, REFUSED},                      // 300
        // POSIX zones: the standard-time part of the value, whatever the year.
        {"<+0330>-3:30", {true, -210, "GMT+3:30"}, {true, -210, "GMT+3:30"}},
        {"<-03>3", {true, 180, "GMT-3"}, {true, 180, "GMT-3"}},
        {"AEST-10AEDT", {true, -600, "GMT+10"}, {true, -600, "GMT+10"}},
        {"AKST9AKDT", {true, 540, "GMT-9"}, {true, 540, "GMT-9"}},
        {"MST7", {true, 420, "MST"}, {true, 420, "MST"}},
        {"XYZ", REFUSED, REFUSED},  // three letters, and no such zone file
    };
    EXPECT_EQ(rows[26].value.size(), 255u);
    EXPECT_EQ(rows[27].value.size(), 300u);
    ScopedEnv otherZoneDirectory("TZDIR", "/nowhere");  // only the directory handed down counts
    addBuiltZones(zones);
    for (const Row& row : rows) {
        for (const int year : {1995, 2030}) {
            SCOPED_TRACE(row.value + " in " + std::to_string(year));
            const Outcome& expected = year == 1995 ? row.in1995 : row.in2030;
            const EmptyAnswer answer = emptyAnswer(row.value.c_str(), year, zones.path());
            if (expected.used) {
                EXPECT_TRUE(answer.result);
                EXPECT_EQ(answer.zoneMinutes, expected.zoneMinutes);
                EXPECT_EQ(answer.label, expected.label);
                EXPECT_EQ(answer.err, "");
            } else {
                EXPECT_FALSE(answer.result);
                EXPECT_EQ(answer.err,
                          "?KORVEX - Error: Bad value for Time Zone\n"
                          "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
            }
        }
    }
}

// The listing shows a name from TZ only when it is three capitals A to Z,
// GMT and UTC only at Greenwich; anything else shows the offset, east
// positive, so that no other byte of TZ reaches the listing.
TEST(TzZone, TheListingShowsThreeCapitalsFromTzOrTheOffset) {
    TestZoneDirectory zones;
    addBuiltZones(zones);
    struct Row {
        const char* value;
        int zoneMinutes;
        const char* label;
    };
    const Row rows[] = {
        {"GMT+5", 300, "GMT-5"},          {"UTC-3", -180, "GMT+3"},
        {"<UTC>3", 180, "GMT-3"},         {"est5", 300, "GMT-5"},
        {"UTC0", 0, "UTC"},               {"GMT", 0, "GMT"},
        {"EST5EDT", 300, "EST"},          {"XYZ-12:45", -765, "XYZ"},
        {"NZST-12:45", -765, "GMT+12:45"}, {"<+0545>-5:45", -345, "GMT+5:45"},
        {"Asia/Kolkata", -330, "IST"},    {"Asia/Tehran", -210, "GMT+3:30"},
        {"Etc/GMT+5", 300, "GMT-5"},      {"Etc/GMT-14", -840, "GMT+14"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const EmptyAnswer answer = emptyAnswer(row.value, 2027, zones.path());
        EXPECT_TRUE(answer.result);
        EXPECT_EQ(answer.zoneMinutes, row.zoneMinutes);
        EXPECT_EQ(answer.label, row.label);
    }
}

TEST(TzZone, ATypedZoneReplacesAZoneFileAndTheEndOfInputKeepsIt) {
    TestZoneDirectory zones;
    addBuiltZones(zones);
    RunSettings settings;
    settings.year = 1995;
    LibraryClock library;
    ZoneSources sources;
    sources.tzValue = "Asia/Kolkata";
    sources.zoneDirectory = zones.path();
    sources.clock = libraryZoneClock(library);

    RunSettings atEnd = settings;
    TestConsole ended("");
    EXPECT_TRUE(askTimeZone(ended.console, sources, atEnd));
    EXPECT_EQ(atEnd.zone.minutes, -330);
    EXPECT_EQ(zoneDisplayName(atEnd.zone), "IST");
    EXPECT_EQ(clockOf(atEnd.zone), "Asia/Kolkata");  // the kept zone's clock, as TZ names it
    EXPECT_EQ(ended.err(), "");

    TestConsole typed("5\n");
    EXPECT_TRUE(askTimeZone(typed.console, sources, settings));
    EXPECT_EQ(settings.zone.minutes, 300);
    EXPECT_EQ(settings.zone.name, "");
    EXPECT_EQ(zoneDisplayName(settings.zone), "GMT-5");

    // A name already in the answers goes too: a typed zone is shown as its offset.
    RunSettings named = atEnd;
    TestConsole retyped("-1\n");
    EXPECT_TRUE(askTimeZone(retyped.console, ZoneSources{}, named));
    EXPECT_EQ(zoneDisplayName(named.zone), "GMT+1");
    EXPECT_EQ(clockOf(named.zone), "");  // a typed zone is one fixed offset, with no clock
}

/// A zone file's header fields, as RFC 8536 lays them out: the version at
/// byte 4, then six big-endian counts from byte 20.
struct TzifHeader {
    std::uint32_t isut, isstd, leap, time, type, chars;
};

TzifHeader tzifHeader(const std::string& bytes, std::size_t offset) {
    std::uint32_t counts[6] = {};
    for (int i = 0; i < 6; ++i) {
        for (int b = 0; b < 4; ++b) {
            counts[i] = (counts[i] << 8) | static_cast<unsigned char>(bytes[offset + 20 + 4 * i + b]);
        }
    }
    return {counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]};
}

/// Where the first (32-bit) data block ends and the second header starts.
std::size_t firstBlockEnd(const std::string& bytes) {
    const TzifHeader h = tzifHeader(bytes, 0);
    return 44 + h.time * 5 + h.type * 6 + h.chars + h.leap * 8 + h.isstd + h.isut;
}

/// Where the second (64-bit) data block ends and the footer starts.
std::size_t secondBlockEnd(const std::string& bytes) {
    const std::size_t second = firstBlockEnd(bytes);
    const TzifHeader h = tzifHeader(bytes, second);
    return second + 44 + h.time * 9 + h.type * 6 + h.chars + h.leap * 12 + h.isstd + h.isut;
}

void putCount(std::string& bytes, std::size_t offset, int index, std::uint32_t value) {
    for (int b = 0; b < 4; ++b) {
        bytes[offset + 20 + 4 * index + b] = static_cast<char>((value >> (24 - 8 * b)) & 0xFF);
    }
}

/// A version 1 zone file made by hand: a header with the given counts of
/// transitions, types and abbreviation characters (no leap seconds, no
/// indicators), then body.
std::string handMadeZoneFile(std::uint32_t times, std::uint32_t types, std::uint32_t chars, const std::string& body) {
    std::string bytes = "TZif" + std::string(40, '\0');
    putCount(bytes, 0, 3, times);
    putCount(bytes, 0, 4, types);
    putCount(bytes, 0, 5, chars);
    return bytes + body;
}

/// One type of a hand-made file: an hour east of Greenwich, standard time,
/// abbreviation at index 0.
const std::string ONE_HOUR_EAST_TYPE("\x00\x00\x0E\x10\x00\x00", 6);

/// A zone directory of its own, for TZDIR, with whole and damaged zone files.
class ZoneDirectory : public ::testing::Test {
public:
    void SetUp() override {
        char pattern[] = "/tmp/korvex-tzdir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path_ = pattern;
        kolkata_ = tzifFile({{19800, false, "IST"}}, {{0, 0}}, "IST-5:30");  // fixed rules, built here
        ASSERT_GT(kolkata_.size(), 100u);
        ASSERT_NE(kolkata_[4], '\0');  // a version 2 or later file, with a second block
        const std::size_t second = firstBlockEnd(kolkata_);
        ASSERT_LT(second + 44, kolkata_.size());
        ASSERT_EQ(kolkata_.compare(second, 4, "TZif"), 0);

        add("Good", kolkata_);
        add("NoMagic", "# a zone table, not a zone file\n");
        add("Short", "TZ");
        add("FourBytes", "TZif");
        add("HeaderOnly", kolkata_.substr(0, 44));
        std::string huge = kolkata_;
        putCount(huge, 0, 3, 0xFFFFFFFFu);  // transitions
        add("HugeCounts", huge);
        std::string noTypes = kolkata_;
        putCount(noTypes, 0, 4, 0);
        add("NoTypes", noTypes);
        std::string noCharacters = kolkata_;
        putCount(noCharacters, second, 5, 0);  // in the second header only
        add("NoCharacters", noCharacters);
        add("CutInSecondBlock", kolkata_.substr(0, second + 44 + 10));
        add("CutInSecondHeader", kolkata_.substr(0, second + 20));
        const TzifHeader first = tzifHeader(kolkata_, 0);
        ASSERT_GT(first.time, 0u);
        std::string badTransition = kolkata_;
        badTransition[44 + first.time * 4] = static_cast<char>(first.type);  // one past the last type
        add("BadTransition", badTransition);
        std::string badAbbreviation = kolkata_;
        badAbbreviation[44 + first.time * 5 + 5] = static_cast<char>(first.chars);
        add("BadAbbreviation", badAbbreviation);
        std::string versionOne = kolkata_.substr(0, second);  // the first block alone is a whole file
        versionOne[4] = '\0';
        add("VersionOne", versionOne);
        add("HandMade", handMadeZoneFile(0, 1, 4, ONE_HOUR_EAST_TYPE + std::string("XYZ\0", 4)));
        add("ZeroCounts", handMadeZoneFile(0, 0, 0, ""));
        add("CutInCharacters", handMadeZoneFile(0, 1, 4, ONE_HOUR_EAST_TYPE + "XY"));
        std::string standardFlags = handMadeZoneFile(0, 1, 4, ONE_HOUR_EAST_TYPE + std::string("XYZ\0\0\0", 6));
        putCount(standardFlags, 0, 1, 2);  // two standard-time flags for one type
        add("IndicatorsNotOnePerType", standardFlags);
        std::string daylightFlag = ONE_HOUR_EAST_TYPE;
        daylightFlag[4] = 2;
        add("DaylightFlagTwo", handMadeZoneFile(0, 1, 4, daylightFlag + std::string("XYZ\0", 4)));
        // The C library reads a file without its footer, or a clock 596,523
        // hours east, as it stands: Greenwich, or a note of that many hours.
        add("NoFooter", kolkata_.substr(0, secondBlockEnd(kolkata_)));
        add("FooterCut", kolkata_.substr(0, secondBlockEnd(kolkata_) + 3));
        add("OffsetFarEast", handMadeZoneFile(0, 1, 4, std::string("\x7F\xFF\xFF\xFF\x00\x00XYZ\0", 10)));
        add("OffsetAtTheEastEdge", handMadeZoneFile(0, 1, 4, std::string("\x00\x01\x6D\x9F\x00\x00XYZ\0", 10)));
        add("OffsetPastTheWestEdge", handMadeZoneFile(0, 1, 4, std::string("\xFF\xFE\xA0\x70\x00\x00XYZ\0", 10)));
        add("EST", "TZif");  // a damaged EST
        ASSERT_EQ(mkfifo((path_ + "/Fifo").c_str(), 0600), 0);
        names_.push_back("Fifo");
        ASSERT_EQ(mkdir((path_ + "/Area").c_str(), 0700), 0);
        const std::string berlin = rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3");
        add("Area/Place", berlin);
        add("Area/Damaged", berlin.substr(0, berlin.size() - 20));
    }
    void TearDown() override {
        for (const std::string& name : names_) std::remove((path_ + "/" + name).c_str());
        rmdir((path_ + "/Area").c_str());
        rmdir(path_.c_str());
    }
    void add(const std::string& name, const std::string& bytes) {
        names_.push_back(name);
        std::FILE* f = std::fopen((path_ + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    bool found(const char* name) const {
        std::string bytes;
        return findZoneFile(name, path_.c_str(), bytes);
    }
    /// TZ's zone with zone files here, read through the C library's clock.
    bool tzZone(const char* value, Zone& zone) const {
        LibraryClock library;
        return zoneOfTz(value, path_.c_str(), 2027, libraryZoneClock(library), zone);
    }
    std::string path_;
    std::string kolkata_;
    std::vector<std::string> names_;
};

TEST_F(ZoneDirectory, OnlyWholeZoneFilesInTheGivenDirectoryAreUsed) {
    struct Row {
        const char* name;
        bool used;
    };
    const Row rows[] = {
        {"Good", true},          {":Good", true},             {"Area/Place", true},
        {"VersionOne", true},    {"Europe/Berlin", false},    {"NoMagic", false},
        {"Short", false},        {"FourBytes", false},        {"HeaderOnly", false},
        {"HugeCounts", false},   {"NoTypes", false},          {"NoCharacters", false},
        {"CutInSecondBlock", false}, {"CutInSecondHeader", false}, {"BadTransition", false},
        {"BadAbbreviation", false},  {"Area/Damaged", false}, {"Fifo", false},  // refused without waiting
        {"Area", false},         {"Area/../Good", false},     {"", false},
        {":", false},            {"HandMade", true},          {"ZeroCounts", false},
        {"CutInCharacters", false}, {"IndicatorsNotOnePerType", false}, {"DaylightFlagTwo", false},
        {"NoFooter", false},     {"FooterCut", false},        {"OffsetFarEast", false},
        {"OffsetAtTheEastEdge", true}, {"OffsetPastTheWestEdge", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(found(row.name), row.used);
    }

    // The C library reads the file that was checked.
    const EmptyAnswer good = emptyAnswer("Good", 1995, path_.c_str());
    EXPECT_TRUE(good.result);
    EXPECT_EQ(good.zoneMinutes, -330);
    EXPECT_EQ(good.label, "IST");
    const EmptyAnswer versionOne = emptyAnswer("VersionOne", 1995, path_.c_str());
    EXPECT_EQ(versionOne.zoneMinutes, -330);
    const EmptyAnswer handMade = emptyAnswer("HandMade", 2030, path_.c_str());
    EXPECT_EQ(handMade.zoneMinutes, -60);
    EXPECT_EQ(handMade.label, "XYZ");
    const EmptyAnswer place = emptyAnswer("Area/Place", 2030, path_.c_str());
    EXPECT_EQ(place.zoneMinutes, -60);
    EXPECT_EQ(place.label, "CET");
}

TEST_F(ZoneDirectory, TheFooterIsEmptyOrAWholePosixZone) {
    // The C library reads every year after the last transition from the
    // footer, and Greenwich from one it cannot read.
    const std::size_t footer = secondBlockEnd(kolkata_) + 1;
    ASSERT_EQ(kolkata_.substr(footer), "IST-5:30\n");
    struct Row {
        std::string text;
        bool used;
    };
    const Row rows[] = {
        {"IST-5:30", true},
        {"", true},
        {"UTC0", true},
        {"<+13>-13", true},
        {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true},
        {"IST-2IDT,M3.4.4/26,M10.5.0", true},
        {"EST5EDT", false},  // a daylight name without rules: the C library would read posixrules
        {"EST5EDT4", false},  // and with its offset
        {"XYZ3:30ABC2,J60/2,300", true},
        {"CET?1CEST,M3.5.0,M10.5.0/3", false},
        {"IST-5:3?", false},
        {std::string("\x01\xff\x80\x10", 4), false},
        {std::string("IST\0-5:30", 9), false},
        {"!!!", false},
        {"XYZ", false},
        {"\x1b[2J", false},
        {"IST-25", false},
        {"CET-1CEST-26,M3.5.0,M10.5.0/3", false},  // a daylight offset is a day at most, as the standard one
        {"CET-1CEST-24,M3.5.0,M10.5.0/3", true},
        {"IST-5:60", false},
        {"IS-5", false},
        {"CET-1CEST,M3.5.0", false},
        {"CET-1CEST,M3.5.0,M10.5.0,M1.1.0", false},
        {"CET-1CEST,M13.5.0,M10.5.0", false},
        {"CET-1CEST,M3.6.0,M10.5.0", false},
        {"CET-1CEST,M3.5.7,M10.5.0", false},
        {"CET-1CEST,J0,M10.5.0", false},
        {"CET-1CEST,M3.5.0/168,M10.5.0", false},
        {"CET-1CEST,", false},
        {"IST-5:30 ", false},
        {"IST-5:30\r", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        add("Footer", kolkata_.substr(0, footer) + row.text + "\n");
        EXPECT_EQ(found("Footer"), row.used);
    }
    // An abbreviation must end within its block.
    add("NoNul", handMadeZoneFile(0, 1, 4, ONE_HOUR_EAST_TYPE + "XYZW"));
    EXPECT_FALSE(found("NoNul"));
    std::string lastByte = ONE_HOUR_EAST_TYPE;
    lastByte[5] = 3;  // "XYZ\0": the NUL alone, an empty abbreviation
    add("EmptyAbbreviation", handMadeZoneFile(0, 1, 4, lastByte + std::string("XYZ\0", 4)));
    EXPECT_TRUE(found("EmptyAbbreviation"));
}

TEST_F(ZoneDirectory, AZoneFileNamedLikeAPosixZoneIsTheZoneFile) {
    ASSERT_EQ(mkdir((path_ + "/X").c_str(), 0700), 0);
    add("X/B2_empty", tzifFile({{32400, false, "JST"}}, {{0, 0}}, "JST-9"));
    Zone tokyo;
    EXPECT_TRUE(tzZone("X/B2_empty", tokyo));
    EXPECT_EQ(tokyo.clock, ClockSource::ZoneFile);
    const EmptyAnswer answer = emptyAnswer("X/B2_empty", 2027, path_.c_str());
    EXPECT_EQ(answer.zoneMinutes, -540);
    EXPECT_EQ(answer.label, "JST");
    std::remove((path_ + "/X/B2_empty").c_str());
    names_.pop_back();
    rmdir((path_ + "/X").c_str());
    EXPECT_FALSE(tzZone("X/B2_empty", tokyo));  // and never X/B at 2 hours west
}

TEST_F(ZoneDirectory, ADamagedFileIsReadAsIfItDidNotExist) {
    Zone zone;
    EXPECT_FALSE(tzZone("Area/Damaged", zone));
    // EST without a whole file of its name is no zone: not EST at Greenwich.
    EXPECT_FALSE(tzZone("EST", zone));
    LibraryClock library;
    ASSERT_TRUE(zoneOfTz("EST", nullptr, 2027, libraryZoneClock(library), zone));
    EXPECT_EQ(zone.clock, ClockSource::ZoneFile);

    // Damaged as the prompt reads it: the zone must be typed.
    TestConsole t("\n");
    RunSettings settings;
    settings.year = 1995;
    ZoneSources sources;
    sources.tzValue = "Area/Damaged";
    sources.zoneDirectory = path_.c_str();
    sources.clock = libraryZoneClock(library);
    EXPECT_FALSE(askTimeZone(t.console, sources, settings));
    EXPECT_NE(t.out().find("The zone in TZ cannot be used"), std::string::npos);
    EXPECT_NE(t.err().find("Bad value for Time Zone"), std::string::npos);
}

// The C library is given the bytes that were checked, never the file: one
// replaced after the check, even by one it would read as Greenwich, leaves
// the zone what the check read.
TEST_F(ZoneDirectory, AFileReplacedAfterTheCheckIsNeverRead) {
    struct Swapping {
        ZoneDirectory* directory;
        ZoneClock clock;
        bool swapped = false;
    };
    LibraryClock library;
    Swapping swapping{this, libraryZoneClock(library)};
    const auto readAfterSwap = [](void* context, const Zone& zone, long long utcSeconds, ClockReading& reading) {
        Swapping& s = *static_cast<Swapping*>(context);
        if (!s.swapped) s.directory->add("Good", s.directory->kolkata_.substr(0, 44));
        s.swapped = true;
        return s.clock.read(s.clock.context, zone, utcSeconds, reading);
    };
    Zone zone;
    ASSERT_TRUE(zoneOfTz("Good", path_.c_str(), 2027, ZoneClock{readAfterSwap, &swapping}, zone));
    EXPECT_TRUE(swapping.swapped);
    EXPECT_EQ(zone.minutes, -330);
    EXPECT_EQ(zone.name, "IST");

    // Once read, the bytes are the clock's: a later swap changes nothing.
    add("Good", rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3"));
    ClockReading reading;
    ASSERT_TRUE(swapping.clock.read(swapping.clock.context, zone, 1800000000, reading));
    EXPECT_EQ(reading.offsetSeconds, 19800);
    EXPECT_EQ(reading.abbreviation, "IST");
}

TEST(FindZoneFile, EveryFileOfTheInstalledDatabaseIsUsable) {
    static std::vector<std::string> files;
    files.clear();
    const auto collect = [](const char* path, const struct stat* status, int kind, struct FTW*) {
        if (kind != FTW_F || !S_ISREG(status->st_mode)) return 0;
        std::FILE* in = std::fopen(path, "rb");
        char magic[4] = {};
        const bool zoneFile = in != nullptr && std::fread(magic, 1, 4, in) == 4 && std::memcmp(magic, "TZif", 4) == 0;
        if (in != nullptr) std::fclose(in);
        if (zoneFile) files.emplace_back(path + std::strlen("/usr/share/zoneinfo/"));
        return 0;
    };
    ASSERT_EQ(nftw("/usr/share/zoneinfo", collect, 16, FTW_PHYS), 0);
    EXPECT_GT(files.size(), 500u);
    for (const std::string& name : files) {
        std::string bytes;
        EXPECT_TRUE(findZoneFile(name.c_str(), nullptr, bytes)) << name;
    }
}

TEST_F(ZoneDirectory, AnEmptyDirectoryMeansTheSystemsZoneFiles) {
    std::string bytes;
    EXPECT_TRUE(findZoneFile("Europe/Berlin", "", bytes));
    EXPECT_EQ(bytes, fileBytes("/usr/share/zoneinfo/Europe/Berlin"));
    EXPECT_TRUE(findZoneFile("Europe/Berlin", nullptr, bytes));
    EXPECT_FALSE(findZoneFile("Good", "", bytes));
}

TEST(FindZoneFile, AnAbsoluteNameIsRefusedEvenWhereItWouldBeFound) {
    // The C library opens an absolute name as it is, not under the directory.
    std::string bytes;
    EXPECT_TRUE(findZoneFile("usr/share/zoneinfo/Europe/Berlin", "/", bytes));
    EXPECT_FALSE(findZoneFile("/usr/share/zoneinfo/Europe/Berlin", "/", bytes));
    EXPECT_FALSE(findZoneFile(":/usr/share/zoneinfo/Europe/Berlin", "/", bytes));
}

/// A made-up clock for standardTime: one reading at the Fast's first noon,
/// another at every other instant, and a record of what was read.
struct FakeClock {
    long long firstSeconds = 0;  // the instant of the first reading
    ClockReading first;
    ClockReading other;
    bool readable = true;              // false: no instant can be read
    std::vector<std::string> zones;    // the zone text of every read
    std::vector<long long> instants;   // and its instant
};

bool readFakeClock(void* context, const Zone& zone, long long utcSeconds, ClockReading& reading) {
    FakeClock& fake = *static_cast<FakeClock*>(context);
    fake.zones.push_back(clockOf(zone));
    fake.instants.push_back(utcSeconds);
    if (!fake.readable) return false;
    reading = utcSeconds == fake.firstSeconds ? fake.first : fake.other;
    return true;
}

TEST(StandardTime, TheReadingFartherWestWithinTheZoneLimits) {
    // 2030's Fast begins March 1: 12:00 UTC that day, and 182 days on, August 30.
    constexpr long long MARCH_1_NOON = 1898596800;
    constexpr long long AUGUST_30_NOON = 1914321600;
    struct Row {
        ClockReading first;
        ClockReading other;
        bool used;
        int zoneMinutes;
        const char* name;
        const char* why;
    };
    Zone berlin;
    berlin.clock = ClockSource::ZoneFile;
    berlin.fileName = "Test/Berlin";
    berlin.fileBytes = rulesZoneFile(3600, "CET", "CEST", "CET-1CEST,M3.5.0,M10.5.0/3");
    const Row rows[] = {
        {{3600, "CET"}, {7200, "CEST"}, true, -60, "CET", "north: daylight time in the second"},
        {{39600, "AEDT"}, {36000, "AEST"}, true, -600, "AEST", "south: daylight time in the first"},
        {{-18000, "EST"}, {-18000, "XYZ"}, true, 300, "EST", "the same offset: the first's name"},
        {{50400, "ABC"}, {50400, "ABC"}, true, -840, "ABC", "14 hours east"},
        {{50401, "ABC"}, {50401, "ABC"}, false, 0, "", "a second beyond"},
        {{-43200, "ABC"}, {-43200, "ABC"}, true, 720, "ABC", "12 hours west"},
        {{-43201, "ABC"}, {-43201, "ABC"}, false, 0, "", "a second beyond"},
        {{3659, "ABC"}, {3659, "ABC"}, true, -60, "ABC", "seconds truncate toward zero, east"},
        {{-3659, "ABC"}, {-3659, "ABC"}, true, 60, "ABC", "and west"},
        {{50401, "ABC"}, {50400, "XYZ"}, true, -840, "XYZ", "only the standard time must be within"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        FakeClock fake;
        fake.firstSeconds = MARCH_1_NOON;
        fake.first = row.first;
        fake.other = row.other;
        Zone zone = berlin;
        zone.minutes = 12345;
        EXPECT_EQ(standardTime(zone, 2030, ZoneClock{readFakeClock, &fake}), row.used);
        EXPECT_EQ(fake.instants, (std::vector<long long>{MARCH_1_NOON, AUGUST_30_NOON}));
        EXPECT_EQ(fake.zones, (std::vector<std::string>(2, "Test/Berlin")));
        if (row.used) {
            EXPECT_EQ(zone.minutes, row.zoneMinutes);
            EXPECT_EQ(zone.name, row.name);
        } else {
            EXPECT_EQ(zone.minutes, 12345);  // untouched
        }
    }

    // A clock that cannot be read, or none, gives no standard time, and TZ
    // then no zone to keep; nor does a name that is no zone file.
    FakeClock unreadable;
    unreadable.readable = false;
    Zone zone = berlin;
    EXPECT_FALSE(standardTime(zone, 2030, ZoneClock{readFakeClock, &unreadable}));
    EXPECT_FALSE(standardTime(zone, 2030, ZoneClock{}));
    FakeClock fake;
    EXPECT_FALSE(zoneOfFile("Mars/Olympus_Mons", nullptr, 2030, ZoneClock{readFakeClock, &fake}, zone));
    EXPECT_TRUE(fake.zones.empty());
    TestZoneDirectory directory;
    directory.add("Test/Berlin", berlin.fileBytes);
    EXPECT_FALSE(zoneOfTz("Test/Berlin", directory.path(), 2030, ZoneClock{readFakeClock, &unreadable}, zone));
    EXPECT_TRUE(zoneOfTz("MST7", nullptr, 2030, ZoneClock{readFakeClock, &unreadable}, zone));  // no file, no clock needed
    EXPECT_EQ(zone.minutes, 420);
}

TEST(ZoneOfTz, APosixZoneIsItsOwnStandardTimeAndANameThatIsNoZoneIsNone) {
    Zone mst;
    ASSERT_TRUE(zoneOfTz("MST7", nullptr, 2027, ZoneClock{}, mst));
    EXPECT_EQ(mst.clock, ClockSource::None);
    EXPECT_FALSE(mst.yearlyStandard);
    EXPECT_EQ(mst.name, "MST");
    EXPECT_EQ(mst.minutes, 420);
    Zone zone;
    EXPECT_FALSE(zoneOfTz("Europe", nullptr, 2027, ZoneClock{readEastern, nullptr}, zone));  // a directory
}

}  // namespace

}  // namespace korvex

namespace korvex {
namespace {

/// A made-up clock that reads every instant as offsetEast seconds east.
bool readFixedClock(void* context, const Zone&, long long, ClockReading& reading) {
    reading.offsetSeconds = *static_cast<const long*>(context);
    return true;
}

TEST(ClockOffsetsBetween, TheOffsetInForceAndEachTransitionBeforeTheEnd) {
    constexpr long long DAY = 86400;
    constexpr long long START = 1000 * DAY;  // the window: days 1000 to 1019
    constexpr long long END = START + 19 * DAY;
    const std::vector<TzifType> types = {{-18000, false, "EST"}, {-14400, true, "EDT"}, {3600, false, "CET"}};
    long footerOffset = -10800;  // what the made-up clock reads past the last transition
    const ZoneClock footerClock{&readFixedClock, &footerOffset};
    struct Row {
        std::vector<TzifTransition> transitions;
        std::string footer;
        std::vector<long> offsets;
        const char* why;
    };
    const Row rows[] = {
        {{{0, 0}, {START + 5 * DAY, 1}, {END + DAY, 0}}, "", {-18000, -14400}, "a change within the days"},
        {{{0, 0}, {START - DAY, 1}, {END + DAY, 0}}, "", {-14400}, "the change before the first day"},
        {{{0, 0}, {START, 1}, {END + DAY, 0}}, "", {-14400}, "a change at the first instant is in force there"},
        {{{0, 0}, {END, 1}, {END + DAY, 0}}, "", {-18000}, "24:00 of the last day is past the days"},
        {{{START + DAY, 2}, {START + 2 * DAY, 1}, {END + DAY, 0}}, "", {-18000, 3600, -14400},
         "type 0 before the first transition, then each once"},
        {{{0, 0}}, "XXX3", {-10800}, "past the last transition the footer's rules, read from the clock"},
        {{{0, 0}, {START + DAY, 1}}, "XXX3", {-18000, -14400, -10800}, "the transitions, then the footer's"},
        {{{0, 0}}, "", {-18000}, "no footer: the last transition's type for ever"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Zone zone;
        zone.clock = ClockSource::ZoneFile;
        zone.fileBytes = tzifFile(types, row.transitions, row.footer);
        ASSERT_TRUE(isWholeZoneFile(zone.fileBytes));
        std::vector<long> offsets;
        ASSERT_TRUE(clockOffsetsBetween(zone, START, END, footerClock, offsets));
        EXPECT_EQ(offsets, row.offsets);
    }

    // A zone without a zone file shows none; a footer's clock that cannot be read is a failure.
    Zone rules;
    rules.clock = ClockSource::PosixRules;
    rules.rules = "EST5EDT,M3.2.0,M11.1.0";
    std::vector<long> offsets{1};
    EXPECT_TRUE(clockOffsetsBetween(rules, START, END, footerClock, offsets));
    EXPECT_TRUE(offsets.empty());
    Zone footer;
    footer.clock = ClockSource::ZoneFile;
    footer.fileBytes = tzifFile(types, {{0, 0}}, "XXX3");
    EXPECT_FALSE(clockOffsetsBetween(footer, START, END, ZoneClock{}, offsets));
}

TEST(InstalledZoneName, EachPartInAnyCaseAsItIsInstalled) {
    TestZoneDirectory zones;
    const std::string bytes = rulesZoneFile(-18000, "EST", "EDT", "EST5EDT,M3.2.0,M11.1.0");
    zones.add("America/New_York", bytes);
    zones.add("America/Indiana/Indianapolis", bytes);
    zones.add("Etc/GMT+5", bytes);
    struct Row {
        const char* typed;
        const char* installed;  // "": none
    };
    const Row rows[] = {
        {"America/New_York", "America/New_York"},
        {"america/new_york", "America/New_York"},
        {"AMERICA/INDIANA/indianapolis", "America/Indiana/Indianapolis"},
        {"etc/gmt+5", "Etc/GMT+5"},
        {"america/new_yorks", ""},
        {"america//new_york", ""},
        {"america/", ""},
        {"/america/new_york", ""},
        {"america/../America/new_york", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        std::string installed = "untouched";
        EXPECT_EQ(installedZoneName(row.typed, zones.path(), installed), row.installed[0] != '\0');
        EXPECT_EQ(installed, row.installed[0] != '\0' ? row.installed : "untouched");
    }
}

}  // namespace
}  // namespace korvex
