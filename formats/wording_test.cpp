/*
 * Checks the sentences and conversions that the listing and the screen share, and the shown times
 * and zone names they are built from. setDays marks the days whose clocks differ from the standard
 * zone, makeShownYear joins these with the settings, options and event table, and the result goes
 * to noteLines, eventTimeText or lst::text. The options decide between standard time, where the
 * notes say how clocks read against the table, and clock times, where the times themselves move
 * and the notes name the standard time. Wrapping and the change to code page 437 are also tested
 * on their own, with plain strings.
 */
#include "formats/wording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/test_events.h"
#include "formats/lst.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

/// The answers for a 2027 Fast (March 2 to 20: March 14 is a Sunday, day 13).
RunSettings settings2027(int zoneMinutes, const char* zoneName) {
    RunSettings settings;
    std::strcpy(settings.locationName, "Our house");
    settings.year = 2027;
    // Counted west of Greenwich: 300 is GMT-5 and -630 is GMT+10:30. With an empty zoneName the
    // zone is shown by its offset, so 240 appears as GMT-4.
    settings.zone.minutes = zoneMinutes;
    settings.zone.name = zoneName;
    return settings;
}

/// Days from..to (indexes, inclusive) on a clock minutes later, named name,
/// with offsetSeconds east.
void setDays(DayClocks& clocks, int from, int to, int minutes, long offsetSeconds, const char* name) {
    // minutes and offsetSeconds are stored as given, neither computed from the other, so the
    // caller keeps them in step with the zone: for EST, 300 west, one hour later is 60 and -(300 -
    // 60) * 60 = -14400. Days outside the range keep what they had, so several calls can build up
    // several spans.
    for (int i = from; i <= to; ++i) {
        clocks.days[i].differenceMinutes = minutes;
        clocks.days[i].reading = {offsetSeconds, name};
    }
}

RunOptions clockTimes(bool twelveHourClock = true) {
    RunOptions options;
    // Moves the shown times to what the clocks read on each day; the notes then begin with "Times
    // are clock times".
    options.clockTimes = true;
    options.twelveHourClock = twelveHourClock;
    return options;
}

/// Standard time, as /std asks.
RunOptions standardTime() {
    // twelveHourClock keeps its default, the 12-hour clock, on which the listing tests rely when
    // they look for 6:09AM.
    RunOptions options;
    options.clockTimes = false;
    return options;
}

std::string listingOf(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                      const DayClocks& clocks) {
    // The language stays at its default, and the listings made here are expected in English.
    FormatOptions format;
    format.twelveHourClock = options.twelveHourClock;
    std::string text;
    EXPECT_TRUE(lst::text(makeShownYear(settings, options, table, clocks), format, text));
    return text;
}

/// The notes of a year with these clocks, as the listing and the screen show them.
std::vector<std::string> noteLinesOf(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks) {
    std::vector<std::string> lines;
    // The expected notes speak of days, differences and zones but hold no sunrise or sunset, so
    // fixed times will do.
    const ShownYear shown = makeShownYear(settings, options, sameEveryDay(at(6, 0), at(18, 0)), clocks);
    EXPECT_TRUE(noteLines(shown, Language::English, lines));
    return lines;
}

/// Says text count times over.
std::string repeated(const std::string& text, int count) {
    // The count constructor of std::string repeats a single byte; this also repeats letters of
    // several bytes. A count of zero gives an empty string.
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

}  // namespace

TEST(ClockNote, SaysHowMuchWhichWayWhenAndWhichClock) {
    struct Row {
        // from and to are day indexes, both included: 0 is March 2, 12 is March 14 and 18 is March
        // 20, the last day. minutes is negative where clocks read earlier than the table.
        int from, to, minutes;
        // Seconds east of Greenwich, the opposite sign to the zone minutes of the settings.
        long offsetSeconds;
        // Shown as it is for EDT, EDDT, NZDT and XY. For -06, ABCDEFG, edt and the empty name the
        // offset is shown instead: -14340 seconds are 3 hours 59 minutes west, GMT-3:59.
        const char* name;
        // The whole note, with \n where it wraps. The XY note is exactly 78 columns and stays on
        // one line; the NZDT note would be 79, so its last word moves down.
        const char* line;
    };
    // The wording depends on which ends of the Fast the span touches: 12..18 says "from", 0..9 "up
    // to", 0..18 "all through", 1..3 "from" and "to", 5..5 "on". The ends are tested before the
    // single day, so 18..18 still says "from" and 0..0 "up to".
    const Row rows[] = {
        {12, 18, 60, -14400, "EDT", "  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."},
        {0, 18, 120, -10800, "EDDT", "  Clocks read 2 hours later than this table all through the Fast (EDDT)."},
        {0, 9, 30, -16200, "NZDT", "  Clocks read 30 minutes later than this table up to Thursday, March 11\n"
                                "    (NZDT)."},
        {5, 5, 90, -12600, "XY", "  Clocks read 1 hour 30 minutes later than this table on Sunday, March 7 (XY)."},
        {1, 3, -60, -21600, "-06", "  Clocks read 1 hour earlier than this table from Wednesday, March 3 to\n"
                                   "    Friday, March 5 (GMT-6)."},
        {2, 2, 61, -14340, "ABCDEFG", "  Clocks read 1 hour 1 minute later than this table on Thursday, March 4\n"
                                      "    (GMT-3:59)."},
        {18, 18, 60, -14400, "edt", "  Clocks read 1 hour later than this table from Saturday, March 20 (GMT-4)."},
        {0, 0, -1, -18060, "", "  Clocks read 1 minute earlier than this table up to Tuesday, March 2\n"
                               "    (GMT-5:01)."},
    };
    const RunSettings settings = settings2027(300, "EST");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Made anew for each row: setDays leaves other days alone, so the span of an earlier row
        // would remain and add a note.
        DayClocks clocks;
        setDays(clocks, row.from, row.to, row.minutes, row.offsetSeconds, row.name);
        std::string joined;
        for (const std::string& line : noteLinesOf(settings, standardTime(), clocks)) {
            // Puts a line break between two lines and none before the first.
            joined += (joined.empty() ? "" : "\n") + line;
        }
        EXPECT_EQ(joined, row.line);
    }
}

TEST(ClockNote, HasALineForEveryRunAndNoneWithoutADifference) {
    const RunSettings settings = settings2027(240, "");  // Santiago's GMT-4
    DayClocks clocks;
    // With no differing day there is nothing to note, whichever times are shown.
    EXPECT_TRUE(noteLinesOf(settings, standardTime(), clocks).empty());
    EXPECT_TRUE(noteLinesOf(settings, clockTimes(), clocks).empty());
    // Two spans with the same difference and zone, parted by days 10 to 14 on standard time, stay
    // two notes and are not joined. The second is too long for one line and takes two.
    setDays(clocks, 0, 9, 60, -10800, "-03");
    setDays(clocks, 15, 16, 60, -10800, "-03");
    const std::vector<std::string> expected = {
        "  Clocks read 1 hour later than this table up to Thursday, March 11 (GMT-3).",
        "  Clocks read 1 hour later than this table from Wednesday, March 17 to",
        "    Thursday, March 18 (GMT-3).",
    };
    EXPECT_EQ(noteLinesOf(settings, standardTime(), clocks), expected);
}

TEST(ClockNote, UnderClockTimesNamesTheStandardTimeAndWrapsAsLordHowe) {
    DayClocks clocks;
    // 39600 seconds are 11 hours, half an hour more than GMT+10:30. The first line of the note
    // fills 77 columns, so the zone in brackets goes to the next line.
    setDays(clocks, 0, 18, 30, 39600, "+11");
    const std::vector<std::string> lordHowe = {
        "  Times are clock times, 30 minutes later than GMT+10:30 all through the Fast",
        "    (GMT+11).",
    };
    EXPECT_EQ(noteLinesOf(settings2027(-630, ""), clockTimes(), clocks), lordHowe);

    // A separate object, because days 0 to 11 of clocks still hold the half hour.
    DayClocks newYork;
    setDays(newYork, 12, 18, 60, -14400, "EDT");
    const std::vector<std::string> edt = {
        "  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT)."};
    // The standard time goes by its abbreviation when the zone has one; the unnamed zone above
    // goes by its offset.
    EXPECT_EQ(noteLinesOf(settings2027(300, "EST"), clockTimes(), newYork), edt);
}

TEST(WrapNoteLine, CutsAtTheLastBlankWithinTheWidthAndIndentsTheRest) {
    const std::string word70(70, 'x');
    struct Row {
        // Its width is counted in columns, not in bytes or characters. The Persian word with its
        // joiner and blank is 7 characters but 6 columns, so twelve of them take 72; two leading
        // blanks and the last letter make 75.
        std::string line;
        // The four blanks before a continuation count toward its width but are no place to cut. If
        // they were, a long word without a blank would be cut at its indent, indented again and
        // never finished.
        std::vector<std::string> lines;
        const char* why;
    };
    // A blank is a place to cut when at most 78 columns lie before it, the blank itself not
    // counted, since it is dropped. After 2 blanks and 76 letters it stands in the 79th column and
    // is still used, because cutAtColumns notes a blank before it compares the count with the
    // width.
    const Row rows[] = {
        {"  " + std::string(76, 'a'), {"  " + std::string(76, 'a')}, "78 characters stay whole"},
        {"  " + std::string(70, 'a') + " bcdefg", {"  " + std::string(70, 'a'), "    bcdefg"}, "79 are cut"},
        {"  " + std::string(75, 'a') + " b", {"  " + std::string(75, 'a'), "    b"},
         "the blank after 77 characters: 77 before it"},
        {"  " + std::string(76, 'a') + " b", {"  " + std::string(76, 'a'), "    b"},
         "the blank after 78 characters: 78 before it, the most"},
        {"  aa " + std::string(77, 'b'), {"  aa", "    " + std::string(77, 'b')},
         "the last blank that fits; a rest longer than the width and with no blank stays whole"},
        {"  " + word70 + " " + word70 + " " + word70, {"  " + word70, "    " + word70, "    " + word70},
         "the rest is cut the same way"},
        {"   " + std::string(80, 'c'), {"   " + std::string(80, 'c')}, "never at a leading blank"},
        {"  " + repeated("é", 70) + " bcdef", {"  " + repeated("é", 70) + " bcdef"},
         "78 characters of 148 bytes stay whole"},
        {"  " + repeated("é", 70) + " bcdefg", {"  " + repeated("é", 70), "    bcdefg"},
         "79 characters are cut where 79 bytes would be"},
        {"  " + repeated("क्", 76) + " ख", {"  " + repeated("क्", 76), "    ख"},
         "a virama takes no column: 78 before the blank, the most"},
        {"  " + repeated("कि", 30) + " " + repeated("कि", 10), {"  " + repeated("कि", 30), "    " + repeated("कि", 10)},
         "a vowel sign beside its letter takes a column"},
        {"  " + repeated("می\u200cشود ", 12) + "ب", {"  " + repeated("می\u200cشود ", 12) + "ب"},
         "a zero width non-joiner takes none: 75 columns of 87 characters stay whole"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(wrapNoteLine(row.line), row.lines);
    }
}

TEST(ShownYear, UnderClockTimesMoveEachDayByItsDifferenceAndNameItsZone) {
    const RunSettings settings = settings2027(300, "EST");
    // The sunset at 23:30 is late enough for one hour more to pass midnight.
    EventTable table = sameEveryDay(at(6, 9), at(23, 30));
    table.sunrise[13] = EventTime{};  // a day without sunrise stays without one
    DayClocks clocks;
    setDays(clocks, 12, 18, 60, -14400, "EDT");

    // The clock form is the argument given here; it does not come from the options the year was
    // made with.
    const auto text = [](const ShownTime& time, bool twelveHourClock) {
        return eventTimeText(time, twelveHourClock, Language::English);
    };
    const ShownYear clock = makeShownYear(settings, clockTimes(false), table, clocks);
    // Day 11, March 13, is the last before the change and keeps its time and EST; day 12 is the
    // first to move.
    EXPECT_EQ(text(clock.days[11].sunrise, false), " 06:09  ");
    EXPECT_EQ(clock.days[11].zoneName, "EST");
    EXPECT_EQ(text(clock.days[12].sunrise, false), " 07:09  ");
    EXPECT_EQ(text(clock.days[12].sunset, false), " 00:30  ");  // carried over midnight, in its own row
    // 23:30 and 60 minutes make 1470, which is 1440 and 30. The time shows the 30 minutes, and
    // dayShift records the day that was passed.
    EXPECT_EQ(clock.days[12].sunset.dayShift, 1);
    EXPECT_EQ(clock.days[12].zoneName, "EDT");
    // Day 13 lies among the moved days, so a missing event must be left out of the shift and not
    // become a time.
    EXPECT_EQ(text(clock.days[13].sunrise, false), " (none)");

    // The same table and clocks under standard time: the times stay put, and day 12 carries the
    // standard zone's name although its clock differs.
    const ShownYear standard = makeShownYear(settings, standardTime(), table, clocks);
    EXPECT_EQ(text(standard.days[12].sunrise, true), " 6:09AM");
    EXPECT_EQ(text(standard.days[12].sunset, true), "11:30PM");
    EXPECT_EQ(standard.days[12].sunset.dayShift, 0);
    EXPECT_EQ(standard.days[12].zoneName, "EST");
}

TEST(ShownYearZoneText, NamesEachOffsetOnceInOrderOfFirstUse) {
    struct Row {
        RunSettings settings;
        std::vector<std::vector<int>> spans;  // from, to, minutes, offset east in minutes
        // The zone text may show the offset in its place: AEDT comes out as GMT+11 in the row
        // whose standard zone has no name.
        const char* name;                     // the clock's abbreviation on those days
        const char* text;
    };
    // Zones stand in the order in which the days first use them. A difference from day 0 on puts
    // the clock's zone first, as in GMT-3/GMT-4; two BST spans name BST once; a span over all 19
    // days leaves out the standard zone, which no day then uses.
    const Row rows[] = {
        {settings2027(300, "EST"), {{12, 18, 60, -240}}, "EDT", "EST/EDT"},
        {settings2027(-600, ""), {{0, 18, 60, 660}}, "AEDT", "GMT+11"},
        {settings2027(240, ""), {{0, 9, 60, -180}}, "-03", "GMT-3/GMT-4"},
        {settings2027(0, "GMT"), {{3, 5, 60, 60}, {10, 12, 60, 60}}, "BST", "GMT/BST"},
        {settings2027(0, "GMT"), {{3, 5, 60, 60}}, "GMT", "GMT/GMT+1"},  // GMT only at offset 0
        {settings2027(300, "EST"), {}, "", "EST"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        DayClocks clocks;
        for (const std::vector<int>& span : row.spans) {
            // The rows give the offset in minutes and setDays takes seconds: -240 * 60 = -14400.
            setDays(clocks, span[0], span[1], span[2], span[3] * 60L, row.name);
        }
        const EventTable table = sameEveryDay(at(6, 0), at(18, 0));
        EXPECT_EQ(makeShownYear(row.settings, clockTimes(), table, clocks).zoneText, row.text);
        const ShownYear standard = makeShownYear(row.settings, standardTime(), table, clocks);
        // Under standard time the zone text is the standard zone alone, even in the rows where
        // some days differ.
        EXPECT_EQ(standard.zoneText, standard.standardZoneName);
    }
}

TEST(ListingText, PutsTheNoteAfterTheRowsAndClockTimesAreAsWithoutThemWhereNothingDiffers) {
    const RunSettings settings = settings2027(300, "EST");
    const EventTable table = sameEveryDay(at(6, 9), at(18, 1));
    const std::string plain = listingOf(settings, standardTime(), table, DayClocks{});
    // Where no day differs, both choices of times must give the same bytes, the zone in the header
    // included.
    EXPECT_EQ(listingOf(settings, clockTimes(), table, DayClocks{}), plain);

    DayClocks clocks;
    setDays(clocks, 12, 18, 60, -14400, "EDT");
    const std::string noted = listingOf(settings, standardTime(), table, clocks);
    const std::string lastRow = "                   19   Sat  20        6:09AM     6:01PM\r\n";
    // The plain listing less its last byte, the form feed, then an empty line, the note and the
    // form feed again. A note may thus change nothing in the header or the rows above it.
    EXPECT_EQ(noted, plain.substr(0, plain.size() - 1) + "\r\n" +
                         "  Clocks read 1 hour later than this table from Sunday, March 14 (EDT).\r\n\f");
    // The opposite case: without a note the form feed follows the last row with no empty line
    // between.
    EXPECT_NE(plain.find(lastRow + "\f"), std::string::npos);

    const std::string clock = listingOf(settings, clockTimes(), table, clocks);
    EXPECT_NE(clock.find("  Time Zone: EST/EDT\r\n"), std::string::npos);
    // The rows on either side of the change: March 13 as in the table, March 14 with both events
    // one hour later.
    EXPECT_NE(clock.find("   12   Sat  13        6:09AM     6:01PM\r\n"), std::string::npos);
    EXPECT_NE(clock.find("   13   Sun  14        7:09AM     7:01PM\r\n"), std::string::npos);
    EXPECT_NE(clock.find("\r\n\r\n  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT).\r\n\f"),
              std::string::npos);
}

TEST(Cp437FromUtf8, TheListingsLettersTheTurnedCommaAndWhatCodePage437Lacks) {
    struct Row {
        const char* utf8;
        const char* cp437;
        const char* why;
    };
    // Some literals are written in two pieces because a hex escape takes in every hex digit that
    // follows: \xBB before A, or \xFF before b, would otherwise run on into the letter.
    const Row rows[] = {
        {"Bah\xC3\xA1'\xC3\xAD", "Bah\xA0'\xA1", "the listing's accented letters"},
        {"\xCA\xBB" "Al\xC3\xA1", "`Al\xA0", "the turned comma of its column head as a grave accent"},
        {"\xC5\x82\xC3\xB1", "?\xA4", "l with stroke is not in code page 437, n with tilde is"},
        {"Mar\xC3\xA7o n\xC3\xA3o \xC3\x95", "Mar\x87o nao O", "a tilde code page 437 lacks dropped, its c cedilla kept"},
        {"\xC3\x85\xC3\x98\xC3\xBE\xC5\x93", "\x8FOthoe", "A ring kept; O stroke, thorn and oe as plain letters"},
        {"\xE2\x80\x9E" "Ja\xE2\x80\x9C \xE2\x80\x93", "\"Ja\" -", "low and high quotation marks, an en dash"},
        {"\xC3\x97", "?", "the multiplication sign has no plain form"},
        {"a\xC3", "a?", "a character cut short at the end"},
        {"\xFF" "b", "?b", "a byte that is no UTF-8 at all"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A bad byte gives one '?' and the decoder starts afresh, so the b after \xFF is kept. A
        // character cut short shows no error while its bytes are read; it is noticed after the
        // last one, which adds the '?'.
        EXPECT_EQ(cp437FromUtf8(row.utf8), row.cp437);
    }
}

TEST(ListingText, ATranslatedListingsNotesAndDaysWithoutAnEventAreCodePage437InItsColumns) {
    const RunSettings settings = settings2027(300, "EST");
    EventTable table = sameEveryDay(at(6, 9), at(18, 1));
    table.sunrise[2] = EventTime{};  // March 4: no sunrise, no sunset
    table.sunset[2] = EventTime{};
    DayClocks clocks;
    setDays(clocks, 12, 18, 60, -14400, "EDT");
    // The languages besides English whose own words the listing keeps, so their accented letters
    // have to be converted.
    const Language languages[] = {Language::Spanish, Language::French, Language::Portuguese, Language::German,
                                  Language::Swahili};
    for (const Language language : languages) {
        SCOPED_TRACE(languageCode(language));
        FormatOptions format;
        format.language = language;
        std::string text;
        ASSERT_TRUE(lst::text(makeShownYear(settings, standardTime(), table, clocks), format, text));
        // The note (März, más, à, relógios) in code page 437 as every other line: no byte of UTF-8's
        // lead bytes 0xC2..0xF4 followed by a continuation byte.
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            // char may be signed, and bytes from 0x80 up would then be negative and never reach
            // 0xC2; the cast makes the range checks hold.
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            EXPECT_FALSE(lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
                << "UTF-8 in the listing at " << i << ": " << text.substr(i > 40 ? i - 40 : 0, 80);
        }
        std::vector<std::string> notes;
        ASSERT_TRUE(noteLines(makeShownYear(settings, standardTime(), table, clocks), language, notes));
        // Has to stop the test on failure, as notes[0] is read next.
        ASSERT_FALSE(notes.empty());
        // noteLines gives UTF-8, so the line is converted before it is looked for in the listing.
        EXPECT_NE(text.find(cp437FromUtf8(notes[0].c_str()) + "\r\n"), std::string::npos) << "the note, converted";
        // The day without either event: its words where the times stand, the line as long as the others.
        const std::string none = cp437FromUtf8(say(language, LISTING_NO_TIME));
        // The first place these words occur is the sunrise of day 3, the one day whose events were
        // taken away.
        const std::size_t noDay = text.find(none);
        ASSERT_NE(noDay, std::string::npos);
        const std::size_t lineStart = text.rfind('\n', noDay) + 1;
        const std::string noLine = text.substr(lineStart, text.find('\r', lineStart) - lineStart);
        // Day 2 has both times and serves as the pattern for the row without them. The line feed
        // in the search ties it to the start of a line, and + 1 steps over it.
        const std::size_t dayStart = text.find("\n                    2 ") + 1;
        const std::string dayLine = text.substr(dayStart, text.find('\r', dayStart) - dayStart);
        EXPECT_EQ(noLine.size(), dayLine.size()) << noLine << "|" << dayLine;
        // Each word within its time's field of eight: the sunset's last, the sunrise's four blanks before it.
        const std::size_t sunsetField = dayLine.size() - 8;
        const std::size_t sunriseField = sunsetField - 4 - 8;
        EXPECT_EQ(dayLine.compare(sunsetField, 3, " 18"), 0) << dayLine;
        EXPECT_EQ(dayLine.compare(sunriseField, 3, " 06"), 0) << dayLine;
        // The row holds the words twice: rfind gives the sunset's and find the sunrise's.
        EXPECT_GE(noLine.rfind(none), sunsetField) << noLine;
        const std::size_t sunriseWord = noLine.find(none);
        EXPECT_GE(sunriseWord, sunriseField) << noLine;
        // The sunrise's words must also end within their eight bytes; longer ones would eat into
        // the blanks between the columns.
        EXPECT_LE(sunriseWord + none.size(), sunriseField + 8) << noLine;
    }
}

}  // namespace korvex
