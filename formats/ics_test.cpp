/*
 * Checks the calendar writer from its UTC time stamps up to whole files in nine languages. A test
 * starts from plainCase, changes the few inputs it is about, and hands the result to textOf, which
 * builds the shown year and writes the calendar. The text then goes through physicalLines, or
 * through contentLines where folds must be undone first, and eventLines cuts one day's event out
 * of those lines. Tests address properties by position, so a property added to or moved within the
 * header or an event shifts the indices throughout. Most expectations are literal octets; the
 * language test instead builds its own from the word tables.
 */
#include "formats/ics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/text_format.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

/// The lines between CR LFs; every one of them, a continuation too, must be
/// within 75 octets, so every test that reads a calendar checks that.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search resumes two octets on, past both CR and LF, so a lone CR or LF stays inside its
    // line and counts towards its length.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
        // EXPECT, not ASSERT: a function that returns a value cannot use gtest's fatal checks, and
        // reading on reports every line that is too long. The size after the push is the line's
        // number counted from 1.
        EXPECT_LE(lines.back().size(), 75U) << "line " << lines.size() << ": " << lines.back();
    }
    // Holds when the text ends exactly with a CR LF: start then stands just past it. An unfinished
    // last line would otherwise be dropped from the result unnoticed.
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

/// The content lines, each continuation joined to its line without its blank.
std::vector<std::string> contentLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : physicalLines(text)) {
        // A fold is CR LF and one blank, so exactly one blank goes; a second one belongs to the
        // value. A blank at the start of the very first line has nothing to join and stays as it
        // is.
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The lines of the event of day i + 1, BEGIN and END excluded.
std::vector<std::string> eventLines(const std::vector<std::string>& lines, int i) {
    // Starts at -1 so that the first BEGIN:VEVENT makes it 0, the index of day 1.
    int seen = -1;
    std::vector<std::string> event;
    for (const std::string& line : lines) {
        // Whole lines are compared, so the BEGIN:VALARM and END:VALARM inside an event are kept as
        // its own lines.
        if (line == "BEGIN:VEVENT") {
            ++seen;
        } else if (line == "END:VEVENT") {
            // At the end of an earlier event the search simply goes on; the lines between two
            // events match no branch, or are skipped because seen is still below i.
            if (seen == i) return event;
        } else if (seen == i) {
            event.push_back(line);
        }
    }
    ADD_FAILURE() << "no event " << i + 1;
    return event;
}

/// Every day from 6:00 to 18:00 on the table's clock, shown as "6:00AM" and " 6:00PM".
struct Case {
    RunSettings settings;
    EventTable table;
    // With its defaults the shown times and zone are the table's own; an entry for a day changes
    // the texts shown for that day.
    DayClocks clocks;
    RunOptions options;
    FormatOptions format;
};
Case plainCase(const char* placeUtf8) {
    Case c;
    c.settings.year = 2027;
    c.settings.latitude = 62.2;
    // West is positive for the longitude and for the zone alike: -6.1333 is written as 6.1333E,
    // and -60 minutes is GMT+1, which turns 6:00 into 05:00 UTC.
    c.settings.longitude = -6.133333333333333;
    c.settings.zone.minutes = -60;
    std::strcpy(c.settings.locationNameUtf8, placeUtf8);
    for (int i = 0; i < FAST_DAYS; ++i) {
        c.table.sunrise[i] = EventTime::at(6, 0);
        c.table.sunset[i] = EventTime::at(18, 0);
    }
    return c;
}

// The default stamp is 2027-01-01 00:00 UTC, fixed so that DTSTAMP is the same on every run. It
// replaces whatever stampSeconds the case holds, in a copy, so one case can be written several
// times.
std::string textOf(const Case& c, long long stamp = 1798761600) {
    std::string text;
    FormatOptions format = c.format;
    format.stampSeconds = stamp;
    EXPECT_TRUE(ics::text(makeShownYear(c.settings, c.options, c.table, c.clocks), format, text));
    return text;
}

// Expected times from `date -u -d @SECONDS +%Y%m%dT%H%M%SZ` and by hand.
TEST(CalendarUtc, LocalMinutesAcrossTheDateLineBothWays) {
    // Days of the year count from 1: in 2027 day 60 is March 1, in 2028 it is February 29. UTC is
    // the clock's minutes plus the zone's, so 0:30 on day 62 with -120 gives -90 minutes, which is
    // 22:30 on March 2.
    struct Row {
        int year, dayOfYear, clockMinutes, zoneMinutes;
        const char* expected;
        const char* why;
    };
    const Row rows[] = {
        {2027, 62, 30, -120, "20270302T223000Z", "12:30AM on March 3 at GMT+2"},
        {2027, 62, 23 * 60 + 50, 120, "20270304T015000Z", "11:50PM on March 3 at GMT-2"},
        {2028, 61, 10, -60, "20280229T231000Z", "12:10AM on March 1, 2028 at GMT+1: a leap day"},
        {2027, 60, 10, -60, "20270228T231000Z", "12:10AM on March 1, 2027 at GMT+1: no leap day"},
        {2027, 61, 5 * 60, -720, "20270301T170000Z", "5:00AM at GMT+12, the day before in UTC"},
        {2027, 61, 20 * 60, 720, "20270303T080000Z", "8:00PM at GMT-12, the day after in UTC"},
        {2027, 79, 23 * 60 + 59, 720, "20270321T115900Z", "the last minute at GMT-12"},
        {2027, 61, 0, 0, "20270302T000000Z", "midnight at GMT"},
        {2027, 61, 7 * 60 + 17, -330, "20270302T014700Z", "half an hour: GMT+5:30"},
        {2027, 61, 12 * 60, 345, "20270302T174500Z", "GMT-5:45"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        std::string text;
        ASSERT_TRUE(utcStampText(utcSecondsOf(row.year, row.dayOfYear, row.clockMinutes, row.zoneMinutes), text));
        EXPECT_EQ(text, row.expected);
    }
    // The rows above are whole minutes; 1803969359 ends in 59 seconds and so checks that field
    // too. The first and last entries are the two ends of the range that utcStampText accepts.
    const struct {
        long long seconds;
        const char* expected;
    } stamps[] = {{0, "19700101T000000Z"},
                  {1798761600, "20270101T000000Z"},
                  {1803969359, "20270302T063559Z"},
                  {LAST_CALENDAR_STAMP_SECONDS, "99991231T235959Z"}};
    for (const auto& stamp : stamps) {
        std::string text;
        ASSERT_TRUE(utcStampText(stamp.seconds, text));
        EXPECT_EQ(text, stamp.expected);
    }
}

TEST(CalendarText, HeaderTimedEventAndLineEnds) {
    const Case c = plainCase("Kalispell, MT");
    const std::string text = textOf(c);
    const std::vector<std::string> lines = physicalLines(text);
    // Fatal, because the iterators below would run past the end of a shorter list.
    ASSERT_GE(lines.size(), 8U);
    const std::vector<std::string> header(lines.begin(), lines.begin() + 7);
    const std::vector<std::string> expectedHeader = {
        "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//korvex//korvex 2.13//EN", "CALSCALE:GREGORIAN",
        "METHOD:PUBLISH", "NAME:Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, Kalispell\\, MT",
        "X-WR-CALNAME:Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, Kalispell\\, MT"};
    EXPECT_EQ(header, expectedHeader);
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    // Seven lines of properties plus BEGIN and END make nine, so the file has 7 + 171 + 1 = 179
    // lines. The count is of physical lines and holds because none of this case's lines is long
    // enough to fold.
    EXPECT_EQ(lines.size(), 7U + 19U * 9U + 1U);  // nineteen events of nine lines

    // The summary's literal is split after \xBB because a hex escape takes in every hex digit that
    // follows, and the A of the next word is one.
    const std::vector<std::string> expectedFirst = {
        "UID:183-01-62.2000N-6.1333E@korvex",
        "DTSTAMP:20270101T000000Z",
        "DTSTART:20270302T050000Z",
        "DTEND:20270302T170000Z",
        "SUMMARY:Fast\\, day 1 of \xCA\xBB" "Al\xC3\xA1",
        "DESCRIPTION:Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1\\, Kalispell\\, MT",
        "TRANSP:TRANSPARENT",
    };
    EXPECT_EQ(eventLines(lines, 0), expectedFirst);
    // Index 18 is day 19. Its number, its date and its summary must all have moved on together,
    // while the coordinates in the UID stay.
    const std::vector<std::string> last = eventLines(lines, 18);
    ASSERT_EQ(last.size(), 7U);
    EXPECT_EQ(last[0], "UID:183-19-62.2000N-6.1333E@korvex");
    EXPECT_EQ(last[2], "DTSTART:20270320T050000Z");  // March 2 + 18 days
    EXPECT_EQ(last[4], "SUMMARY:Fast\\, day 19 of \xCA\xBB" "Al\xC3\xA1");
}

TEST(CalendarText, AllDayEventsForDaysWithoutATimedFast) {
    Case c = plainCase("X");
    c.settings.year = 2028;  // the Fast from March 1 of a leap year
    // A default EventTime stands for an event that does not happen that day. Indices here count
    // from 0, while the rows below name days from 1.
    c.table.sunrise[0] = EventTime{};
    c.table.sunset[1] = EventTime{};
    c.table.sunrise[2] = EventTime::at(18, 0);  // a sunset at the sunrise's minute
    c.table.sunrise[3] = EventTime::at(18, 1);  // a sunset before its sunrise
    c.table.sunrise[4] = EventTime::at(17, 59);  // the earliest sunrise that still makes a timed day
    c.table.sunrise[18] = EventTime{};
    c.table.sunset[18] = EventTime{};
    const std::vector<std::string> lines = physicalLines(textOf(c));
    struct Row {
        int day;
        const char* start;
        const char* end;
        const char* why;
    };
    // An all-day DTEND is the first day no longer covered, so a single day ends on the next date.
    // Day 5 shows the limit from the other side: 17:59 to 18:00 at GMT+1 is 16:59 to 17:00 UTC,
    // one minute long and still timed.
    const Row rows[] = {
        {1, "DTSTART;VALUE=DATE:20280301", "DTEND;VALUE=DATE:20280302", "no sunrise"},
        {2, "DTSTART;VALUE=DATE:20280302", "DTEND;VALUE=DATE:20280303", "no sunset"},
        {3, "DTSTART;VALUE=DATE:20280303", "DTEND;VALUE=DATE:20280304", "sunset at the sunrise's minute"},
        {4, "DTSTART;VALUE=DATE:20280304", "DTEND;VALUE=DATE:20280305", "sunset before sunrise"},
        {5, "DTSTART:20280305T165900Z", "DTEND:20280305T170000Z", "a minute of day: timed"},
        {19, "DTSTART;VALUE=DATE:20280319", "DTEND;VALUE=DATE:20280320", "neither, on the last day"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const std::vector<std::string> event = eventLines(lines, row.day - 1);
        // An all-day event has the same seven properties in the same order as a timed one, so the
        // same indices serve both.
        ASSERT_EQ(event.size(), 7U);
        EXPECT_EQ(event[2], row.start);
        EXPECT_EQ(event[3], row.end);
        EXPECT_EQ(event[0].substr(0, 7), "UID:184");
    }
    // Losing the sunrise changes the event's form but not what it tells: the description still
    // gives the sunset, and a word in place of the missing time.
    EXPECT_EQ(eventLines(lines, 0)[5], "DESCRIPTION:Sunrise (none)\\, sunset 6:00PM\\, GMT+1\\, X");
}

TEST(CalendarText, PlacesAndEscapes) {
    struct Row {
        const char* place;
        const char* title;        // NAME's value
        const char* description;  // DESCRIPTION's value
        const char* why;
    };
    // A place is joined with a comma and a blank, and the comma is escaped like one in the place
    // itself. Without a place both go, so no title ends in a separator. For " A " two blanks
    // follow the comma: the separator's and the place's own. Colon and double quote stay bare,
    // since a text value escapes neither.
    const Row rows[] = {
        {"", "Bah\xC3\xA1'\xC3\xAD Fast 183 BE", "Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1", "no place"},
        {"   ", "Bah\xC3\xA1'\xC3\xAD Fast 183 BE", "Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1",
         "blanks only count as no place"},
        {" A ", "Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\,  A ", "Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1\\,  A ",
         "other blanks stay"},
        {"a\\b;c,d:e\"f", "Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, a\\\\b\\;c\\,d:e\"f",
         "Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1\\, a\\\\b\\;c\\,d:e\"f", "backslash, semicolon and comma"},
        {"\xC3\x98rsta \xE6\x9D\xB1", "Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, \xC3\x98rsta \xE6\x9D\xB1",
         "Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1\\, \xC3\x98rsta \xE6\x9D\xB1", "UTF-8 as it is"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const std::vector<std::string> lines = contentLines(textOf(plainCase(row.place)));
        ASSERT_GE(lines.size(), 7U);
        // NAME and X-WR-CALNAME must carry the same title: calendar programs differ in which of
        // the two they read.
        EXPECT_EQ(lines[5], std::string("NAME:") + row.title);
        EXPECT_EQ(lines[6], std::string("X-WR-CALNAME:") + row.title);
        EXPECT_EQ(eventLines(lines, 0)[5], std::string("DESCRIPTION:") + row.description);
    }
}

TEST(CalendarText, DescriptionsTakeTheShownTextsOfEachDay) {
    Case c = plainCase("P");
    c.clocks.days[1].differenceMinutes = 60;  // a daylight-saving clock's times and zone
    // The shown texts move by the 60 minutes, from 6:00 to 7:00, and take the name EET. The
    // instant does not move: 7:00 in EET, two hours east, and 6:00 at GMT+1 are both 05:00 UTC, as
    // the DTSTART check below demands.
    c.clocks.days[1].reading = {7200, "EET"};
    const std::vector<std::string> lines = physicalLines(textOf(c));
    EXPECT_EQ(eventLines(lines, 0)[5], "DESCRIPTION:Sunrise 6:00AM\\, sunset 6:00PM\\, GMT+1\\, P");
    EXPECT_EQ(eventLines(lines, 1)[5], "DESCRIPTION:Sunrise 7:00AM\\, sunset 7:00PM\\, EET\\, P");
    EXPECT_EQ(eventLines(lines, 1)[2], "DTSTART:20270303T050000Z");  // UTC stays the table's
    c.format.twelveHourClock = false;  // the 24-hour column
    EXPECT_EQ(eventLines(physicalLines(textOf(c)), 0)[5], "DESCRIPTION:Sunrise 06:00\\, sunset 18:00\\, GMT+1\\, P");
}

TEST(CalendarText, UidCoordinates) {
    struct Row {
        double latitude, longitude;
        const char* uid;
        const char* why;
    };
    // Coordinates are rounded to four decimals, so 40.71666 gives 40.7167. The letter comes from
    // the unrounded value: -0.00001 shows as 0.0000 yet keeps its S. Calendar programs recognise
    // an event by its UID, so a change of this form would make a second import add events instead
    // of updating them.
    const Row rows[] = {
        {40.71666666666667, 74.0, "UID:183-01-40.7167N-74.0000W@korvex", "north and west"},
        {-33.86666666666667, -151.2, "UID:183-01-33.8667S-151.2000E@korvex", "south and east"},
        {0.0, 0.0, "UID:183-01-0.0000N-0.0000W@korvex", "zero is north and west"},
        {-0.00001, -179.99994, "UID:183-01-0.0000S-179.9999E@korvex", "letters from the sign, not the digits"},
        {90.0, 180.0, "UID:183-01-90.0000N-180.0000W@korvex", "the largest"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Case c = plainCase("P");
        c.settings.latitude = row.latitude;
        c.settings.longitude = row.longitude;
        c.settings.zone.minutes = 300;  // the zone does not enter the UID
        EXPECT_EQ(eventLines(physicalLines(textOf(c)), 0)[0], row.uid);
    }
}

TEST(CalendarText, LongLinesFoldAtWholeCharacters) {
    // "NAME:Bahá'í Fast 183 BE\, " is 28 octets; the place fills the rest.
    struct Row {
        std::string place;
        std::vector<std::string> nameLines;
        const char* why;
    };
    const std::string a46(46, 'a');
    const std::string prefix = "NAME:Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, ";
    const Row rows[] = {
        {a46 + "b", {prefix + a46 + "b"}, "75 octets: one line"},
        {a46 + "bc", {prefix + a46 + "b", " c"}, "76 octets: the 76th on a continuation"},
        {a46 + "\xC3\xA9", {prefix + a46, " \xC3\xA9"}, "a character across octet 75 moves whole"},
        {a46 + "b\xE2\x80\x94", {prefix + a46 + "b", " \xE2\x80\x94"}, "a three-byte character just after"},
        {a46 + ",", {prefix + a46 + "\\", " ,"}, "an escape's two characters can part: unfolding comes first"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const std::vector<std::string> lines = physicalLines(textOf(plainCase(row.place.c_str())));
        // Compares as many lines as the row expects, from NAME at index 5; the check after it that
        // X-WR-CALNAME follows at once proves there is no further continuation.
        const std::vector<std::string> name(lines.begin() + 5, lines.begin() + 5 + row.nameLines.size());
        EXPECT_EQ(name, row.nameLines);
        EXPECT_EQ(lines[5 + row.nameLines.size()].substr(0, 13), "X-WR-CALNAME:");
    }

    // Places of 79 characters that make lines of several folds: every
    // physical line within 75 octets (physicalLines checks it), no character
    // split, and unfolding gives the place back.
    struct LongPlace {
        std::string place;
        std::string escaped;
        bool fillsAContinuation;  // some continuation is 75 octets, its blank included
        const char* why;
    };
    std::string emoji;
    // Each character is four octets. After its blank a continuation holds 18 of them, 1 + 72 = 73
    // octets, since a nineteenth would reach 77; so none is ever a full 75.
    for (int i = 0; i < LOCATION_CAPACITY; ++i) emoji += "\xF0\x9F\x98\x80";
    const std::string commas(LOCATION_CAPACITY, ',');
    std::string escapedCommas;
    // The first line takes 75 - 28 = 47 of the 158 octets, which leaves 111; the next takes a
    // blank and 74 more, a full 75. An off-by-one that forgot the blank would make it 76.
    for (int i = 0; i < LOCATION_CAPACITY; ++i) escapedCommas += "\\,";
    const LongPlace places[] = {
        {emoji, emoji, false, "four-byte characters: each continuation ends short of 75"},
        {commas, escapedCommas, true, "158 escaped octets: a continuation of a full 75, its blank counted"},
    };
    for (const LongPlace& row : places) {
        SCOPED_TRACE(row.why);
        const std::string text = textOf(plainCase(row.place.c_str()));
        std::size_t fullLines = 0;
        for (const std::string& line : physicalLines(text)) {
            ASSERT_FALSE(line.empty());
            if (line.size() == 75U && line[0] == ' ') ++fullLines;
            // Skips the fold's blank, so that the check looks at the first octet of the text
            // itself.
            const std::size_t body = line[0] == ' ' ? 1 : 0;
            if (line.size() > body) {
                // In UTF-8 the octets after a character's first have 10 as their top two bits. A
                // line that began with one would show that a character had been cut in two.
                EXPECT_NE(static_cast<unsigned char>(line[body]) & 0xC0, 0x80) << line;
            }
        }
        // Compared both ways: the commas must fill a continuation, and the four-byte characters
        // must not.
        EXPECT_EQ(fullLines > 0, row.fillsAContinuation);
        const std::vector<std::string> lines = contentLines(text);
        EXPECT_EQ(lines[5], "NAME:Bah\xC3\xA1'\xC3\xAD Fast 183 BE\\, " + row.escaped);
    }
}

}  // namespace

TEST(CalendarText, RemindersBeforeSunriseAndSunsetOfTimedEventsOnly) {
    Case c = plainCase("X");
    c.table.sunset[1] = EventTime{};  // day 2: an all-day event
    struct Row {
        int minutes;
        std::vector<std::string> alarms;
    };
    // One minute takes the singular. Zero drops both the "in" phrase and the minus sign, and 240
    // stays in minutes instead of becoming four hours. A TRIGGER counts from the event's start
    // unless RELATED=END is given, which is why just the sunset alarm names it.
    const Row rows[] = {
        {15,
         {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunrise in 15 minutes", "TRIGGER:-PT15M", "END:VALARM",
          "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunset in 15 minutes", "TRIGGER;RELATED=END:-PT15M",
          "END:VALARM"}},
        {1,
         {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunrise in 1 minute", "TRIGGER:-PT1M", "END:VALARM",
          "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunset in 1 minute", "TRIGGER;RELATED=END:-PT1M",
          "END:VALARM"}},
        {0,
         {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunrise", "TRIGGER:PT0M", "END:VALARM", "BEGIN:VALARM",
          "ACTION:DISPLAY", "DESCRIPTION:Sunset", "TRIGGER;RELATED=END:PT0M", "END:VALARM"}},
        {240,
         {"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunrise in 240 minutes", "TRIGGER:-PT240M", "END:VALARM",
          "BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Sunset in 240 minutes", "TRIGGER;RELATED=END:-PT240M",
          "END:VALARM"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minutes);
        c.format.remindMinutes = row.minutes;
        const std::vector<std::string> lines = physicalLines(textOf(c));
        const std::vector<std::string> timed = eventLines(lines, 0);
        // Seven properties and two alarms of five lines each. Fatal, because the positions below
        // rely on it.
        ASSERT_EQ(timed.size(), 17U);
        EXPECT_EQ(timed[6], "TRANSP:TRANSPARENT") << "the alarms come last, before END:VEVENT";
        EXPECT_EQ(std::vector<std::string>(timed.begin() + 7, timed.end()), row.alarms);
        EXPECT_EQ(eventLines(lines, 1).size(), 7U) << "an all-day event gets no alarm";
    }
    c.format.remindMinutes = -1;
    EXPECT_EQ(eventLines(physicalLines(textOf(c)), 0).size(), 7U) << "no reminder asked: no alarm";
}

}  // namespace korvex

namespace korvex {
namespace {

/// A word formatted with one number, as the calendar's texts are.
std::string saidWith(const char* format, int number) {
    std::string text;
    // The format must take exactly one number. A failure here is reported as a fault of the word,
    // apart from the comparison that then fails too.
    EXPECT_TRUE(formatText(text, format, number));
    return text;
}

/// A text as the calendar escapes it.
std::string icsEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // One pass over the input, so an added backslash is never escaped again: "Kalispell, MT"
        // becomes "Kalispell\, MT".
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        out += c;
    }
    return out;
}

TEST(CalendarText, InEachLanguageItsWordsNamedByTheLanguageParameter) {
    const Language languages[] = {Language::Persian, Language::Spanish, Language::French, Language::Portuguese,
                                  Language::German,  Language::Swahili, Language::Hindi,  Language::Vietnamese};
    for (const Language language : languages) {
        SCOPED_TRACE(languageCode(language));
        // One and several, because say takes the number for the alarms' words and a language can
        // have a form of its own for one.
        for (const int minutes : {1, 15}) {
            Case c = plainCase("Kalispell, MT");
            c.format.language = language;
            c.format.remindMinutes = minutes;
            // Unfolded first: translated words and the LANGUAGE parameter make lines longer, and a
            // fold would shift every index used below.
            const std::vector<std::string> lines = contentLines(textOf(c));
            // The place is joined before escaping, so the separator's comma is escaped as well.
            // The title carries no LANGUAGE parameter, unlike the summary and descriptions.
            const std::string title = icsEscaped(saidWith(say(language, FAST_NAME), 183) + ", Kalispell, MT");
            EXPECT_EQ(lines[5], "NAME:" + title);
            EXPECT_EQ(lines[6], "X-WR-CALNAME:" + title);
            // The title above is built from the same word as the calendar's, so a translation that
            // left out its number would match itself; this catches it.
            EXPECT_NE(title.find("183"), std::string::npos);
            const std::string tag = std::string(";LANGUAGE=") + languageCode(language) + ":";
            const std::vector<std::string> event = eventLines(lines, 0);
            ASSERT_EQ(event.size(), 17U);
            EXPECT_EQ(event[4], "SUMMARY" + tag + icsEscaped(saidWith(say(language, CALENDAR_SUMMARY), 1)));
            std::string description;
            // The case leaves the clock option at its default, yet a translated calendar must
            // write 06:00 and 18:00. The place is not part of the word and is appended after it.
            ASSERT_TRUE(formatText(description, say(language, CALENDAR_DESCRIPTION), "06:00", "18:00", "GMT+1"));
            EXPECT_EQ(event[5], "DESCRIPTION" + tag + icsEscaped(description + ", Kalispell, MT"))
                << "times on the 24-hour clock";
            // After the seven properties, indices 7 to 11 are the sunrise alarm and 12 to 16 the
            // sunset one; the description is the third line of each, hence 9 and 14.
            EXPECT_EQ(event[9], "DESCRIPTION" + tag +
                                    icsEscaped(saidWith(say(language, ALARM_SUNRISE_AHEAD, minutes), minutes)));
            EXPECT_EQ(event[14], "DESCRIPTION" + tag +
                                     icsEscaped(saidWith(say(language, ALARM_SUNSET_AHEAD, minutes), minutes)));
            // Catches a language whose word is still the English one, which the comparisons above
            // would accept because both sides come from the same table.
            EXPECT_STRNE(say(language, CALENDAR_SUMMARY), say(Language::English, CALENDAR_SUMMARY));
        }
    }
    // English, chosen or not, names no language.
    const std::string english = textOf(plainCase("X"));
    EXPECT_EQ(english.find("LANGUAGE="), std::string::npos);
}

}  // namespace
}  // namespace korvex
