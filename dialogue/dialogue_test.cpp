#include "dialogue/dialogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/test_records.h"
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
        {"0", ZoneCheck::Accepted, 0},
        {" 8 PST", ZoneCheck::Accepted, 480},
        {"12.5", ZoneCheck::OutOfRange, 0},
        {"-13", ZoneCheck::OutOfRange, 0},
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
        {"-12:01", ZoneCheck::OutOfRange, 0},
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

TEST(ParseTz, NameAndOffsetOrNoZone) {
    struct Row {
        const char* value;
        int found;
        const char* name;  // the listing's name; empty: a GMT offset
        int zoneMinutes;
    };
    const Row rows[] = {
        // A name of three characters and an optional offset, read as always.
        {"EST5EDT", 1, "EST", 300},
        {"MST7", 1, "MST", 420},
        {"IST-5:30", 1, "IST", -330},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "CET", -60},
        {"NST3:30NDT", 1, "NST", 210},
        {"XYZ+4", 1, "XYZ", 240},
        {"ABC0:59:59", 1, "ABC", 59},  // seconds count, then truncate toward zero
        {"ABC-0:00:59", 1, "ABC", 0},
        {"ABC24", 1, "ABC", 1440},
        {"XYZ", 1, "XYZ", 0},  // names no zone file
        {"", 1, "PST", 480},
        {"ABC25", 0, "", 0},
        {"ABC24:00:01", 0, "", 0},
        {"ABC99999999999999999999", 0, "", 0},
        {"UT", 0, "", 0},
        {"U", 0, "", 0},
        {"UTC+", 0, "", 0},
        {"UTC-", 0, "", 0},
        // Longer names: the listing shows the offset.
        {"AEST-10AEDT", 1, "", -600},
        {"AEST-10", 1, "", -600},
        {"AKST9AKDT", 1, "", 540},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", 1, "", -720},
        {"ACST-9:30ACDT", 1, "", -570},
        {"AEST24:00:01", 0, "", 0},
        {"AEST", 0, "", 0},  // a name without an offset: no such zone file either
        {"AEST+", 0, "", 0},
        // Quoted names.
        {"<+0330>-3:30", 1, "", -210},
        {"<-03>3", 1, "", 180},
        {"<+05>-5<+06>,M3.5.0,M10.5.0", 1, "", -300},
        {"<ABC>5", 1, "ABC", 300},
        {"<abc>5", 1, "", 300},  // shown by name only in capitals
        {"<+03>", 0, "", 0},
        {"<+0330-3:30", 0, "", 0},
        {"<ab>1", 0, "", 0},
        {"<a/b>1", 0, "", 0},
        {"<+03>25", 0, "", 0},
        {"<", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TzZone zone;
        EXPECT_EQ(parseTz(row.value, zone), row.found);
        if (row.found == 1) {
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
    int result;
    int zoneMinutes;
    std::string label;
    std::string err;
};

EmptyAnswer emptyAnswer(const char* value, int year) {
    ScopedEnv tz("TZ", value);
    TzDefault fromTz = zoneFromTz(value);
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
        {"Pacific/Apia", {true, 660, "GMT-11"}, REFUSED},  // +13 since the end of 2011
        {"Pacific/Kiritimati", REFUSED, REFUSED},          // +14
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
    EXPECT_EQ(rows[24].value.size(), 255u);
    EXPECT_EQ(rows[25].value.size(), 300u);
    ScopedEnv noZoneDirectory("TZDIR", nullptr);
    for (const Row& row : rows) {
        for (const int year : {1995, 2030}) {
            SCOPED_TRACE(row.value + " in " + std::to_string(year));
            const Outcome& expected = year == 1995 ? row.in1995 : row.in2030;
            const EmptyAnswer answer = emptyAnswer(row.value.c_str(), year);
            if (expected.used) {
                EXPECT_EQ(answer.result, 1);
                EXPECT_EQ(answer.zoneMinutes, expected.zoneMinutes);
                EXPECT_EQ(answer.label, expected.label);
                EXPECT_EQ(answer.err, "");
            } else {
                EXPECT_EQ(answer.result, 0);
                EXPECT_EQ(answer.err,
                          "?KORVEX - Error: Bad value for Time Zone\n"
                          "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
            }
        }
    }
}

TEST(TzZone, ATypedZoneReplacesAZoneFileAndTheEndOfInputKeepsIt) {
    ScopedEnv tz("TZ", "Asia/Kolkata");
    TzDefault fromTz = zoneFromTz("Asia/Kolkata");
    ASSERT_TRUE(fromTz.given);
    EXPECT_TRUE(fromTz.zone.zoneFile);
    RunSettings settings;
    settings.year = 1995;

    TzDefault atEndTz = fromTz;
    RunSettings atEnd = settings;
    TestConsole ended("");
    EXPECT_EQ(askTimeZone(ended.console, atEndTz, atEnd), 1);
    EXPECT_EQ(atEnd.zoneMinutes, -330);
    EXPECT_EQ(zoneText(atEnd), "IST");
    EXPECT_EQ(ended.err(), "");

    TestConsole typed("5\n");
    EXPECT_EQ(askTimeZone(typed.console, fromTz, settings), 1);
    EXPECT_EQ(settings.zoneMinutes, 300);
    EXPECT_STREQ(settings.zoneName, "");
    EXPECT_EQ(zoneText(settings), "GMT-5");

    // A name already in the answers goes too: a typed zone is shown as its offset.
    RunSettings named = atEnd;
    TzDefault none;
    TestConsole retyped("-1\n");
    EXPECT_EQ(askTimeZone(retyped.console, none, named), 1);
    EXPECT_EQ(zoneText(named), "GMT+1");
}

/// A zone directory of its own, for TZDIR.
class ZoneDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/korvex-tzdir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path_ = pattern;
        copyFile("/usr/share/zoneinfo/Asia/Kolkata", path_ + "/Good");
        writeFile(path_ + "/NoMagic", "# a zone table, not a zone file\n");
        writeFile(path_ + "/Short", "TZ");
        ASSERT_EQ(mkfifo((path_ + "/Fifo").c_str(), 0600), 0);
        ASSERT_EQ(mkdir((path_ + "/Area").c_str(), 0700), 0);
        copyFile("/usr/share/zoneinfo/Europe/Berlin", path_ + "/Area/Place");
    }
    void TearDown() override {
        for (const char* name : {"/Good", "/NoMagic", "/Short", "/Fifo", "/Area/Place"}) {
            std::remove((path_ + name).c_str());
        }
        rmdir((path_ + "/Area").c_str());
        rmdir(path_.c_str());
    }
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static void copyFile(const std::string& from, const std::string& to) {
        std::FILE* in = std::fopen(from.c_str(), "rb");
        ASSERT_NE(in, nullptr) << from << ": is Debian's tzdata installed?";
        std::string bytes;
        for (int c; (c = std::fgetc(in)) != EOF;) bytes += static_cast<char>(c);
        std::fclose(in);
        writeFile(to, bytes);
    }
    std::string path_;
};

TEST_F(ZoneDirectory, TzdirIsWhereZoneFilesAreLookedFor) {
    ScopedEnv tzdir("TZDIR", path_.c_str());
    EXPECT_TRUE(isZoneFile("Good"));
    EXPECT_TRUE(isZoneFile(":Good"));
    EXPECT_TRUE(isZoneFile("Area/Place"));
    EXPECT_FALSE(isZoneFile("Europe/Berlin"));  // not in this directory
    EXPECT_FALSE(isZoneFile("NoMagic"));
    EXPECT_FALSE(isZoneFile("Short"));
    EXPECT_FALSE(isZoneFile("Fifo"));  // refused without waiting for a writer
    EXPECT_FALSE(isZoneFile("Area"));
    EXPECT_FALSE(isZoneFile("Area/../Good"));
    EXPECT_FALSE(isZoneFile(""));
    EXPECT_FALSE(isZoneFile(":"));

    // The C library reads the same directory.
    const EmptyAnswer good = emptyAnswer("Good", 1995);
    EXPECT_EQ(good.result, 1);
    EXPECT_EQ(good.zoneMinutes, -330);
    EXPECT_EQ(good.label, "IST");
    const EmptyAnswer place = emptyAnswer("Area/Place", 2030);
    EXPECT_EQ(place.zoneMinutes, -60);
    EXPECT_EQ(place.label, "CET");
}

TEST_F(ZoneDirectory, AnEmptyTzdirMeansTheSystemsZoneFiles) {
    ScopedEnv tzdir("TZDIR", "");
    EXPECT_TRUE(isZoneFile("Europe/Berlin"));
    EXPECT_FALSE(isZoneFile("Good"));
}

TEST(IsZoneFile, AnAbsoluteNameIsRefusedEvenWhereItWouldBeFound) {
    // The C library opens an absolute name as it is, not under the directory.
    ScopedEnv tzdir("TZDIR", "/");
    EXPECT_TRUE(isZoneFile("usr/share/zoneinfo/Europe/Berlin"));
    EXPECT_FALSE(isZoneFile("/usr/share/zoneinfo/Europe/Berlin"));
    EXPECT_FALSE(isZoneFile(":/usr/share/zoneinfo/Europe/Berlin"));
}

TEST(ZoneFromTz, UnsetOrUnusableLeavesTheZoneToThePrompt) {
    const TzDefault mst = zoneFromTz("MST7");
    EXPECT_TRUE(mst.given);
    EXPECT_FALSE(mst.zone.zoneFile);
    EXPECT_STREQ(mst.zone.name, "MST");
    EXPECT_EQ(mst.zone.zoneMinutes, 420);

    EXPECT_FALSE(zoneFromTz(nullptr).given);
    EXPECT_FALSE(zoneFromTz("Europe").given);
}

struct Asked {
    int result;
    RunSettings settings;
    std::string out;
    std::string err;
};

Asked askZone(const std::string& input, const char* tz) {
    TestConsole t(input);
    Asked asked{};
    TzDefault fromTz = zoneFromTz(tz);
    asked.result = askTimeZone(t.console, fromTz, asked.settings);
    asked.out = t.out();
    asked.err = t.err();
    return asked;
}

TEST(AskTimeZone, TheZoneFromTzAndTheReplies) {
    const Asked kept = askZone("\n", "MST7");
    EXPECT_EQ(kept.result, 1);
    EXPECT_EQ(kept.settings.zoneMinutes, 420);
    EXPECT_STREQ(kept.settings.zoneName, "MST");
    EXPECT_EQ(kept.out, "\nTime Zone: ");

    const Asked keptAtEnd = askZone("", "MST7");
    EXPECT_EQ(keptAtEnd.result, 1);
    EXPECT_EQ(keptAtEnd.settings.zoneMinutes, 420);
    EXPECT_EQ(keptAtEnd.err, "");

    const Asked replaced = askZone(" \n5\n", "MST7");  // a blank is not an empty reply
    EXPECT_EQ(replaced.result, 1);
    EXPECT_EQ(replaced.settings.zoneMinutes, 300);
    EXPECT_STREQ(replaced.settings.zoneName, "");
    EXPECT_EQ(replaced.out, "\nTime Zone: \nTime Zone: ");
    EXPECT_EQ(replaced.err, "?KORVEX - Error: Bad value for Time Zone\n");

    const Asked noTz = askZone("\n12.5\n-12\n", nullptr);
    EXPECT_EQ(noTz.result, 1);
    EXPECT_EQ(noTz.settings.zoneMinutes, -720);
    EXPECT_EQ(noTz.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: The zone cannot be less than -12 or more than 12\n");

    const Asked unended = askZone("5", "MST7");  // typed, without a line end: not TZ's 7
    EXPECT_EQ(unended.result, 1);
    EXPECT_EQ(unended.settings.zoneMinutes, 300);
    EXPECT_STREQ(unended.settings.zoneName, "");

    const Asked ended = askZone("EST\n", nullptr);
    EXPECT_EQ(ended.result, 0);
    EXPECT_EQ(ended.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(AskYear, RepeatsUntilValidAndStopsAtTheEnd) {
    TestConsole t("nineteen\n135\n2081\n\n151\n");
    RunSettings settings;
    EXPECT_EQ(askYear(t.console, settings), 1);
    EXPECT_EQ(settings.year, 1995);
    EXPECT_EQ(t.out(), "\nYear: \nYear: \nYear: \nYear: \nYear: ");
    EXPECT_EQ(t.err(),
              "?KORVEX - Error: Bad value for year\n"
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: The year cannot be later than 236BE (2080)\n"
              "?KORVEX - Error: Bad value for year\n");

    TestConsole unended("1979\n1995");  // the last line has no line end, and counts
    RunSettings typed;
    EXPECT_EQ(askYear(unended.console, typed), 1);
    EXPECT_EQ(typed.year, 1995);
    EXPECT_EQ(unended.err(), "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n");

    TestConsole ended("1979\n");
    RunSettings unchanged;
    EXPECT_EQ(askYear(ended.console, unchanged), 0);
    EXPECT_EQ(unchanged.year, 0);
    EXPECT_EQ(ended.err(),
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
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
    EXPECT_EQ(askLocation(t.console, settings), 1);
    EXPECT_EQ(std::string(settings.locationName), std::string(LOCATION_CAPACITY, 'K'));
    EXPECT_EQ(t.out(), "\nLocation: ");
    EXPECT_EQ(askYear(t.console, settings), 1);  // the rest of the long line is not a reply
    EXPECT_EQ(settings.year, 1995);

    TestConsole utf8("Z\xC3\xBCrich, Schweiz\n");
    RunSettings zurich;
    EXPECT_EQ(askLocation(utf8.console, zurich), 1);
    EXPECT_STREQ(zurich.locationName, "Z\x81rich, Schweiz");        // code page 437
    EXPECT_STREQ(zurich.locationNameUtf8, "Z\xC3\xBCrich, Schweiz");  // and as typed, for the calendar

    TestConsole empty("");
    RunSettings unnamed;
    EXPECT_EQ(askLocation(empty.console, unnamed), 1);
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
        {"Kalispell, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n", KALISPELL_LATITUDE, KALISPELL_LONGITUDE, 1995,
         420},
        {"Sydney, NSW\n33 52 0 S\n151 12 0 E\n186\n-10\n", -(52 * 0.016666666666666666 + 33),
         -(12 * 0.016666666666666666 + 151), 2030, -600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        TestConsole t(row.input);
        RunSettings settings;
        ASSERT_EQ(askRunSettings(t.console, "MST7", settings), 1);
        EXPECT_EQ(settings.latitude, row.latitude);
        EXPECT_EQ(settings.longitude, row.longitude);
        EXPECT_EQ(settings.year, row.year);
        EXPECT_EQ(settings.zoneMinutes, row.zoneMinutes);
        EXPECT_STREQ(settings.zoneName, "");  // typed, so shown as an offset
        EXPECT_NE(t.out().find("\nLocation: \nLatitude: \nLongitude: \nYear: \nTime Zone: "), std::string::npos);
        EXPECT_EQ(t.err(), "");
    }

    TestConsole ended("Kalispell, MT\n48 11 45 N\n");
    RunSettings partial;
    EXPECT_EQ(askRunSettings(ended.console, "MST7", partial), 0);
    EXPECT_EQ(ended.err(), "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

}  // namespace
