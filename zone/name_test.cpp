/*
 * Checks the exact wording of zone labels, chosen zone names and durations. Each test walks a
 * table of literal inputs and expected texts, so no zone file or running clock affects the result.
 * SCOPED_TRACE adds the row's input to a failure message, and EXPECT_EQ lets the later rows still
 * run.
 */
#include "zone/name.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvex {
namespace {

TEST(ZoneLabel, HoursAndMinutesEastPositive) {
    struct Row {
        int zoneMinutes;  // west of Greenwich
        const char* expected;
    };
    // -30 keeps its zero hour, 359 stays one minute short of six hours, and 1440 shows that
    // zoneLabel sets no limit on the offset.
    const Row rows[] = {
        {420, "GMT-7"},      {-330, "GMT+5:30"},  {210, "GMT-3:30"},  {-765, "GMT+12:45"},
        {-30, "GMT+0:30"},   {305, "GMT-5:05"},   {359, "GMT-5:59"},  {0, "GMT"},
        {-720, "GMT+12"},    {-840, "GMT+14"},    {600, "GMT-10"},    {1440, "GMT-24"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zoneMinutes);
        EXPECT_EQ(zoneLabel(row.zoneMinutes), row.expected);
    }
}

TEST(ZoneDisplayName, OnlyThreeCapitalsAndGreenwichNamesOnlyAtZero) {
    struct Row {
        const char* name;
        int zoneMinutes;
        const char* expected;
    };
    // "PST" at 0 keeps its name because only GMT and UTC are tied to an offset. The
    // escape-character row and the "E\xC3\x89" row are both three bytes long, so they pass the
    // length check and fail on the letters.
    const Row rows[] = {
        {"EST", 300, "EST"},       {"PST", 0, "PST"},         {"GMT", 0, "GMT"},
        {"UTC", 0, "UTC"},         {"GMT", 300, "GMT-5"},     {"UTC", -180, "GMT+3"},
        {"AEST", -600, "GMT+10"},  {"Ist", -330, "GMT+5:30"}, {"", -60, "GMT+1"},
        {"\x1b\f\a", 0, "GMT"},    {"-03", 180, "GMT-3"},     {"E\xC3\x89", 0, "GMT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zoneDisplayName(row.name, row.zoneMinutes), row.expected);
    }
}

TEST(ClockNames, OwnNamesOfTwoToSixCapitalsInTheNotesThreeInTheListing) {
    struct Row {
        ClockReading reading;
        const char* noteName;  // clockNoteName
        const char* zoneName;  // clockZoneName
    };
    // -16230 seconds is 270.5 minutes west, cut to 270, hence "GMT-4:30". The last row shows the
    // two functions differing on "GMT" away from zero.
    const Row rows[] = {
        {{-14400, "EDT"}, "EDT", "EDT"},         {{39600, "AEDT"}, "AEDT", "GMT+11"},
        {{46800, "NZDT"}, "NZDT", "GMT+13"},     {{-10800, "-03"}, "GMT-3", "GMT-3"},
        {{3600, "ABCDEFG"}, "GMT+1", "GMT+1"},   {{3600, "A"}, "GMT+1", "GMT+1"},
        {{19830, "IST"}, "IST", "IST"},          {{-16230, "Edt"}, "GMT-4:30", "GMT-4:30"},  // whole minutes
        {{3600, "GMT"}, "GMT", "GMT+1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading.abbreviation);
        EXPECT_EQ(clockNoteName(row.reading), row.noteName);
        EXPECT_EQ(clockZoneName(row.reading), row.zoneName);
    }
}

TEST(DurationText, HoursThenMinutesSingularForOne) {
    // -330 reads like 330 since the sign is dropped, and 61 needs the singular in both parts.
    const std::pair<int, const char*> rows[] = {
        {60, "1 hour"},       {120, "2 hours"},    {30, "30 minutes"},        {1, "1 minute"},
        {90, "1 hour 30 minutes"}, {-330, "5 hours 30 minutes"}, {61, "1 hour 1 minute"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(durationText(row.first, Language::English), row.second);
    }
}

}  // namespace

}  // namespace korvex
