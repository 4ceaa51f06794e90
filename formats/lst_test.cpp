/*
 * Compares what the listing writer and the formatters beside it produce with known answers: whole
 * files byte for byte, the column positions of translated listings, and single header lines, rows,
 * times, file names and angles. A listing case fills RunSettings and an EventTable, makeShownYear
 * joins them into the year to be shown, and lst::text turns that into bytes. Zone minutes and
 * longitudes count positive to the west throughout. The tests share no state, so their order does
 * not matter; the whole expected listings are read from the fixtures directory.
 */
#include "formats/lst.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/test_events.h"
#include "core/test_records.h"
#include "formats/formats.h"
#include "formats/wording.h"
#include "solar/search.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

// Binary mode keeps the CR LF pairs as they stand in the file; text mode would change them on
// Windows and a byte for byte comparison would fail. A file that cannot be opened gives an empty
// string and no error, so the caller has to test for that.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fixture(const char* run, const char* file) {
    return readFile(std::string(KORVEX_FIXTURES_DIR) + "/" + run + "/" + file);
}

// The clock choice is copied into format because FormatOptions is the only set of options
// lst::text is given. DayClocks{} holds no day that differs from the standard zone, so these
// listings have no notes.
std::string listingOf(const RunSettings& settings, const EventTable& table, RunOptions options = RunOptions{},
                      Language language = Language::English) {
    FormatOptions format;
    format.language = language;
    format.twelveHourClock = options.twelveHourClock;
    std::string text;
    EXPECT_TRUE(lst::text(makeShownYear(settings, options, table, DayClocks{}), format, text));
    return text;
}

// One run whose whole listing is compared: fixture names the directory and listing the file in it.
struct ExpectedRun {
    const char* fixture;
    const char* listing;
    const char* location;
    int year;
    // Minutes west of Greenwich: 420 is GMT-7 and -120 is GMT+2.
    int zoneMinutes;
    // Degrees, north positive: 33 52 south is about -33.87.
    double latitude;
    // Degrees, west positive, so Haifa's 34 59 east is about -34.98.
    double longitude;
    bool twelveHourClock;
    const char* tzName;  // nullptr: a zone typed that is not the one offered
};

TEST(ListingText, MatchesWholeExpectedListingsByteForByte) {
    const ExpectedRun runs[] = {
        {"typical", "FAST151.LST", "Kalispell, MT", 1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE, true,
         "MST"},  // the place's own zone, typed
        {"typical-24h", "FAST151.LST", "Kalispell, MT", 1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE,
         false, "MST"},
        {"polar", "FAST151.LST", "North of Svalbard", 1995, 0, 89.0, 0.0, true, nullptr},
        {"far-east-zone", "FAST183.LST", "Greenwich on a far-east clock", 2027, -360, 0.0, 0.0, false, nullptr},
        {"every-message", "FAST186.LST", "Somewhere, NSW", 2030, 420, -(52 * 0.016666666666666666 + 33),
         -(12 * 0.016666666666666666 + 151), true, "MST"},
        {"fast-from-march-1", "FAST184.LST", "Haifa", 2028, -120, 32 + 49 * 0.016666666666666666,
         -(34 + 59 * 0.016666666666666666), true, "IST"},  // Haifa's own zone, typed
    };
    for (const ExpectedRun& run : runs) {
        SCOPED_TRACE(run.fixture);
        RunSettings settings;
        std::strcpy(settings.locationName, run.location);
        settings.year = run.year;
        settings.zone.minutes = run.zoneMinutes;
        settings.latitude = run.latitude;
        settings.longitude = run.longitude;
        if (run.tzName != nullptr) settings.zone.name = run.tzName;
        // The times are computed here and not typed in, so a mismatch can come from the solar
        // search as well as from the formatting.
        const EventTable table =
            computeEventTable(observation(run.year, run.zoneMinutes, run.latitude, run.longitude));
        const std::string expected = fixture(run.fixture, run.listing);
        // A missing file reads as empty, and stopping here tells that apart from a listing that
        // differs. ASSERT leaves the whole test, so the runs after this one are then not compared.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(listingOf(settings, table, RunOptions{run.twelveHourClock}), expected);
    }
}

/// Splits a listing at its CR LF line ends. Returns its lines.
std::vector<std::string> listingLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // end + 2 steps over both bytes of the line end; a lone CR or LF stays inside its line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // What follows the last CR LF counts as a line too: a listing closed by CR LF and a form feed
    // has the form feed as its last line, and an empty text gives one empty line.
    lines.push_back(text.substr(start));
    return lines;
}

TEST(ListingText, InEachLanguageKeepsItsColumnsOnTheTwentyFourHourClock) {
    // Kalispell 1995, as the 24-hour run lists it in English.
    RunSettings settings;
    std::strcpy(settings.locationName, "Kalispell, MT");
    settings.year = 1995;
    settings.zone.minutes = 420;
    settings.zone.name = "MST";
    settings.latitude = KALISPELL_LATITUDE;
    settings.longitude = KALISPELL_LONGITUDE;
    const EventTable table = computeEventTable(observation(1995, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE));
    const std::string english = fixture("typical-24h", "FAST151.LST");
    ASSERT_FALSE(english.empty());
    const std::vector<std::string> englishLines = listingLines(english);
    // RunOptions{} asks for the 12-hour clock, as this match with the typical listing shows. The
    // translated runs below pass the same options and are still held against the 24-hour file.
    EXPECT_EQ(listingOf(settings, table, RunOptions{}, Language::English), fixture("typical", "FAST151.LST"));

    const Language languages[] = {Language::Persian, Language::Spanish, Language::French, Language::Portuguese,
                                  Language::German,  Language::Swahili, Language::Hindi,  Language::Vietnamese};
    for (const Language language : languages) {
        SCOPED_TRACE(languageCode(language));
        // No /24 asked: a translated run lists times on the 24-hour clock.
        const std::string text = listingOf(settings, table, RunOptions{}, language);
        // The clock follows the run's language, not the listing's: Persian, Hindi and Vietnamese
        // fall back to English words but keep 24-hour times, so their text must equal the 24-hour
        // English file.
        if (listingLanguage(language) == Language::English) {
            EXPECT_EQ(text, english) << "code page 437 has no letters for it: the English listing";
            continue;
        }
        EXPECT_EQ(listingLanguage(language), language);
        // cp437FromUtf8 writes '?' for a character it has no form for, and the English listing's
        // own text needs none, so one '?' means a lost letter.
        EXPECT_EQ(text.find('?'), std::string::npos) << "every letter has a code page 437 form";
        const std::vector<std::string> lines = listingLines(text);
        // This must stop the test on failure, since the fixed line numbers below would index past
        // the end of a shorter listing.
        ASSERT_EQ(lines.size(), englishLines.size());
        // The header's labels end where the English ones end, before the same values.
        for (std::size_t i = 4; i < 8; ++i) {
            EXPECT_EQ(lines[i].substr(12), englishLines[i].substr(12)) << lines[i];
        }
        const std::string heads = lines[15];
        const Word columnHeads[] = {LISTING_COLUMN_DAY, LISTING_COLUMN_MARCH, LISTING_COLUMN_SUNRISE,
                                    LISTING_COLUMN_SUNSET};
        // Byte offsets, which equal columns because code page 437 has one byte for a character.
        // The heads are converted before their size is taken for the same reason: in UTF-8 an
        // accented letter would count twice.
        const std::size_t columns[] = {18, 28, 38, 50};
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            const std::string head = cp437FromUtf8(say(language, columnHeads[i]));
            EXPECT_EQ(heads.compare(columns[i], head.size(), head), 0) << heads << " lacks " << head;
            // The line below the heads underlines each with as many dashes as it has letters.
            EXPECT_EQ(lines[16].compare(columns[i], head.size(), std::string(head.size(), '-')), 0) << lines[16];
            // Strictly less leaves at least one blank between neighbours: the head at 18 may have
            // at most 9 letters, as the next starts at 28.
            if (i + 1 < std::size(columns)) {
                EXPECT_LT(columns[i] + head.size(), columns[i + 1]) << head;
            }
        }
        // Each row: the English row's numbers and times where they were, its weekday in the language.
        for (std::size_t row = 0; row < FAST_DAYS; ++row) {
            // The rows stand on every second line from index 18, so the nineteenth is at 18 + 2 *
            // 18 = 54.
            const std::string& line = lines[18 + 2 * row];
            const std::string& englishLine = englishLines[18 + 2 * row];
            ASSERT_EQ(line.size(), englishLine.size()) << line;
            // Bytes 24 to 26 hold the weekday, three letters in either language. The day of the
            // Fast lies before it, the date and both times after it.
            EXPECT_EQ(line.substr(0, 24), englishLine.substr(0, 24));
            EXPECT_EQ(line.substr(27), englishLine.substr(27));
        }
    }
}

TEST(ListingText, RowsAndHeaderPieces) {
    RunSettings settings;
    settings.year = 1995;
    EventTable table;
    // One time on all days makes the rows predictable. The first sunrise is then cleared, so that
    // row 1 shows a missing event beside a present one.
    for (int i = 0; i < FAST_DAYS; ++i) table.sunrise[i] = table.sunset[i] = EventTime::at(18, 23);
    table.sunrise[0] = EventTime{};
    const std::string text = listingOf(settings, table);
    // 0 0 0 shows two blanks before the degrees and one before the seconds.
    EXPECT_NE(text.find("   Latitude:   0\xA7 00'  0.00\" N\r\n"), std::string::npos);
    // A longitude of zero is written as west, as a latitude of zero is written as north.
    EXPECT_NE(text.find("  Longitude:   0\xA7 00'  0.00\" W\r\n"), std::string::npos);
    EXPECT_NE(text.find("  Time Zone: GMT\r\n"), std::string::npos);
    // Day 1 of 1995 is Thursday, March 2. The CR LF at the front of the pattern ties it to the
    // start of a line, so the indent is checked as well.
    EXPECT_NE(text.find("\r\n                    1   Thu   2        (none)     6:23PM\r\n"), std::string::npos);
    // The form feed comes straight after the last row: without notes there is no empty line.
    EXPECT_NE(text.find("\r\n                   19   Mon  20        6:23PM     6:23PM\r\n\f"), std::string::npos);
    EXPECT_EQ(text.back(), '\f');
    // Every line feed has its carriage return.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_EQ(text[i - 1], '\r') << "at byte " << i;
        }
    }
}

/// An angle as the coordinate prompts convert degrees, minutes and seconds.
double typedAngle(double degrees, double minutes, double seconds) {
    // The factors are 1/60 and 1/3600 as doubles, and the degrees are added last. Dividing, or
    // adding in another order, could change the last bits and so the side of a rounding limit on
    // which an angle falls.
    return (minutes * 0.016666666666666666 + seconds * 0.0002777777777777778) + degrees;
}

TEST(ListingText, SecondsThatRoundToSixtyCarry) {
    struct Row {
        double latitude;
        double longitude;
        const char* latitudeLine;
        const char* longitudeLine;
        const char* why;
    };
    // The listing prints two decimals, so seconds of 59.996 would come out as 60.00 without a
    // carry. They become 0.00 and add a minute, which may in turn fill the degree, while 59.994
    // prints as 59.99.
    const Row rows[] = {
        {typedAngle(48, 11, 59.996), -typedAngle(179, 59, 59.999), "   Latitude:  48\xA7 12'  0.00\" N\r\n",
         "  Longitude: 180\xA7 00'  0.00\" E\r\n", "into the minutes; through the minutes into the degrees"},
        {typedAngle(48, 11, 59.994), typedAngle(0, 59, 59.996), "   Latitude:  48\xA7 11' 59.99\" N\r\n",
         "  Longitude:   1\xA7 00'  0.00\" W\r\n", "59.994 stays; 0 59 59.996 becomes one degree"},
        {-typedAngle(89, 59, 59.999), typedAngle(0, 0, 59.996), "   Latitude:  90\xA7 00'  0.00\" S\r\n",
         "  Longitude:   0\xA7 01'  0.00\" W\r\n", "to the pole; the letter stays"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RunSettings settings;
        settings.year = 1995;
        settings.latitude = row.latitude;
        settings.longitude = row.longitude;
        // A table without events will do, as only header lines are looked for.
        const std::string text = listingOf(settings, EventTable{});
        EXPECT_NE(text.find(row.latitudeLine), std::string::npos) << text.substr(0, 120);
        EXPECT_NE(text.find(row.longitudeLine), std::string::npos) << text.substr(0, 160);
    }
}

TEST(ListingFormats, EventTimes) {
    struct Row {
        EventTime time;
        bool twelveHour;
        const char* expected;
    };
    RunSettings settings;
    settings.year = 2027;
    // The column is seven characters wide on the 12-hour clock and eight on the 24-hour one. Hours
    // 0 and 12 both print as 12, with AM and PM; from 13 on twelve is taken off, so 13:00 gives
    // 1:00PM. Midnight, 00:00, is a time and must not pass for a missing event.
    const Row rows[] = {
        {EventTime::at(7, 17), true, " 7:17AM"},   {EventTime::at(18, 23), true, " 6:23PM"},
        {EventTime::at(12, 5), true, "12:05PM"},   {EventTime::at(0, 40), true, "12:40AM"},
        {EventTime::at(23, 59), true, "11:59PM"},  {EventTime::at(13, 0), true, " 1:00PM"},
        {EventTime{}, true, " (none)"},            {EventTime{}, false, " (none)"},
        {EventTime::at(7, 17), false, " 07:17  "}, {EventTime::at(18, 3), false, " 18:03  "},
        {EventTime::at(0, 0), false, " 00:00  "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        // eventTimeText takes a ShownTime, so the EventTime goes through makeShownYear first. With
        // no clock difference 7:17 is 437 minutes, which splits into 437 / 60 = 7 and 437 % 60 =
        // 17.
        const ShownYear shown =
            makeShownYear(settings, RunOptions{}, sameEveryDay(row.time, row.time), DayClocks{});
        EXPECT_EQ(eventTimeText(shown.days[0].sunrise, row.twelveHour, Language::English), row.expected);
    }
}

TEST(ListingFormats, LabelsNamesAndWeekdays) {
    struct Name {
        int year;
        // Index of the format. The rows below fix 2, 3 and 4 as csv, json and html, so reordering
        // the formats breaks them.
        std::size_t format;
        const char* name;
    };
    // The number in a name is the year less 1844: 1995 gives 151 and 2080 gives 236.
    const Name names[] = {{1995, LISTING_FORMAT, "FAST151.LST"}, {1980, LISTING_FORMAT, "FAST136.LST"},
                          {2080, LISTING_FORMAT, "FAST236.LST"}, {1995, CALENDAR_FORMAT, "FAST151.ics"},
                          {2027, 2, "FAST183.csv"},            {1995, 3, "FAST151.json"},
                          {2080, 4, "FAST236.html"}};
    for (const Name& name : names) {
        SCOPED_TRACE(name.name);
        RunSettings settings;
        settings.year = name.year;
        EXPECT_EQ(formatFileName(makeShownYear(settings, RunOptions{}, EventTable{}, DayClocks{}), name.format),
                  name.name);
    }

    struct Row {
        int year;
        // Counted from 0 for Sunday, which the two name lookups at the end of the test bear out.
        int weekday;
    };
    // The weekday of the Fast's first day: March 2 up to 2015, then March 1 or 2.
    const Row rows[] = {{1980, 0}, {1995, 4}, {1996, 6}, {2000, 4}, {2026, 1}, {2028, 3}, {2080, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        RunSettings settings;
        settings.year = row.year;
        const ShownYear shown = makeShownYear(settings, RunOptions{}, EventTable{}, DayClocks{});
        EXPECT_EQ(shown.days[0].weekday, row.weekday);
        // The last day is 18 days after the first, four weekdays on: Thursday (4) in 1995 gives 22
        // % 7 = 1, a Monday.
        EXPECT_EQ(shown.days[18].weekday, (row.weekday + 18) % 7);
    }
    // say gives a C string, so the letters have to be compared and not the pointers.
    EXPECT_STREQ(say(Language::English, SHORT_WEEKDAY_NAMES[4]), "Thu");
    EXPECT_STREQ(say(Language::English, WEEKDAY_NAMES[1]), "Monday");
}

TEST(ListingFormats, DegreesToDmsKeepsWholeSeconds) {
    const Dms kalispell = degreesToDms(KALISPELL_LATITUDE);
    // Degrees and minutes are whole numbers held in doubles and compare exactly; the seconds carry
    // the rounding of the fraction and need a tolerance.
    EXPECT_EQ(kalispell.degrees, 48.0);
    EXPECT_EQ(kalispell.minutes, 11.0);
    EXPECT_NEAR(kalispell.seconds, 45.0, 1e-4);
    const Dms zero = degreesToDms(0.0);
    EXPECT_EQ(zero.degrees, 0.0);
    EXPECT_EQ(zero.minutes, 0.0);
    EXPECT_NEAR(zero.seconds, 0.0, 1e-4);
    const Dms whole = degreesToDms(20.0 / 60.0);  // 0 20 0 must not show as 0 19 59.99
    EXPECT_EQ(whole.minutes, 20.0);
}

}  // namespace

}  // namespace korvex
