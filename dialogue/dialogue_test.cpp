#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/test_console.h"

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
        const char* name;
        int zoneMinutes;
    };
    const Row rows[] = {
        {"EST5EDT", 1, "EST", 300},
        {"MST7", 1, "MST", 420},
        {"IST-5:30", 1, "IST", -330},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1, "CET", -60},
        {"NST3:30NDT", 1, "NST", 210},
        {"XYZ+4", 1, "XYZ", 240},
        {"ABC0:59:59", 1, "ABC", 59},  // seconds count, then truncate toward zero
        {"ABC-0:00:59", 1, "ABC", 0},
        {"ABC24", 1, "ABC", 1440},
        {"UTC", 1, "UTC", 0},
        {"", 1, "PST", 480},
        {"ABC25", 0, "", 0},
        {"ABC24:00:01", 0, "", 0},
        {"ABC99999999999999999999", 0, "", 0},
        {"UT", 0, "", 0},
        {"U", 0, "", 0},
        {"Europe/Berlin", 0, "", 0},
        {"AEST-10", 0, "", 0},
        {"UTC+", 0, "", 0},
        {"UTC-", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TzZone zone;
        EXPECT_EQ(parseTz(row.value, zone), row.found);
        if (row.found == 1) {
            EXPECT_STREQ(zone.name, row.name);
            EXPECT_EQ(zone.zoneMinutes, row.zoneMinutes);
        }
    }
}

TEST(ZoneFromTz, UnsetOrUnusableLeavesTheZoneToThePrompt) {
    ObservationRecord record;
    RunSettings settings;
    EXPECT_EQ(zoneFromTz(record, settings, "MST7"), 1);
    EXPECT_TRUE(settings.zoneFromEnvironment);
    EXPECT_STREQ(settings.zoneName, "MST");
    EXPECT_EQ(record.zoneMinutes, 420);

    RunSettings unset;
    EXPECT_EQ(zoneFromTz(record, unset, nullptr), 0);
    EXPECT_FALSE(unset.zoneFromEnvironment);
    RunSettings unusable;
    EXPECT_EQ(zoneFromTz(record, unusable, "Europe/Berlin"), 0);
    EXPECT_FALSE(unusable.zoneFromEnvironment);
}

struct Asked {
    int result;
    ObservationRecord record;
    RunSettings settings;
    std::string out;
    std::string err;
};

Asked askZone(const std::string& input, const char* tz) {
    TestConsole t(input);
    Asked asked{};
    zoneFromTz(asked.record, asked.settings, tz);
    asked.result = askTimeZone(t.console, asked.record, asked.settings);
    asked.out = t.out();
    asked.err = t.err();
    return asked;
}

TEST(AskTimeZone, TheZoneFromTzAndTheReplies) {
    const Asked kept = askZone("\n", "MST7");
    EXPECT_EQ(kept.result, 1);
    EXPECT_EQ(kept.record.zoneMinutes, 420);
    EXPECT_TRUE(kept.settings.zoneFromEnvironment);
    EXPECT_STREQ(kept.settings.zoneName, "MST");
    EXPECT_EQ(kept.out, "\nTime Zone: ");

    const Asked keptAtEnd = askZone("", "MST7");
    EXPECT_EQ(keptAtEnd.result, 1);
    EXPECT_EQ(keptAtEnd.record.zoneMinutes, 420);
    EXPECT_EQ(keptAtEnd.err, "");

    const Asked replaced = askZone(" \n5\n", "MST7");  // a blank is not an empty reply
    EXPECT_EQ(replaced.result, 1);
    EXPECT_EQ(replaced.record.zoneMinutes, 300);
    EXPECT_FALSE(replaced.settings.zoneFromEnvironment);
    EXPECT_EQ(replaced.out, "\nTime Zone: \nTime Zone: ");
    EXPECT_EQ(replaced.err, "?KORVEX - Error: Bad value for Time Zone\n");

    const Asked noTz = askZone("\n12.5\n-12\n", nullptr);
    EXPECT_EQ(noTz.result, 1);
    EXPECT_EQ(noTz.record.zoneMinutes, -720);
    EXPECT_EQ(noTz.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: The zone cannot be less than -12 or more than 12\n");

    const Asked unended = askZone("5", "MST7");  // typed, without a line end: not TZ's 7
    EXPECT_EQ(unended.result, 1);
    EXPECT_EQ(unended.record.zoneMinutes, 300);
    EXPECT_FALSE(unended.settings.zoneFromEnvironment);

    const Asked ended = askZone("EST\n", nullptr);
    EXPECT_EQ(ended.result, 0);
    EXPECT_EQ(ended.err,
              "?KORVEX - Error: Bad value for Time Zone\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(AskYear, RepeatsUntilValidAndStopsAtTheEnd) {
    TestConsole t("nineteen\n135\n2081\n\n151\n");
    ObservationRecord record;
    EXPECT_EQ(askYear(t.console, record), 1);
    EXPECT_EQ(record.year, 1995);
    EXPECT_EQ(t.out(), "\nYear: \nYear: \nYear: \nYear: \nYear: ");
    EXPECT_EQ(t.err(),
              "?KORVEX - Error: Bad value for year\n"
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: The year cannot be later than 236BE (2080)\n"
              "?KORVEX - Error: Bad value for year\n");

    TestConsole unended("1979\n1995");  // the last line has no line end, and counts
    ObservationRecord typed;
    EXPECT_EQ(askYear(unended.console, typed), 1);
    EXPECT_EQ(typed.year, 1995);
    EXPECT_EQ(unended.err(), "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n");

    TestConsole ended("1979\n");
    ObservationRecord unchanged;
    EXPECT_EQ(askYear(ended.console, unchanged), 0);
    EXPECT_EQ(unchanged.year, 0);
    EXPECT_EQ(ended.err(),
              "?KORVEX - Error: The year cannot be earlier than 136BE (1980)\n"
              "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(AskLocation, TakesAnyLineAndTruncatesLongNames) {
    TestConsole t(std::string(200, 'K') + "\n1995\n");
    RunSettings settings;
    EXPECT_EQ(askLocation(t.console, settings), 1);
    EXPECT_EQ(std::string(settings.locationName), std::string(LOCATION_CAPACITY, 'K'));
    EXPECT_EQ(t.out(), "\nLocation: ");
    ObservationRecord record;
    EXPECT_EQ(askYear(t.console, record), 1);  // the rest of the long line is not a reply
    EXPECT_EQ(record.year, 1995);

    TestConsole empty("");
    RunSettings unnamed;
    EXPECT_EQ(askLocation(empty.console, unnamed), 1);
    EXPECT_STREQ(unnamed.locationName, "");
    EXPECT_EQ(empty.err(), "");
}

}  // namespace
