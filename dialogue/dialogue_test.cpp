#include "dialogue/dialogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/test_records.h"
#include "dialogue/coordinate.h"
#include "dialogue/test_console.h"
#include "listing/listing.h"

namespace {

TEST(ParseYear, GregorianAndBahaiYearsAndTheirLimits) {
    struct Row {
        const char* reply;
        YearCheck expected;
        int year;  // when accepted
    };
    const Row rows[] = {
        {"1995", YearCheck::Accepted, 1995},
        {"151", YearCheck::Accepted, 1995},
        {"136", YearCheck::Accepted, 1980},
        {"236", YearCheck::Accepted, 2080},
        {"1980", YearCheck::Accepted, 1980},
        {"2080", YearCheck::Accepted, 2080},
        {"1995abc", YearCheck::Accepted, 1995},
        {"  +1995", YearCheck::Accepted, 1995},
        {"135", YearCheck::TooEarly, 0},
        {"237", YearCheck::TooEarly, 0},
        {"1979", YearCheck::TooEarly, 0},
        {"-151", YearCheck::TooEarly, 0},
        {"-99999999999999999999", YearCheck::TooEarly, 0},
        {"2081", YearCheck::TooLate, 0},
        {"99999999999", YearCheck::TooLate, 0},
        {"99999999999999999999999", YearCheck::TooLate, 0},
        {"nineteen", YearCheck::NotANumber, 0},
        {"", YearCheck::NotANumber, 0},
        {"   ", YearCheck::NotANumber, 0},
        {"-", YearCheck::NotANumber, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        int year = -7;
        EXPECT_EQ(parseYear(row.reply, year), row.expected);
        EXPECT_EQ(year, row.expected == YearCheck::Accepted ? row.year : -7);
    }
}

TEST(ParseZone, HoursWestWithFractions) {
    struct Row {
        const char* reply;
        ZoneCheck expected;
        int zoneMinutes;  // when accepted
    };
    const Row rows[] = {
        {"7", ZoneCheck::Accepted, 420},
        {"-5.5", ZoneCheck::Accepted, -330},
        {"5.99", ZoneCheck::Accepted, 359},
        {"-5.99", ZoneCheck::Accepted, -359},
        {"6.999", ZoneCheck::Accepted, 419},  // truncated: rounding would give 420
        {"-6.999", ZoneCheck::Accepted, -419},
        {"12", ZoneCheck::Accepted, 720},
        {"-12", ZoneCheck::Accepted, -720},
        {"-13", ZoneCheck::Accepted, -780},  // Tonga and Samoa
        {"-14", ZoneCheck::Accepted, -840},  // Kiribati's Line Islands
        {"-12.75", ZoneCheck::Accepted, -765},  // the Chatham Islands
        {"0", ZoneCheck::Accepted, 0},
        {" 8 PST", ZoneCheck::Accepted, 480},
        {"12.5", ZoneCheck::OutOfRange, 0},
        {"-14.5", ZoneCheck::OutOfRange, 0},
        {"-15", ZoneCheck::OutOfRange, 0},
        {"1e999", ZoneCheck::OutOfRange, 0},
        {"nan", ZoneCheck::OutOfRange, 0},
        {"EST", ZoneCheck::NotANumber, 0},
        {" ", ZoneCheck::NotANumber, 0},
        {"", ZoneCheck::NotANumber, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        int zoneMinutes = -7;
        EXPECT_EQ(parseZone(row.reply, zoneMinutes), row.expected);
        EXPECT_EQ(zoneMinutes, row.expected == ZoneCheck::Accepted ? row.zoneMinutes : -7);
    }
}

struct ZoneRow {
    const char* reply;
    ZoneCheck expected;
    int zoneMinutes;  // when accepted
};

void expectZones(const std::vector<ZoneRow>& rows) {
    for (const ZoneRow& row : rows) {
        SCOPED_TRACE(row.reply);
        int zoneMinutes = -7;
        EXPECT_EQ(parseZone(row.reply, zoneMinutes), row.expected);
        EXPECT_EQ(zoneMinutes, row.expected == ZoneCheck::Accepted ? row.zoneMinutes : -7);
    }
}

TEST(ParseZone, HoursAndMinutesAsTzWritesThem) {
    expectZones({
        {"-5:30", ZoneCheck::Accepted, -330},  // the sign is the whole value's, not the hours' alone
        {"5:45", ZoneCheck::Accepted, 345},
        {"+5:30", ZoneCheck::Accepted, 330},
        {" \t-5:30 IST", ZoneCheck::Accepted, -330},
        {"5:3", ZoneCheck::Accepted, 303},
        {"5:30:", ZoneCheck::Accepted, 330},
        {"5:30:59", ZoneCheck::Accepted, 330},  // 19859 s, truncated to whole minutes
        {"-0:59:59", ZoneCheck::Accepted, -59},
        {"-0:00:59", ZoneCheck::Accepted, 0},
        {"12:00", ZoneCheck::Accepted, 720},
        {"-12:00:00", ZoneCheck::Accepted, -720},
        {"0:00", ZoneCheck::Accepted, 0},
        {"12:00:01", ZoneCheck::OutOfRange, 0},
        {"-14:00", ZoneCheck::Accepted, -840},
        {"-14:00:01", ZoneCheck::OutOfRange, 0},
        {"99999999999:30", ZoneCheck::OutOfRange, 0},
        {"5:60", ZoneCheck::NotANumber, 0},
        {"13:75", ZoneCheck::NotANumber, 0},  // a bad value before any range check
        {"5:30:60", ZoneCheck::NotANumber, 0},
        {"5:99999999999", ZoneCheck::NotANumber, 0},
        {"5:", ZoneCheck::Accepted, 300},  // no digit after the colon: just the number
        {"5.5:30", ZoneCheck::Accepted, 330},
        {"- 5:30", ZoneCheck::NotANumber, 0},
    });
}

TEST(ParseZone, DecimalCommaReadsAsAPoint) {
    expectZones({
        {"-5,75", ZoneCheck::Accepted, -345},
        {"5,5", ZoneCheck::Accepted, 330},
        {" +5,5 hours", ZoneCheck::Accepted, 330},
        {"4,1", ZoneCheck::Accepted, 245},  // 60 x 4.1 is just below 246 in binary, as for "4.1"
        {"4.1", ZoneCheck::Accepted, 245},
        {"5,5,5", ZoneCheck::Accepted, 330},
        {"12,0", ZoneCheck::Accepted, 720},
        {"12,5", ZoneCheck::OutOfRange, 0},
        {"5,", ZoneCheck::Accepted, 300},  // no digit after the comma: just the number
        {"5 ,5", ZoneCheck::Accepted, 300},
        {",5", ZoneCheck::NotANumber, 0},
    });
}

TEST(ParseZone, UtcAndGmtWithHoursEastAsTheWorldWritesThem) {
    expectZones({
        {"UTC", ZoneCheck::Accepted, 0},
        {" gmt  ", ZoneCheck::Accepted, 0},
        {"UTC+2", ZoneCheck::Accepted, -120},
        {"GMT-5", ZoneCheck::Accepted, 300},
        {"GMT-5:30", ZoneCheck::Accepted, 330},
        {"utc + 3:30", ZoneCheck::Accepted, -210},
        {"Gmt- 3,5", ZoneCheck::Accepted, 210},
        {"UTC+.5", ZoneCheck::Accepted, -30},
        {"UTC+5abc", ZoneCheck::Accepted, -300},  // text after the hours is ignored, as after a number
        {"UTC+14", ZoneCheck::Accepted, -840},
        {"UTC-12", ZoneCheck::Accepted, 720},
        {"UTC+12:45", ZoneCheck::Accepted, -765},
        {"UTC+15", ZoneCheck::OutOfRange, 0},
        {"UTC-12.5", ZoneCheck::OutOfRange, 0},
        {"UTC+14:00:01", ZoneCheck::OutOfRange, 0},
        {"UTC+5:60", ZoneCheck::NotANumber, 0},
        {"UTC+", ZoneCheck::NotANumber, 0},
        {"UTC5", ZoneCheck::NotANumber, 0},
        {"UTC x", ZoneCheck::NotANumber, 0},
        {"UTC 5", ZoneCheck::NotANumber, 0},
        {"GMT++2", ZoneCheck::NotANumber, 0},
        {"GMT+-2", ZoneCheck::NotANumber, 0},
        {"UTC+x", ZoneCheck::NotANumber, 0},
        {"UTCX", ZoneCheck::NotANumber, 0},
        {"UT+2", ZoneCheck::NotANumber, 0},
        {"utc+2 hours", ZoneCheck::Accepted, -120},
    });
}

TEST(ParseTz, NameAndOffsetOrNoZone) {
    struct Row {
        const char* value;
        bool found;
        const char* name;  // the listing's name; empty: a GMT offset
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
        {"ABC24", true, "ABC", 1440},
        {"XYZ", true, "XYZ", 0},  // names no zone file
        {"", true, "PST", 480},
        {"ABC25", false, "", 0},
        {"ABC24:00:01", false, "", 0},
        {"ABC99999999999999999999", false, "", 0},
        {"ABC5:75", false, "", 0},     // no clock has 75 minutes: unusable, as a typed 5:75 is refused
        {"ABC5:30:60", false, "", 0},
        {"ABC5:59:59", true, "ABC", 359},
        {"UT", false, "", 0},
        {"U", false, "", 0},
        {"UTC+", false, "", 0},
        {"UTC-", false, "", 0},
        // Longer names: the listing shows the offset.
        {"AEST-10AEDT", true, "", -600},
        {"AEST-10", true, "", -600},
        {"AKST9AKDT", true, "", 540},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", true, "", -720},
        {"ACST-9:30ACDT", true, "", -570},
        {"AEST24:00:01", false, "", 0},
        {"AEST", false, "", 0},  // a name without an offset: no such zone file either
        {"AEST+", false, "", 0},
        // Quoted names.
        {"<+0330>-3:30", true, "", -210},
        {"<-03>3", true, "", 180},
        {"<+05>-5<+06>,M3.5.0,M10.5.0", true, "", -300},
        {"<ABC>5", true, "ABC", 300},
        {"<abc>5", true, "", 300},  // shown by name only in capitals
        {"<+03>", false, "", 0},
        {"<+0330-3:30", false, "", 0},
        {"<ab>1", false, "", 0},
        {"<a/b>1", false, "", 0},
        {"<+03>25", false, "", 0},
        {"<", false, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TzZone zone;
        EXPECT_EQ(parseTz(row.value, nullptr, zone), row.found);
        if (row.found) {
            EXPECT_FALSE(zone.zoneFile);
            EXPECT_STREQ(zone.name, row.name);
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
    TzDefault fromTz = zoneFromTz(value, zoneDirectory);
    RunSettings settings;
    settings.year = year;
    TestConsole t("\n");
    EmptyAnswer answer;
    answer.result = askTimeZone(t.console, fromTz, settings);
    answer.zoneMinutes = settings.zoneMinutes;
    answer.label = zoneText(settings);
    answer.err = t.err();
    return answer;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Offsets and abbreviations are the published ones of the zone database
// (Debian's tzdata); standard time is the zone's winter time in each
// hemisphere, and Dublin's winter time is GMT.
TEST(TzZone, TheEmptyAnswerKeepsTheStandardTimeThatTzNames) {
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
        {"Asia/Kolkata", {true, -330, "IST"}, {true, -330, "IST"}},
        {"America/New_York", {true, 300, "EST"}, {true, 300, "EST"}},
        {"Australia/Sydney", {true, -600, "GMT+10"}, {true, -600, "GMT+10"}},  // AEDT in March
        {"Asia/Tehran", {true, -210, "GMT+3:30"}, {true, -210, "GMT+3:30"}},   // "+0330"
        {"America/St_Johns", {true, 210, "NST"}, {true, 210, "NST"}},
        {"Europe/Dublin", {true, 0, "GMT"}, {true, 0, "GMT"}},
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
        {"/usr/share/zoneinfo/Europe/Berlin", REFUSED, REFUSED},
        {":/usr/share/zoneinfo/Europe/Berlin", REFUSED, REFUSED},
        {"Europe" + repeated("/.", 121) + "/Berlin", {true, -60, "CET"}, {true, -60, "CET"}},  // 255
        {"Europe/" + repeated("/.", 143) + "/Berlin", REFUSED, REFUSED},                      // 300
        // POSIX zones: the standard-time part of the value, whatever the year.
        {"<+0330>-3:30", {true, -210, "GMT+3:30"}, {true, -210, "GMT+3:30"}},
        {"<-03>3", {true, 180, "GMT-3"}, {true, 180, "GMT-3"}},
        {"AEST-10AEDT", {true, -600, "GMT+10"}, {true, -600, "GMT+10"}},
        {"AKST9AKDT", {true, 540, "GMT-9"}, {true, 540, "GMT-9"}},
        {"MST7", {true, 420, "MST"}, {true, 420, "MST"}},
        {"XYZ", {true, 0, "XYZ"}, {true, 0, "XYZ"}},
    };
    EXPECT_EQ(rows[26].value.size(), 255u);
    EXPECT_EQ(rows[27].value.size(), 300u);
    ScopedEnv otherZoneDirectory("TZDIR", "/nowhere");  // only the directory handed down counts
    for (const Row& row : rows) {
        for (const int year : {1995, 2030}) {
            SCOPED_TRACE(row.value + " in " + std::to_string(year));
            const Outcome& expected = year == 1995 ? row.in1995 : row.in2030;
            const EmptyAnswer answer = emptyAnswer(row.value.c_str(), year);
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
    struct Row {
        const char* value;
        int zoneMinutes;
        const char* label;
    };
    const Row rows[] = {
        {"GMT+5", 300, "GMT-5"},          {"UTC-3", -180, "GMT+3"},
        {"<UTC>3", 180, "GMT-3"},         {"\x1b\f\a", 0, "GMT"},
        {"\x1b\f\a" "5", 300, "GMT-5"},   {"\xC3\x89T-1", -60, "GMT+1"},  
        {"est5", 300, "GMT-5"},           {"PST", 0, "PST"},
        {"UTC0", 0, "UTC"},               {"GMT", 0, "GMT"},
        {"EST5EDT", 300, "EST"},          {"XYZ-12:45", -765, "XYZ"},
        {"NZST-12:45", -765, "GMT+12:45"}, {"<+0545>-5:45", -345, "GMT+5:45"},
        {"Asia/Kolkata", -330, "IST"},    {"Asia/Tehran", -210, "GMT+3:30"},
        {"Etc/GMT+5", 300, "GMT-5"},      {"Etc/GMT-14", -840, "GMT+14"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const EmptyAnswer answer = emptyAnswer(row.value, 2027);
        EXPECT_TRUE(answer.result);
        EXPECT_EQ(answer.zoneMinutes, row.zoneMinutes);
        EXPECT_EQ(answer.label, row.label);
    }
}

TEST(TzZone, ATypedZoneReplacesAZoneFileAndTheEndOfInputKeepsIt) {
    TzDefault fromTz = zoneFromTz("Asia/Kolkata", nullptr);
    ASSERT_TRUE(fromTz.given);
    EXPECT_TRUE(fromTz.zone.zoneFile);
    RunSettings settings;
    settings.year = 1995;

    TzDefault atEndTz = fromTz;
    RunSettings atEnd = settings;
    TestConsole ended("");
    EXPECT_TRUE(askTimeZone(ended.console, atEndTz, atEnd));
    EXPECT_EQ(atEnd.zoneMinutes, -330);
    EXPECT_EQ(zoneText(atEnd), "IST");
    EXPECT_EQ(atEnd.clockZone, "Asia/Kolkata");  // the kept zone's clock, as TZ names it
    EXPECT_EQ(ended.err(), "");

    TestConsole typed("5\n");
    EXPECT_TRUE(askTimeZone(typed.console, fromTz, settings));
    EXPECT_EQ(settings.zoneMinutes, 300);
    EXPECT_STREQ(settings.zoneName, "");
    EXPECT_EQ(zoneText(settings), "GMT-5");

    // A name already in the answers goes too: a typed zone is shown as its offset.
    RunSettings named = atEnd;
    TzDefault none;
    TestConsole retyped("-1\n");
    EXPECT_TRUE(askTimeZone(retyped.console, none, named));
    EXPECT_EQ(zoneText(named), "GMT+1");
    EXPECT_EQ(named.clockZone, "");  // a typed zone is one fixed offset, with no clock
}

std::string fileBytes(const std::string& name) {
    std::FILE* in = std::fopen(name.c_str(), "rb");
    EXPECT_NE(in, nullptr) << name << ": is Debian's tzdata installed?";
    std::string bytes;
    if (in == nullptr) return bytes;
    for (int c; (c = std::fgetc(in)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(in);
    return bytes;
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
protected:
    void SetUp() override {
        char pattern[] = "/tmp/korvex-tzdir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path_ = pattern;
        kolkata_ = fileBytes("/usr/share/zoneinfo/Asia/Kolkata");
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
        add("EST", "TZif");  // a damaged EST
        ASSERT_EQ(mkfifo((path_ + "/Fifo").c_str(), 0600), 0);
        names_.push_back("Fifo");
        ASSERT_EQ(mkdir((path_ + "/Area").c_str(), 0700), 0);
        add("Area/Place", fileBytes("/usr/share/zoneinfo/Europe/Berlin"));
        add("Area/Damaged", fileBytes("/usr/share/zoneinfo/Europe/Berlin").substr(0, 600));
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
        std::string path;
        return findZoneFile(name, path_.c_str(), path);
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

TEST_F(ZoneDirectory, ADamagedFileIsReadAsIfItDidNotExist) {
    const TzDefault damaged = zoneFromTz("Area/Damaged", path_.c_str());
    EXPECT_TRUE(damaged.set);
    EXPECT_FALSE(damaged.given);

    // EST without its file is the three-character zone EST at Greenwich.
    const TzDefault est = zoneFromTz("EST", path_.c_str());
    ASSERT_TRUE(est.given);
    EXPECT_FALSE(est.zone.zoneFile);
    EXPECT_STREQ(est.zone.name, "EST");
    EXPECT_EQ(est.zone.zoneMinutes, 0);
    const TzDefault whole = zoneFromTz("EST", nullptr);
    EXPECT_TRUE(whole.zone.zoneFile);

    // A file damaged after TZ was read is not used either.
    TzDefault later = zoneFromTz("Good", path_.c_str());
    ASSERT_TRUE(later.given);
    add("Good", kolkata_.substr(0, 44));
    RunSettings settings;
    settings.year = 1995;
    TestConsole t("\n");
    EXPECT_FALSE(askTimeZone(t.console, later, settings));
    EXPECT_NE(t.err().find("Bad value for Time Zone"), std::string::npos);
}

TEST_F(ZoneDirectory, AnEmptyDirectoryMeansTheSystemsZoneFiles) {
    std::string path;
    EXPECT_TRUE(findZoneFile("Europe/Berlin", "", path));
    EXPECT_EQ(path, "/usr/share/zoneinfo/Europe/Berlin");
    EXPECT_TRUE(findZoneFile("Europe/Berlin", nullptr, path));
    EXPECT_FALSE(findZoneFile("Good", "", path));
}

TEST(FindZoneFile, AnAbsoluteNameIsRefusedEvenWhereItWouldBeFound) {
    // The C library opens an absolute name as it is, not under the directory.
    std::string path;
    EXPECT_TRUE(findZoneFile("usr/share/zoneinfo/Europe/Berlin", "/", path));
    EXPECT_FALSE(findZoneFile("/usr/share/zoneinfo/Europe/Berlin", "/", path));
    EXPECT_FALSE(findZoneFile(":/usr/share/zoneinfo/Europe/Berlin", "/", path));
}

TEST(StandardTime, LeavesTheProcesssTzAsItWas) {
    TzZone zone;
    {
        ScopedEnv tz("TZ", "XYZ3");
        ASSERT_TRUE(standardTime("Europe/Berlin", nullptr, 2030, zone));
        EXPECT_STREQ(std::getenv("TZ"), "XYZ3");
    }
    ScopedEnv unset("TZ", nullptr);
    ASSERT_TRUE(standardTime("Asia/Kolkata", nullptr, 2030, zone));
    EXPECT_EQ(std::getenv("TZ"), nullptr);
    EXPECT_EQ(zone.zoneMinutes, -330);
}

TEST(ZoneFromTz, UnsetOrUnusableLeavesTheZoneToThePrompt) {
    const TzDefault mst = zoneFromTz("MST7", nullptr);
    EXPECT_TRUE(mst.given);
    EXPECT_FALSE(mst.zone.zoneFile);
    EXPECT_STREQ(mst.zone.name, "MST");
    EXPECT_EQ(mst.zone.zoneMinutes, 420);

    EXPECT_FALSE(zoneFromTz(nullptr, nullptr).given);
    EXPECT_FALSE(zoneFromTz(nullptr, nullptr).set);
    EXPECT_FALSE(zoneFromTz("Europe", nullptr).given);
    EXPECT_TRUE(zoneFromTz("Europe", nullptr).set);
}

struct Asked {
    bool result;
    RunSettings settings;
    std::string out;
    std::string err;
};

/// The zone prompt with input as the replies and tz as TZ, at longitude
/// (degrees west; MST's own meridian unless given).
Asked askZone(const std::string& input, const char* tz, double longitude = 105.0, int year = 2030) {
    TestConsole t(input);
    Asked asked{};
    asked.settings.longitude = longitude;
    asked.settings.year = year;
    TzDefault fromTz = zoneFromTz(tz, nullptr);
    asked.result = askTimeZone(t.console, fromTz, asked.settings);
    asked.out = t.out();
    asked.err = t.err();
    return asked;
}

TEST(AskTimeZone, TheZoneFromTzAndTheReplies) {
    const Asked kept = askZone("\n", "MST7");
    EXPECT_TRUE(kept.result);
    EXPECT_EQ(kept.settings.zoneMinutes, 420);
    EXPECT_STREQ(kept.settings.zoneName, "MST");
    EXPECT_EQ(kept.out, "\nTime Zone (Enter for MST): ");

    const Asked keptAtEnd = askZone("", "MST7");
    EXPECT_TRUE(keptAtEnd.result);
    EXPECT_EQ(keptAtEnd.settings.zoneMinutes, 420);
    EXPECT_EQ(keptAtEnd.err, "");

    const Asked replaced = askZone(" \n5\n", "MST7");  // a blank is not an empty reply
    EXPECT_TRUE(replaced.result);
    EXPECT_EQ(replaced.settings.zoneMinutes, 300);
    EXPECT_STREQ(replaced.settings.zoneName, "");
    EXPECT_EQ(replaced.out, "\nTime Zone (Enter for MST): \nTime Zone (Enter for MST): ");
    EXPECT_EQ(replaced.err, "?KORVEX - Error: Bad value for Time Zone\n");

    const Asked noTz = askZone("\n12.5\n-14.5\n12\n", nullptr, 180.0);
    EXPECT_TRUE(noTz.result);
    EXPECT_EQ(noTz.settings.zoneMinutes, 720);
    EXPECT_EQ(noTz.out, "\nTime Zone: \nTime Zone: \nTime Zone: \nTime Zone: ");
    EXPECT_EQ(noTz.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: The zone cannot be less than -14 or more than 12\n"
              "?KORVEX - Error: The zone cannot be less than -14 or more than 12\n");

    const Asked unended = askZone("5", "MST7");  // typed, without a line end: not TZ's 7
    EXPECT_TRUE(unended.result);
    EXPECT_EQ(unended.settings.zoneMinutes, 300);
    EXPECT_STREQ(unended.settings.zoneName, "");

    const Asked ended = askZone("EST\n", nullptr);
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
    const Row rows[] = {
        {"MST7", "", "\nTime Zone (Enter for MST): "},
        {"", "", "\nTime Zone (Enter for PST): "},
        {"GMT+5", "", "\nTime Zone (Enter for GMT-5): "},
        {"<UTC>3", "", "\nTime Zone (Enter for GMT-3): "},
        {"IST-5:30", "", "\nTime Zone (Enter for IST): "},
        {"\x1b\f\a", "", "\nTime Zone (Enter for GMT): "},
        {"Asia/Kolkata", "", "\nTime Zone (Enter for IST): "},
        {"Europe/Berlin", "", "\nTime Zone (Enter for CET): "},  // not CEST, though it is summer half the year
        {"Pacific/Apia", "", "\nTime Zone (Enter for GMT+13): "},
        {"Pacific/Chatham", "", "\nTime Zone (Enter for GMT+12:45): "},
        {nullptr, "", "\nTime Zone: "},
        {"Europe", UNUSABLE, "\nTime Zone: "},
        {"Mars/Olympus_Mons", UNUSABLE, "\nTime Zone: "},
        {"ABC25", UNUSABLE, "\nTime Zone: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tz != nullptr ? row.tz : "(unset)");
        const Asked asked = askZone("x\n7\n", row.tz);
        EXPECT_TRUE(asked.result);
        EXPECT_EQ(asked.out, std::string(row.before) + row.prompt + row.prompt);
    }
}

TEST(AskTimeZone, NotesAZoneFarFromTheSunsTimeAtTheLongitude) {
    struct Row {
        const char* reply;
        double longitude;  // degrees west
        int hours;         // in the note; 0: no note
        const char* why;
    };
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

TEST(AskTimeZone, AnOverLongReplyIsRefusedNotCut) {
    const Asked zeros = askZone(std::string(80, '0') + "13\n" + std::string(77, ' ') + "-1.5\n", nullptr, 22.5);
    EXPECT_TRUE(zeros.result);
    EXPECT_EQ(zeros.settings.zoneMinutes, -90);  // 81 characters are a reply
    EXPECT_EQ(zeros.err, "?KORVEX - Error: Bad value for Time Zone\n");
}

TEST(AskYear, RepeatsUntilValidAndStopsAtTheEnd) {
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

HaifaRun haifaRun(const std::string& input, const char* tzValue, const char* zoneDirectory) {
    TestConsole t(input);
    HaifaRun run;
    run.result = askRunSettings(t.console, tzValue, zoneDirectory, run.settings);
    run.out = t.out();
    run.err = t.err();
    return run;
}

TEST(AskRunSettings, APlaceFoundOffersItsCoordinatesAndZoneToAnEmptyLine) {
    const HaifaRun haifa = haifaRun("Haifa\n\n\n2027\n\n", "EST5EDT", nullptr);
    ASSERT_TRUE(haifa.result);
    EXPECT_EQ(haifa.out.substr(haifa.out.find("\nLocation: ")),
              "\nLocation: \nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n"
              "\nLatitude (Enter for 32 49 6 N): \nLongitude (Enter for 34 59 19 E): \nYear: "
              "\nTime Zone (Enter for IST): ");
    // The values of the texts shown, as if typed: the listing's header says the same.
    EXPECT_EQ(haifa.settings.latitude, checkCoordinate("32 49 6 N", CoordinateKind::Latitude).value);
    EXPECT_EQ(haifa.settings.longitude, -checkCoordinate("34 59 19 E", CoordinateKind::Longitude).value);
    EXPECT_EQ(haifa.settings.zoneMinutes, -120);  // the place's zone, not TZ's
    EXPECT_STREQ(haifa.settings.zoneName, "IST");
    EXPECT_EQ(haifa.settings.clockZone, "Asia/Jerusalem");  // its clock for the daylight-saving note
    EXPECT_EQ(haifa.err, "");

    // The end of input is the end at the coordinates, and keeps the zone.
    for (const char* input : {"Haifa\n", "Haifa\n\n"}) {
        SCOPED_TRACE(input);
        const HaifaRun ended = haifaRun(input, nullptr, nullptr);
        EXPECT_FALSE(ended.result);
        EXPECT_EQ(ended.err, "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
    }
    const HaifaRun atZone = haifaRun("Haifa\n\n\n2027\n", nullptr, nullptr);
    EXPECT_TRUE(atZone.result);
    EXPECT_EQ(atZone.settings.zoneMinutes, -120);
    EXPECT_EQ(atZone.err, "");

    // Typed answers are read as ever.
    const HaifaRun typed = haifaRun("Haifa\n32 N\n35 E\n2027\n-3\n", nullptr, nullptr);
    EXPECT_EQ(typed.settings.latitude, 32.0);
    EXPECT_EQ(typed.settings.longitude, -35.0);
    EXPECT_EQ(typed.settings.zoneMinutes, -180);
    EXPECT_EQ(typed.settings.clockZone, "");
}

TEST(AskRunSettings, APlaceWhoseZoneCannotBeUsedLeavesTzsDefault) {
    char pattern[] = "/tmp/korvex-place-tzdir-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string directory = pattern;
    ASSERT_EQ(mkdir((directory + "/Asia").c_str(), 0700), 0);
    const std::string jerusalem = directory + "/Asia/Jerusalem";

    struct Row {
        const std::string* zoneFile;  // Asia/Jerusalem's bytes in the directory; nullptr: no such file
        const char* tzValue;
        const char* zonePrompt;
        bool unusableLine;  // "The zone in TZ cannot be used" is written
    };
    const std::string damaged = fileBytes("/usr/share/zoneinfo/Asia/Jerusalem").substr(0, 600);
    const std::string whole = fileBytes("/usr/share/zoneinfo/Asia/Jerusalem");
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
        std::remove(jerusalem.c_str());
        if (row.zoneFile != nullptr) {
            std::FILE* f = std::fopen(jerusalem.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(row.zoneFile->data(), 1, row.zoneFile->size(), f);
            std::fclose(f);
        }
        const HaifaRun run = haifaRun("Haifa\n\n\n2027\n-2\n", row.tzValue, directory.c_str());
        EXPECT_TRUE(run.result);
        const std::string tail = std::string("\nYear: ") +
                                 (row.unusableLine ? "\nThe zone in TZ cannot be used; type the zone.\n" : "") +
                                 row.zonePrompt;
        EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    }
    std::remove(jerusalem.c_str());
    rmdir((directory + "/Asia").c_str());
    rmdir(directory.c_str());
}

TEST(AskLocation, NotesTheCharactersThatTheListingShowsAsQuestionMarks) {
    struct Row {
        std::string line;
        const char* note;
    };
    const Row rows[] = {
        {"\xC3\x98rsta \xE2\x80\x93 M\xC3\xB8re og Romsdal",
         "\nNote: 2 characters of the place name have no code page 437 form; the listing shows ? for them.\n"},
        {"S\xC3\xA3o Paulo",
         "\nNote: 1 character of the place name has no code page 437 form; the listing shows ? for it.\n"},
        {"Z\xC3\xBCrich?", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        TestConsole t(row.line + "\n");
        RunSettings settings;
        std::optional<Place> place;
        EXPECT_TRUE(askLocation(t.console, settings, place));
        const std::string before = std::string("\nLocation: ") + row.note;  // then São Paulo is found
        EXPECT_EQ(t.out().substr(0, before.size()), before);
    }
}

TEST(AskLocation, NamesThePlaceFoundInTheScreensCharset) {
    struct Row {
        const char* line;
        ScreenCharset screen;
        const char* found;  // "" when no place is found
    };
    const Row rows[] = {
        {"Haifa", ScreenCharset::Cp437, "\nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n"},
        // Letters that code page 437 has, and ? for those it lacks.
        {"Bogota", ScreenCharset::Cp437, "\nFound: Bogot\xA0, Bogota D.C., Colombia (America/Bogota)\n"},
        {"Tromso", ScreenCharset::Cp437, "\nFound: Troms?, Troms og Finnmark, Norway (Europe/Oslo)\n"},
        {"Tromso", ScreenCharset::Utf8, "\nFound: Troms\xC3\xB8, Troms og Finnmark, Norway (Europe/Oslo)\n"},
        // The state left out only when it is the name itself, byte for byte.
        {"sao paulo", ScreenCharset::Cp437, "\nFound: S?o Paulo, Brazil (America/Sao_Paulo)\n"},
        {"Luxembourg", ScreenCharset::Utf8, "\nFound: Luxembourg, Luxembourg (Europe/Luxembourg)\n"},
        {"Qu\xC3\xA9" "bec", ScreenCharset::Utf8, "\nFound: Qu\xC3\xA9" "bec, Quebec, Canada (America/Toronto)\n"},
        {"Xyzzyville", ScreenCharset::Utf8, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        TestConsole t(std::string(row.line) + "\n");
        t.console.screen = row.screen;
        RunSettings settings;
        std::optional<Place> place;
        EXPECT_TRUE(askLocation(t.console, settings, place));
        EXPECT_EQ(t.out(), std::string("\nLocation: ") + row.found);
        EXPECT_EQ(place.has_value(), row.found[0] != '\0');
    }
}

TEST(ShowBanner, AccentedLettersAsTheScreenShowsThem) {
    const char* const cp437 =
        "\n  KORVEX V02.13  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n  Type KORVEX ? for help.\n\n";
    const char* const utf8 =
        "\n  KORVEX V02.13  -- Calculates sunrise/sunset for Bah\xC3\xA1'\xC3\xAD Fast\n  Type KORVEX ? for help.\n\n";
    TestConsole t("");
    showBanner(t.console);
    EXPECT_EQ(t.out(), cp437);
    TestConsole u("");
    u.console.screen = ScreenCharset::Utf8;
    showBanner(u.console);
    EXPECT_EQ(u.out(), utf8);
}

TEST(AskLocation, TakesAnyLineAndTruncatesLongNames) {
    TestConsole t(std::string(200, 'K') + "\n1995\n");
    RunSettings settings;
    std::optional<Place> place;
    EXPECT_TRUE(askLocation(t.console, settings, place));
    EXPECT_EQ(std::string(settings.locationName), std::string(LOCATION_CAPACITY, 'K'));
    EXPECT_EQ(t.out(), "\nLocation: ");
    EXPECT_TRUE(askYear(t.console, settings));  // the rest of the long line is not a reply
    EXPECT_EQ(settings.year, 1995);

    TestConsole utf8("Z\xC3\xBCrich, Schweiz\n");
    RunSettings zurich;
    EXPECT_TRUE(askLocation(utf8.console, zurich, place));
    EXPECT_STREQ(zurich.locationName, "Z\x81rich, Schweiz");        // code page 437
    EXPECT_STREQ(zurich.locationNameUtf8, "Z\xC3\xBCrich, Schweiz");  // and as typed, for the calendar

    TestConsole empty("");
    RunSettings unnamed;
    EXPECT_TRUE(askLocation(empty.console, unnamed, place));
    EXPECT_FALSE(place.has_value());
    EXPECT_STREQ(unnamed.locationName, "");
    EXPECT_STREQ(unnamed.locationNameUtf8, "");
    EXPECT_EQ(empty.err(), "");
}

TEST(AskRunSettings, AsksInOrderAndSignsTheHemispheres) {
    struct Row {
        const char* input;
        double latitude;   // north positive
        double longitude;  // west positive
        int year;
        int zoneMinutes;
    };
    const Row rows[] = {
        {"Our farm, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n", KALISPELL_LATITUDE, KALISPELL_LONGITUDE, 1995,
         420},
        {"Our house, NSW\n33 52 0 S\n151 12 0 E\n186\n-10\n", -(52 * 0.016666666666666666 + 33),
         -(12 * 0.016666666666666666 + 151), 2030, -600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        TestConsole t(row.input);
        RunSettings settings;
        ASSERT_TRUE(askRunSettings(t.console, "MST7", nullptr, settings));
        EXPECT_EQ(settings.latitude, row.latitude);
        EXPECT_EQ(settings.longitude, row.longitude);
        EXPECT_EQ(settings.year, row.year);
        EXPECT_EQ(settings.zoneMinutes, row.zoneMinutes);
        EXPECT_STREQ(settings.zoneName, "");  // typed, so shown as an offset
        EXPECT_NE(t.out().find("\nLocation: \nLatitude: \nLongitude: \nYear: \nTime Zone (Enter for MST): "),
                  std::string::npos);
        EXPECT_EQ(t.err(), "");
    }

    TestConsole ended("Our farm, MT\n48 11 45 N\n");
    RunSettings partial;
    EXPECT_FALSE(askRunSettings(ended.console, "MST7", nullptr, partial));
    EXPECT_EQ(ended.err(), "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

}  // namespace
