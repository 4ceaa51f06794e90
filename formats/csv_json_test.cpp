/*
 * Checks the CSV and JSON writers on a made-up year of 19 days, with no astronomy involved. The
 * fixtures build an event table, run settings and day clocks, makeShownYear combines them with the
 * run options into a ShownYear, and the writer under test turns that into text. CSV text is then
 * split into rows and compared whole, while JSON text is parsed back, or searched as text where
 * parsing would hide a difference. The tests share no state, since each builds its own fixtures.
 */
#include "formats/csv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/test_events.h"
#include "formats/json.h"

namespace korvex {
namespace {

/// A 2027 Fast (March 2 to 20, day 1 a Tuesday) at made-up times: sunrise
/// 6:09 and sunset 17:50 every day, but none on day 3, no sunset on day 4,
/// and day 19's sunset at 23:30.
EventTable madeUpTable() {
    // Both arrays are indexed by day minus one, so index 2 is day 3 and index 18 is day 19. The
    // default EventTime means no event. 23:30 lies within an hour of midnight, so a one-hour clock
    // change carries it into the next date.
    EventTable table = sameEveryDay(at(6, 9), at(17, 50));
    table.sunrise[2] = EventTime();
    table.sunset[2] = EventTime();
    table.sunset[3] = EventTime();
    table.sunset[18] = EventTime::at(23, 30);
    return table;
}

// zoneMinutes counts west of Greenwich as positive: 300 comes out as -05:00 and -330 as +05:30. An
// empty clockZone leaves the clock source and file name at their defaults; any other value makes
// the zone a zone file's.
RunSettings settings2027(int zoneMinutes, const char* zoneName, const char* clockZone) {
    RunSettings settings;
    std::strcpy(settings.locationName, "Our house");
    // The UTF-8 name differs from the plain one, so the JSON test can tell which of the two the
    // writer took. The escape \xBC ends at the r, which is no hex digit.
    std::strcpy(settings.locationNameUtf8, "Our house, Z\xC3\xBCrich");
    settings.year = 2027;
    settings.latitude = 40.714167;
    settings.longitude = 74.005833;  // west
    settings.zone.minutes = zoneMinutes;
    settings.zone.name = zoneName;
    if (clockZone[0] != '\0') {
        settings.zone.clock = ClockSource::ZoneFile;
        settings.zone.fileName = clockZone;
    }
    return settings;
}

/// New York's clock: one hour later from day 13 (March 14) on.
DayClocks eastern() {
    // Days 1 to 12 keep the default reading, and their rows then show the settings' own zone, EST
    // at -05:00.
    DayClocks clocks;
    for (int i = 12; i < FAST_DAYS; ++i) {
        clocks.days[i].differenceMinutes = 60;
        // This offset is in seconds east of Greenwich, the opposite sense to zoneMinutes: -14400 /
        // 3600 is -4 hours, shown as -04:00. It has to agree with the 60 minutes above, which move
        // the times from 300 to 240 minutes west.
        clocks.days[i].reading = {-14400, "EDT"};
    }
    return clocks;
}

// The flag decides whether the day clocks count at all: day 13's sunrise is 07:09 EDT with true
// and 06:09 EST with false.
RunOptions withClockTimes(bool clockTimes) {
    RunOptions options;
    options.clockTimes = clockTimes;
    return options;
}

/// The CSV file of the year.
bool csvOf(const RunSettings& settings, const RunOptions& options, const EventTable& table, const DayClocks& clocks,
           std::string& text) {
    return csv::text(makeShownYear(settings, options, table, clocks), FormatOptions{}, text);
}

/// The JSON file of the year.
bool jsonOf(const RunSettings& settings, const RunOptions& options, const EventTable& table, const DayClocks& clocks,
            std::string& text) {
    return json::text(makeShownYear(settings, options, table, clocks), FormatOptions{}, text);
}

// Splits text at each end marker and drops the marker. Text after the last marker is not returned
// but fails the expectation below, so "a\r\nb" gives one line and a failure, with start at 3 and
// the size at 4.
std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
        lines.push_back(text.substr(start, at - start));
    }
    EXPECT_EQ(start, text.size()) << "the last line is ended";
    return lines;
}

}  // namespace

TEST(CsvText, OffsetsAsIsoWritesThem) {
    struct Row {
        int minutesEast;
        const char* text;
    };
    // The negative rows with minutes show that the sign is taken before the division: -570 gives
    // 570 / 60 = 9 and 570 % 60 = 30, so -09:30. At -30 the hours are 0 and the minus must still
    // appear.
    const Row rows[] = {{120, "+02:00"}, {-240, "-04:00"}, {330, "+05:30"}, {0, "+00:00"},
                        {-570, "-09:30"}, {765, "+12:45"}, {840, "+14:00"}, {-30, "-00:30"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::string text;
        ASSERT_TRUE(offsetText(row.minutesEast, text));
        EXPECT_EQ(text, row.text);
    }
}

TEST(CsvText, RowsAreTheListingsShownTimesWithTheDaysZoneAndOffset) {
    const EventTable table = madeUpTable();
    const DayClocks clocks = eastern();
    const RunSettings settings = settings2027(300, "EST", "America/New_York");

    std::string clock;
    const RunOptions clockOptions = withClockTimes(true);
    ASSERT_TRUE(csvOf(settings, clockOptions, table, clocks, clock));
    const std::vector<std::string> rows = linesOf(clock, "\r\n");
    // A header and 19 days. With the header at index 0, rows[n] is day n; the assertion stops the
    // test before an index could run past the end.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "day,date,weekday,sunrise,sunset,zone,utc_offset");
    EXPECT_EQ(rows[1], "1,2027-03-02,Tuesday,06:09,17:50,EST,-05:00");
    EXPECT_EQ(rows[3], "3,2027-03-04,Thursday,,,EST,-05:00") << "no sunrise, no sunset: empty";
    EXPECT_EQ(rows[4], "4,2027-03-05,Friday,06:09,,EST,-05:00");
    EXPECT_EQ(rows[12], "12,2027-03-13,Saturday,06:09,17:50,EST,-05:00");
    EXPECT_EQ(rows[13], "13,2027-03-14,Sunday,07:09,18:50,EDT,-04:00");
    EXPECT_EQ(rows[19], "19,2027-03-20,Saturday,07:09,00:30,EDT,-04:00") << "past midnight, in its own row";

    // In standard time every row is the zone's, whatever the clock.
    std::string standard;
    const RunOptions standardOptions = withClockTimes(false);
    ASSERT_TRUE(csvOf(settings, standardOptions, table, clocks, standard));
    const std::vector<std::string> standardRows = linesOf(standard, "\r\n");
    ASSERT_EQ(standardRows.size(), 20u);
    EXPECT_EQ(standardRows[13], "13,2027-03-14,Sunday,06:09,17:50,EST,-05:00");
    EXPECT_EQ(standardRows[19], "19,2027-03-20,Saturday,06:09,23:30,EST,-05:00");

    // A half-hour zone east of Greenwich, typed: its own label and offset.
    const RunSettings india = settings2027(-330, "", "");
    // With no zone name given, the label is built from the offset. The default DayClocks shift
    // nothing, even though clock times are on.
    std::string half;
    ASSERT_TRUE(csvOf(india, clockOptions, table, DayClocks{}, half));
    EXPECT_EQ(linesOf(half, "\r\n")[1], "1,2027-03-02,Tuesday,06:09,17:50,GMT+5:30,+05:30");
}

TEST(CsvText, QuotesOnlyTheFieldsThatNeedIt) {
    const EventTable table = madeUpTable();
    const RunSettings settings = settings2027(0, "", "");
    ShownYear shown = makeShownYear(settings, RunOptions{}, table, DayClocks{});
    // The names are changed after makeShownYear, straight in the shown days, so that only the
    // writer's quoting is tested. Index 0 here is rows[1] below.
    shown.days[0].zoneName = "A,B";
    shown.days[1].zoneName = "say \"hi\"";
    std::string text;
    ASSERT_TRUE(csv::text(shown, FormatOptions{}, text));
    const std::vector<std::string> rows = linesOf(text, "\r\n");
    EXPECT_EQ(rows[1], "1,2027-03-02,Tuesday,06:09,17:50,\"A,B\",+00:00");
    EXPECT_EQ(rows[2], "2,2027-03-03,Wednesday,06:09,17:50,\"say \"\"hi\"\"\",+00:00");
    EXPECT_EQ(rows[3], "3,2027-03-04,Thursday,,,GMT,+00:00");
}

TEST(JsonText, ParsedBackGivesTheDocumentInItsOrder) {
    const EventTable table = madeUpTable();
    const DayClocks clocks = eastern();
    RunSettings settings = settings2027(300, "EST", "America/New_York");
    settings.foundPlace = "New York, United States of America";
    const RunOptions options = withClockTimes(true);
    std::string text;
    ASSERT_TRUE(jsonOf(settings, options, table, clocks, text));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.compare(0, 16, "{\n  \"place\": \"Ou"), 0) << "two blanks of indentation";

    // ordered_json keeps keys in the order they were read, so the key lists below check the file's
    // order; the plain json type would sort them.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : document.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"place", "found", "latitude", "longitude", "zone", "time_zone", "year",
                                              "badi_year", "clock_times", "days"}));
    EXPECT_EQ(document["place"], "Our house, Z\xC3\xBCrich");
    EXPECT_EQ(document["found"], "New York, United States of America");
    EXPECT_EQ(document["time_zone"], "America/New_York");
    EXPECT_EQ(document["latitude"], 40.714167);
    EXPECT_EQ(document["longitude"], -74.005833) << "east positive";
    EXPECT_EQ(document["zone"], "EST/EDT");
    EXPECT_EQ(document["year"], 2027);
    // The Fast falls just before the Badi new year in March, so 2027 still belongs to the year
    // that began in 2026: 2027 - 1844 = 183.
    EXPECT_EQ(document["badi_year"], 183);
    EXPECT_EQ(document["clock_times"], true);
    ASSERT_EQ(document["days"].size(), 19u);

    const nlohmann::ordered_json& first = document["days"][0];
    std::vector<std::string> dayKeys;
    for (const auto& item : first.items()) dayKeys.push_back(item.key());
    EXPECT_EQ(dayKeys, (std::vector<std::string>{"day", "date", "weekday", "sunrise", "sunset", "zone"}));
    EXPECT_EQ(first["day"], 1);
    EXPECT_EQ(first["date"], "2027-03-02");
    EXPECT_EQ(first["weekday"], "Tuesday");
    EXPECT_EQ(first["sunrise"], "2027-03-02T06:09:00-05:00");
    EXPECT_EQ(first["sunset"], "2027-03-02T17:50:00-05:00");
    EXPECT_EQ(first["zone"], "EST");
    EXPECT_TRUE(document["days"][2]["sunrise"].is_null());
    EXPECT_TRUE(document["days"][3]["sunset"].is_null());
    EXPECT_EQ(document["days"][13]["sunrise"], "2027-03-15T07:09:00-04:00");
    // 23:30 EST is 00:30 EDT of the next day: the instant's own date, though the row is March 20's.
    EXPECT_EQ(document["days"][18]["date"], "2027-03-20");
    EXPECT_EQ(document["days"][18]["sunset"], "2027-03-21T00:30:00-04:00");
}

TEST(JsonText, CoordinatesRoundToSixDecimalsWithoutANegativeZero) {
    const EventTable table = madeUpTable();
    RunSettings settings = settings2027(0, "", "");
    settings.latitude = 51.47787777777778;  // 51 28 40.36 N
    settings.longitude = 0.0;               // Greenwich
    settings.locationNameUtf8[0] = ' ';
    settings.locationNameUtf8[1] = '\0';
    std::string text;
    ASSERT_TRUE(
        jsonOf(settings, RunOptions{}, table, DayClocks{}, text));
    // Searched as text, because a parsed -0.0 compares equal to 0.0 and the sign would go
    // unnoticed.
    EXPECT_NE(text.find("\"latitude\": 51.477878,"), std::string::npos) << text.substr(0, 120);
    EXPECT_NE(text.find("\"longitude\": 0.0,"), std::string::npos) << "-0 of the west-positive zero";
    EXPECT_NE(text.find("\"place\": \"\","), std::string::npos) << "blanks only: no place, as in the calendar";
    EXPECT_NE(text.find("\"clock_times\": false,"), std::string::npos);
    EXPECT_NE(text.find("\"sunrise\": \"2027-03-02T06:09:00+00:00\""), std::string::npos);
}

TEST(JsonText, NoPlaceFoundAndAZoneWithoutAZoneFileAreNull) {
    const EventTable table = madeUpTable();
    struct Row {
        ClockSource clock;
        const char* why;
    };
    for (const Row& row : {Row{ClockSource::None, "a typed number or abbreviation"},
                           Row{ClockSource::PosixRules, "POSIX rules in TZ"}}) {
        SCOPED_TRACE(row.why);
        RunSettings settings = settings2027(300, "EST", "");
        settings.zone.clock = row.clock;
        // Filled in on purpose: time_zone must follow the clock source, not whether a file name
        // happens to be present.
        settings.zone.fileName = "EST5EDT";  // not a zone file's zone: never shown
        settings.zone.rules = "EST5EDT,M3.2.0,M11.1.0";
        std::string text;
        ASSERT_TRUE(
            jsonOf(settings, RunOptions{}, table, DayClocks{}, text));
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
        EXPECT_TRUE(document["found"].is_null());
        EXPECT_TRUE(document["time_zone"].is_null());
    }
}

}  // namespace korvex
