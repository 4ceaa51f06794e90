/*
 * Checks the HTML page by building it in memory and searching its text; no browser or HTML parser
 * takes part. Most tests start from one sample case, change a few days, clocks or options, render
 * it through the same two steps, makeShownYear and then html::text, and compare fragments of the
 * result. Small helpers count substrings, cut out elements and read numeric attributes, so the
 * expectations depend on the exact order of attributes and on the spacing of the markup. The
 * escaping, angle and text width functions are tested directly, with tables of inputs and results.
 * The picture is judged by its geometry: positions and widths read from the SVG are compared with
 * each other and with estimated label widths.
 */
#include "formats/html.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/test_events.h"
#include "formats/wording.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

/// Haifa's answers for 2027 (March 2 to 20), with every day from 6:07 to 17:38.
struct Case {
    RunSettings settings;
    RunOptions options;
    // Index 0 is day 1 of the Fast, March 2, so index i is day i + 1 and March i + 2.
    EventTable table;
    // Left as constructed, no day's clock differs from the zone, and the page has no notes. Tests
    // that want a note set the days themselves.
    DayClocks clocks;
};
// Angles and zone offsets count west as positive here: -34.988611 is a longitude east of
// Greenwich, and -120 minutes is a zone two hours ahead of it. placeUtf8 has to fit
// locationNameUtf8 with its closing null, as strcpy copies up to that null whatever the length. An
// empty name stands for no place.
Case haifa(const char* placeUtf8 = "Haifa") {
    Case c;
    std::strcpy(c.settings.locationNameUtf8, placeUtf8);
    c.settings.latitude = 32.818333;
    c.settings.longitude = -34.988611;
    c.settings.year = 2027;
    c.settings.zone.minutes = -120;
    c.settings.zone.name = "IST";
    c.table = sameEveryDay(at(6, 7), at(17, 38));
    return c;
}

// Renders a case in two steps, as its callers need both: the settings, table and clocks become a
// ShownYear, which is then written as HTML. The clock choice is copied into the format because
// html::text reads it from there. A failure is reported with EXPECT, since ASSERT cannot be used
// in a function that returns a value; the caller then goes on with whatever text was left.
std::string pageOf(const Case& c, Language language = Language::English) {
    std::string text;
    FormatOptions format;
    format.language = language;
    format.twelveHourClock = c.options.twelveHourClock;
    EXPECT_TRUE(html::text(makeShownYear(c.settings, c.options, c.table, c.clocks), format, text));
    return text;
}

/// How often needle is in text.
int countOf(const std::string& text, const std::string& needle) {
    int count = 0;
    // The search resumes one byte after the last match's start, so overlapping matches would count
    // separately.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

/// The text of each element that starts with open ("<td"), up to its close.
std::vector<std::string> elements(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> found;
    // open is a plain prefix, so it also selects by the first attribute: "<text x=" passes over a
    // text element that begins with its class. Results keep the order of the page, which lets
    // tests use the index as the day.
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        // With no close after this opening there is none after a later one either, so the search
        // can end.
        if (end == std::string::npos) break;
        // Both tags stay in the result; callers that want the content alone cut them off.
        found.push_back(text.substr(at, end + close.size() - at));
    }
    return found;
}

/// The numeric value of attribute name in element ("x" in <rect x="1.5">).
double attribute(const std::string& element, const std::string& name) {
    // The blank before the name and the =" after it make the match exact: "x" finds neither "x1"
    // nor the end of a longer name.
    const std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) {
        // Adds a failure without stopping the test; the 0.0 returned is a placeholder for the
        // comparison that follows.
        ADD_FAILURE() << "no " << name << " in " << element;
        return 0.0;
    }
    // The 3 skips the blank, the equals sign and the opening quote. In <rect x="1.5"> the match is
    // at 5, so the number is read from 5 + 1 + 3 = 9, and strtod stops at the closing quote.
    return std::strtod(element.c_str() + at + name.size() + 3, nullptr);
}

}  // namespace

TEST(Page, EscapesOutsideTextAndWhatHtmlForbids) {
    struct Row {
        const char* text;
        const char* escaped;
        const char* why;
    };
    // A sequence cut short becomes one U+FFFD however many of its bytes are there: E2 80 gives
    // one. C0 can start no character, so C0 and AF give one each. In these literals a \x escape
    // swallows every hex digit after it, so the letter that follows must not be one, hence the z,
    // and the blank before "dawn".
    const Row rows[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;", "markup shows as text"},
        {"Tom & \"Jerry's\"", "Tom &amp; &quot;Jerry&#39;s&quot;", "references and quotes, for attributes too"},
        {"Z\xC3\xBCrich, \xD8\xAA\xD9\x87\xD8\xB1\xD8\xA7\xD9\x86",
         "Z\xC3\xBCrich, \xD8\xAA\xD9\x87\xD8\xB1\xD8\xA7\xD9\x86",
         "well-formed letters stay as they are"},
        {"\xF0\x9F\x8C\x85 dawn", "\xF0\x9F\x8C\x85 dawn", "four-byte characters too"},
        {"a\xC2\x85z", "a\xEF\xBF\xBDz", "a C1 control is no text of HTML"},
        {"a\x01z\x7F", "a\xEF\xBF\xBDz\xEF\xBF\xBD", "C0 controls and DEL"},
        {"a\tz", "a\tz", "a tab is allowed"},
        {"\xEF\xB7\x90\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD", "noncharacters"},
        {"a\xFFz", "a\xEF\xBF\xBDz", "a byte that is never UTF-8"},
        {"a\xC3(z", "a\xEF\xBF\xBD(z", "a sequence broken off, the next character kept"},
        {"\xE2\x80", "\xEF\xBF\xBD", "cut in the middle of a character"},
        {"\xE2\x80\xE2\x80\xB3", "\xEF\xBF\xBD\xE2\x80\xB3", "a character after one broken off"},
        {"\xC0\xAF<", "\xEF\xBF\xBD\xEF\xBF\xBD&lt;", "an overlong form"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(escapedHtml(row.text), row.escaped);
    }
}

TEST(Page, AnglesInWholeSecondsWithRealSymbols) {
    struct Row {
        double angle;
        char positive, negative;
        const char* text;
        const char* why;
    };
    // The carries need the rounding to come before the split into parts. 48.199999 degrees is 48°
    // 11′ 59.996″; rounding the seconds last would show 48° 11′ 60″ instead of 48° 12′ 0″. In
    // 89.9999999 the carry passes through the minutes as well.
    const Row rows[] = {
        {32.818333, 'N', 'S', "32\u00b0 49\u2032 6\u2033 N", "Haifa's latitude"},
        {-34.988611, 'W', 'E', "34\u00b0 59\u2032 19\u2033 E", "east is negative"},
        {-33.8675, 'N', 'S', "33\u00b0 52\u2032 3\u2033 S", "south"},
        {48.199999, 'N', 'S', "48\u00b0 12\u2032 0\u2033 N", "59.996 seconds round up into the minutes"},
        {89.9999999, 'N', 'S', "90\u00b0 0\u2032 0\u2033 N", "and into the degrees"},
        {0.0, 'W', 'E', "0\u00b0 0\u2032 0\u2033 W", "zero takes the positive letter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        std::string text;
        // On failure the text is left as it was, so there would be nothing to compare.
        ASSERT_TRUE(pageAngleText(row.angle, row.positive, row.negative, text));
        EXPECT_EQ(text, row.text);
    }
}

TEST(Page, IsOneDocumentThatNeedsNothingOutsideIt) {
    const std::string page = pageOf(haifa());
    // rfind with position 0 can match at the very start and nowhere else, so this tests what the
    // page begins with and does not search the rest.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
    EXPECT_NE(page.find("<title>Bah\u00e1'\u00ed Fast 183 BE (2027), Haifa</title>"), std::string::npos);
    EXPECT_NE(page.find("<h1>Bah\u00e1'\u00ed Fast 183 BE <span class=\"year\">(2027)</span></h1>"),
              std::string::npos);
    EXPECT_NE(page.find("<p class=\"place\" dir=\"auto\">Haifa</p>"), std::string::npos);
    EXPECT_NE(page.find("32\u00b0 49\u2032 6\u2033 N"), std::string::npos);
    EXPECT_NE(page.find("34\u00b0 59\u2032 19\u2033 E"), std::string::npos);
    EXPECT_NE(page.find("Time zone: IST"), std::string::npos);
    // The closing tag and its line feed are 8 characters, so nothing may follow them.
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
    // "://" catches an address of any scheme, a namespace declaration on the svg element included.
    // Inline SVG in HTML needs no such declaration.
    for (const char* outside : {"<script", "<link", "<img", "src=", "href=", "://", "@import", "@font-face"}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(page.find(outside), std::string::npos);
    }
    // The only url() is the page's own striped pattern.
    EXPECT_EQ(countOf(page, "url("), countOf(page, "url(#open)"));
    // The print style names no paper size: the printer's paper decides.
    const std::size_t pageRule = page.find("@page{");
    // substr throws when its start is npos, so the rule must be known to exist before it is cut
    // out.
    ASSERT_NE(pageRule, std::string::npos);
    EXPECT_EQ(page.substr(pageRule, page.find('}', pageRule) - pageRule).find("size"), std::string::npos);
    // With a single @page rule, the check of the first one above covers the whole page.
    EXPECT_EQ(countOf(page, "@page"), 1);
    EXPECT_NE(page.find("@media print{"), std::string::npos);
}

TEST(Page, ThePlaceIsEscapedEverywhereItIsShown) {
    // The name mixes markup, an ampersand and quotes, so one search for its escaped form checks
    // all these replacements together.
    const std::string page = pageOf(haifa("<script>alert(1)</script> & \"co\""));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(countOf(page, "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;co&quot;"), 2);  // title and place
}

// The comma before the place belongs to the place and goes with it, and its paragraph is left out
// altogether, not written empty.
TEST(Page, WithoutAPlaceTheTitleIsTheFastAlone) {
    const std::string page = pageOf(haifa(""));
    EXPECT_NE(page.find("<title>Bah\u00e1'\u00ed Fast 183 BE (2027)</title>"), std::string::npos);
    EXPECT_EQ(page.find("class=\"place\""), std::string::npos);
}

TEST(Page, TheTableShowsTheListingsTimes) {
    Case c = haifa();
    // A default EventTime means that the event does not happen that day, which the table shows as
    // a "none" cell with its own class.
    c.table.sunrise[0] = EventTime();                 // day 1: no sunrise
    c.table.sunset[18] = EventTime();                 // day 19: no sunset
    c.table.sunset[5] = EventTime::at(0, 5);          // 12:05AM
    c.table.sunrise[6] = EventTime::at(12, 40);       // 12:40PM
    // The prefix asks for a td directly after the tr, which passes over the heading row, as its
    // cells are th.
    const std::vector<std::string> rows = elements(pageOf(c), "<tr><td>", "</tr>");
    // The rows are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(FAST_DAYS));
    EXPECT_EQ(rows[0], "<tr><td>1</td><td class=\"weekday\">Tue</td><td>2</td><td class=\"none\">none</td>"
                       "<td>5:38PM</td></tr>");
    EXPECT_EQ(rows[5], "<tr><td>6</td><td class=\"weekday\">Sun</td><td>7</td><td>6:07AM</td><td>12:05AM</td></tr>");
    EXPECT_EQ(rows[6], "<tr><td>7</td><td class=\"weekday\">Mon</td><td>8</td><td>12:40PM</td><td>5:38PM</td></tr>");
    EXPECT_EQ(rows[18], "<tr><td>19</td><td class=\"weekday\">Sat</td><td>20</td><td>6:07AM</td>"
                        "<td class=\"none\">none</td></tr>");

    // The same changed case again: the sunset at 0:05 that read 12:05AM now reads 00:05, with the
    // hour padded to two digits and no half of the day named.
    c.options.twelveHourClock = false;
    const std::vector<std::string> rows24 = elements(pageOf(c), "<tr><td>", "</tr>");
    ASSERT_EQ(rows24.size(), static_cast<std::size_t>(FAST_DAYS));
    EXPECT_EQ(rows24[5], "<tr><td>6</td><td class=\"weekday\">Sun</td><td>7</td><td>06:07</td><td>00:05</td></tr>");
}

TEST(Page, ClockTimesAndTheNoteAsTheListingHasThem) {
    // From day 13 (Sunday, March 14) to day 16 on a clock an hour later: a
    // note too long for one listing line.
    Case c = haifa();
    // Index 12 is day 13, March 14, and index 15 is day 16, March 17, the two dates that the note
    // names.
    for (int i = 12; i <= 15; ++i) {
        c.clocks.days[i].differenceMinutes = 60;
        // The reading's offset is in seconds and counts east as positive, unlike zone.minutes:
        // IST's two hours plus the one hour of difference give 3 * 3600.
        c.clocks.days[i].reading = {3 * 3600, "IDT"};
    }
    c.options.clockTimes = false;  // standard time, as /std asks
    std::vector<std::string> wrapped;
    ASSERT_TRUE(noteLines(makeShownYear(c.settings, c.options, c.table, c.clocks), Language::English, wrapped));
    // Makes sure that the note really is long enough to wrap in the listing; otherwise finding it
    // whole in one paragraph of the page would prove nothing.
    ASSERT_EQ(wrapped.size(), 2u) << "the listing wraps this note";
    const std::string standard = pageOf(c);
    EXPECT_EQ(countOf(standard, "<p>Clocks read 1 hour later than this table from Sunday, March 14 to "
                                "Wednesday, March 17 (IDT).</p>"),
              1);
    // In standard time the clock change touches the note alone, and all the rows keep 6:07.
    EXPECT_EQ(countOf(standard, "<td>6:07AM</td>"), FAST_DAYS);

    c.options.clockTimes = true;
    const std::string clock = pageOf(c);
    EXPECT_NE(clock.find("<p>Times are clock times, 1 hour later than IST from Sunday, March 14 to Wednesday, "
                         "March 17 (IDT).</p>"),
              std::string::npos);
    EXPECT_NE(clock.find("Time zone: IST/IDT"), std::string::npos);
    // Clock times move the four changed days by their 60 minutes, from 6:07 to 7:07, and leave the
    // other fifteen as they were.
    EXPECT_EQ(countOf(clock, "<td>7:07AM</td>"), 4);
    EXPECT_EQ(countOf(clock, "<td>6:07AM</td>"), FAST_DAYS - 4);

    EXPECT_EQ(pageOf(haifa()).find("class=\"notes\""), std::string::npos) << "no note, no notes";
}

TEST(Page, ThePictureHasABarADayOnOneTimeAxis) {
    Case c = haifa();
    // Day 19 alone widens the axis: 5:44 rounds down to 5 and 17:51 rounds up to 18. The hours 5
    // to 18 are 14 boundaries, of which two are edges and twelve are grid lines.
    c.table.sunrise[18] = EventTime::at(5, 44);
    c.table.sunset[18] = EventTime::at(17, 51);
    const std::string page = pageOf(c);
    const std::vector<std::string> bars = elements(page, "<rect class=\"bar\"", "/>");
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(FAST_DAYS));
    // The axis runs from 5 AM to 6 PM: 13 hours, a grid line each; too many
    // for a label each, so every other hour of the clock is labelled.
    EXPECT_EQ(countOf(page, "<line class=\"grid\""), 12);
    EXPECT_EQ(countOf(page, "<line class=\"edge\""), 2);
    std::vector<std::string> hours;
    for (const std::string& label : elements(page, "<text class=\"hour\"", "</text>")) {
        // Cuts the label out of its element: it starts after the first '>', and the 8 taken off
        // are that '>' and the 7 characters of the closing tag.
        hours.push_back(label.substr(label.find('>') + 1, label.size() - label.find('>') - 8));
    }
    EXPECT_EQ(hours, (std::vector<std::string>{"6 AM", "8 AM", "10 AM", "12 PM", "2 PM", "4 PM", "6 PM"}));
    // A longer day is a longer bar, starting earlier and ending later.
    EXPECT_LT(attribute(bars[18], "x"), attribute(bars[0], "x"));
    EXPECT_GT(attribute(bars[18], "x") + attribute(bars[18], "width"),
              attribute(bars[0], "x") + attribute(bars[0], "width"));
    // 6:07 to 17:38 is 11 h 31 min, and day 19's 5:44 to 17:51 is 12 h 7 min, its minutes without
    // a leading zero.
    EXPECT_NE(page.find(">11 h 31 min</text>"), std::string::npos);
    EXPECT_NE(page.find(">12 h 7 min</text>"), std::string::npos);
    // The label's number is the day of March, not the day of the Fast: day 1 is "Tue 2".
    EXPECT_NE(page.find(">Tue 2</text>"), std::string::npos);
    EXPECT_NE(page.find(">Sat 20</text>"), std::string::npos);
}

TEST(Page, ADayWithoutSunriseOrSunsetShowsInThePicture) {
    Case c = haifa();
    // Splits the nineteen days by kind: fourteen with neither event, one without a sunrise, one
    // without a sunset, and three ordinary ones left as bars.
    for (int i = 0; i < 14; ++i) c.table.sunrise[i] = c.table.sunset[i] = EventTime();
    c.table.sunrise[14] = EventTime();  // set, never rose that day
    c.table.sunset[14] = EventTime::at(13, 12);
    c.table.sunrise[15] = EventTime::at(8, 48);  // rose, never set
    c.table.sunset[15] = EventTime();
    const std::string page = pageOf(c);
    const std::vector<std::string> unknown = elements(page, "<rect class=\"unknown\"", "/>");
    const std::vector<std::string> open = elements(page, "<rect class=\"open\"", "/>");
    EXPECT_EQ(unknown.size(), 14u);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(elements(page, "<rect class=\"bar\"", "/>").size(), 3u);
    EXPECT_NE(page.find(">no sunrise</text>"), std::string::npos);
    EXPECT_NE(page.find(">no sunset</text>"), std::string::npos);
    EXPECT_NE(page.find("striped: a day without sunrise or sunset"), std::string::npos);
    // The axis holds the whole day: the one without a sunrise starts at its
    // midnight, the one without a sunset ends at the next.
    const double left = attribute(unknown[0], "x");
    // The rectangle of a day with neither event spans the whole axis, so its two ends serve as the
    // axis's ends in the comparisons below.
    const double right = left + attribute(unknown[0], "width");
    EXPECT_DOUBLE_EQ(attribute(open[0], "x"), left);
    EXPECT_DOUBLE_EQ(attribute(open[1], "x") + attribute(open[1], "width"), right);
    // A whole day's axis is labelled every four hours, midnight to midnight.
    EXPECT_EQ(countOf(page, "<text class=\"hour\""), 7);
    // The labels stand at hours 0, 4, 8, 12, 16, 20 and 24, which makes seven, and the first and
    // last both read 12 AM.
    EXPECT_EQ(countOf(page, ">12 AM</text>"), 2);
    EXPECT_NE(page.find(">4 AM</text>"), std::string::npos);
    EXPECT_EQ(page.find(">2 AM</text>"), std::string::npos);
}

TEST(Page, AFastPastMidnightIsOneBar) {
    // Six hours east of the meridian's zone: sunrise after noon, sunset after midnight.
    Case c = haifa();
    c.options.twelveHourClock = false;
    // The sunset's time of day is the smaller one, so it has to count as the next day's: 24:16
    // less 12:09 is 12 h 7 min.
    c.table = sameEveryDay(at(12, 9), at(0, 16));
    // This one earlier sunrise moves the start of the axis from 12:00 back to 11:00, an odd hour,
    // so that the start goes without a label.
    c.table.sunrise[1] = EventTime::at(11, 59);
    const std::string page = pageOf(c);
    const std::vector<std::string> bars = elements(page, "<rect class=\"bar\"", "/>");
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(FAST_DAYS));
    // A sunset placed on the same day as its sunrise would end the bar before it starts.
    EXPECT_GT(attribute(bars[0], "width"), 0.0);
    EXPECT_GT(attribute(bars[1], "width"), attribute(bars[0], "width"));
    EXPECT_NE(page.find(">12 h 7 min</text>"), std::string::npos);
    // The axis runs 11:00 to 01:00 the next day, labelled every other hour
    // of the clock, past midnight too.
    EXPECT_EQ(countOf(page, "<line class=\"grid\""), 13);
    EXPECT_EQ(page.find(">11:00</text>"), std::string::npos);
    EXPECT_NE(page.find(">12:00</text>"), std::string::npos);
    EXPECT_NE(page.find(">22:00</text>"), std::string::npos);
    EXPECT_NE(page.find(">00:00</text>"), std::string::npos);
    EXPECT_EQ(page.find(">01:00</text>"), std::string::npos);
    // Hours 12 to 24 in steps of two. The axis ends at hour 25, which is odd and shown without a
    // label, like its start at 11.
    EXPECT_EQ(countOf(page, "<text class=\"hour\""), 7);
}

TEST(Page, TextWidthIsEstimatedFromTheLettersAdvances) {
    struct Row {
        const char* text;
        double ems;
        const char* why;
    };
    // The expected widths are written as sums, one term for each letter, so a wrong advance can be
    // found by its place: "Wed 20" is W, e, d, the blank, 2 and 0, together 3.832 ems. The -1 of
    // the last row is the mark for ill-formed text, not a width.
    const Row rows[] = {
        {"Wed 20", 0.989 + 0.616 + 0.635 + 0.318 + 0.637 + 0.637, "DejaVu Sans's advances"},
        {"", 0.0, "nothing"},
        {"e\u0301", 0.616, "a combining mark takes no room"},
        {"\u0633\u0647\u200c\u0634\u0646\u0628\u0647", 1.275 + 0.537 + 0.0 + 1.275 + 0.843 + 0.982 + 0.537,
         "Arabic letters at their widest forms, the joiner none"},
        {"\u06f1\u06f7", 2 * 0.538, "Persian digits"},
        {"\u0915\u0941", 1.018, "a Devanagari letter and its vowel sign below"},
        {"\u1edd", 0.989, "Vietnamese"},
        {"\u4e00", 1.0, "a letter of no known script: an em"},
        {"a\xC3", -1.0, "cut in a character"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Sums of decimal fractions can differ in their last bits with the order of adding, so the
        // comparison allows a tiny tolerance.
        EXPECT_NEAR(textWidthEstimate(row.text), row.ems, 1e-9);
    }
}

TEST(Page, ThePicturesLabelsFitItInEachLanguage) {
    // The widest lengths: a day of 23 h 59 min, one without sunrise and one
    // without sunset, a day without either.
    Case c = haifa();
    // From 0:00 to 23:59, so that both the hours and the minutes of the length have two digits.
    c.table.sunrise[3] = EventTime::at(0, 0);
    c.table.sunset[3] = EventTime::at(23, 59);
    c.table.sunrise[4] = EventTime();
    c.table.sunset[5] = EventTime();
    c.table.sunrise[6] = c.table.sunset[6] = EventTime();
    const Language languages[] = {Language::English, Language::Persian, Language::Spanish,
                                  Language::French,  Language::Portuguese, Language::German,
                                  Language::Swahili, Language::Hindi,   Language::Vietnamese};
    const std::string unitsPerEm = "10";  // the labels' size, in the picture's units
    for (const Language language : languages) {
        SCOPED_TRACE(languageCode(language));
        const std::string page = pageOf(c, language);
        const std::size_t picture = page.find("<svg");
        const std::string svg = page.substr(picture, page.find("</svg>") - picture);
        // The skipped text, up to and with the blank after the second 0, is 13 characters long, so
        // strtod reads the third number of the viewBox, the width.
        const double width = std::strtod(svg.c_str() + svg.find("viewBox=\"0 0 ") + 13, nullptr);
        const std::vector<std::string> days = elements(svg, "<text class=\"day\"", "</text>");
        // The lengths are the text elements whose first attribute is x; the day and hour labels
        // begin with their class and are not matched.
        const std::vector<std::string> lengths = elements(svg, "<text x=", "</text>");
        ASSERT_EQ(days.size(), static_cast<std::size_t>(FAST_DAYS));
        ASSERT_EQ(lengths.size(), static_cast<std::size_t>(FAST_DAYS));
        // The left edge is written before the right one. The same comparisons run for Persian, so
        // the picture keeps its days on the left and its lengths on the right on a right-to-left
        // page too.
        const double plotLeft = attribute(elements(svg, "<line class=\"edge\"", "/>").at(0), "x1");
        const double plotRight = attribute(elements(svg, "<line class=\"edge\"", "/>").at(1), "x1");
        for (int i = 0; i < FAST_DAYS; ++i) {
            const std::string day = days[i].substr(days[i].find('>') + 1, days[i].size() - days[i].find('>') - 8);
            const std::string length =
                lengths[i].substr(lengths[i].find('>') + 1, lengths[i].size() - lengths[i].find('>') - 8);
            SCOPED_TRACE(day + " / " + length);
            // The estimate is in ems; times the label size of 10 it is in the picture's own units
            // and can be compared with x.
            const double dayWidth = textWidthEstimate(day) * std::stod(unitsPerEm);
            const double lengthWidth = textWidthEstimate(length) * std::stod(unitsPerEm);
            // A day's label ends left of the plot and starts inside the picture;
            // a length starts right of the plot and ends inside it.
            EXPECT_GE(attribute(days[i], "x") - dayWidth, 0.0);
            EXPECT_LT(attribute(days[i], "x"), plotLeft);
            EXPECT_GT(attribute(lengths[i], "x"), plotRight);
            EXPECT_LE(attribute(lengths[i], "x") + lengthWidth, width);
        }
        // The label columns grow with the language's words, and this limits how much of the plot
        // they may take.
        EXPECT_GE(plotRight - plotLeft, width / 2) << "the plot keeps half the picture";
    }
    // English weekdays fit the column they always had; its lengths ("11 h
    // 31 min", 60.2 units) a column a little wider.
    const std::vector<std::string> edges = elements(pageOf(haifa()), "<line class=\"edge\"", "/>");
    ASSERT_EQ(edges.size(), 2u);
    // Pins the English layout: a left column of 52 units and a right one of 68 in a picture 380
    // wide leave 260 for the plot. The 60.2 units of "11 h 31 min" fit in the 68 with 7.8 to
    // spare.
    EXPECT_DOUBLE_EQ(attribute(edges[0], "x1"), 52.0);
    EXPECT_DOUBLE_EQ(attribute(edges[1], "x1"), 380.0 - 68.0);
}

TEST(Page, InEachLanguageItsWordsDirectionAndDigits) {
    // A clock an hour ahead named by its offset, on days 13 to 16: a note
    // whose zone's name has digits of its own.
    Case c = haifa();
    for (int i = 12; i <= 15; ++i) {
        c.clocks.days[i].differenceMinutes = 60;
        // A zone named by its offset alone is written in the note as GMT+3, which the checks below
        // look for.
        c.clocks.days[i].reading = {3 * 3600, "+03"};
    }
    c.options.clockTimes = false;
    const Language languages[] = {Language::Persian, Language::Spanish, Language::French, Language::Portuguese,
                                  Language::German,  Language::Swahili, Language::Hindi,  Language::Vietnamese};
    for (const Language language : languages) {
        SCOPED_TRACE(languageCode(language));
        const std::string page = pageOf(c, language);
        const bool persian = language == Language::Persian;
        // The closing '>' is part of the search, so a dir attribute on a language other than
        // Persian would fail here.
        EXPECT_EQ(countOf(page, std::string("<html lang=\"") + languageCode(language) + "\"" +
                                    (persian ? " dir=\"rtl\">" : ">")),
                  1);
        for (const Word head : {PAGE_COLUMN_DAY, PAGE_COLUMN_WEEKDAY, PAGE_COLUMN_MARCH, PAGE_COLUMN_SUNRISE,
                                PAGE_COLUMN_SUNSET}) {
            // Fails when a heading's word is the same as the English one, as it would be if left
            // untranslated.
            EXPECT_STRNE(say(language, head), say(Language::English, head));
            EXPECT_EQ(countOf(page, std::string("<th scope=\"col\">") + say(language, head) + "</th>"), 1);
        }
        EXPECT_NE(page.find(std::string("<title id=\"chart-title\">") + say(language, CHART_TITLE) + "</title>"),
                  std::string::npos);
        // The weekday names count from Sunday as 0, so 2 is Tuesday; the Tuesdays of the Fast are
        // March 2, 9 and 16.
        EXPECT_EQ(countOf(page, std::string("<td class=\"weekday\">") + say(language, SHORT_WEEKDAY_NAMES[2]) +
                                    "</td>"),
                  3)
            << "Tuesdays";
        // On the 24-hour clock, in Persian with Persian digits.
        const std::string sunrise = persian ? "\xDB\xB0\xDB\xB6:\xDB\xB0\xDB\xB7" : "06:07";
        // DB B0 to DB B9 are the Persian digits 0 to 9 in UTF-8; the colon between them stays
        // ASCII. The case is the one that gives 6:07AM in English at the end of this test, so the
        // 24-hour clock here comes from the language.
        const std::string sunset = persian ? "\xDB\xB1\xDB\xB7:\xDB\xB3\xDB\xB8" : "17:38";
        EXPECT_EQ(countOf(page, "<td>" + sunrise + "</td><td>" + sunset + "</td>"), FAST_DAYS);
        EXPECT_EQ(page.find("AM<"), std::string::npos);
        // The table's body, the heading and the picture are cut out because the page as a whole
        // has ASCII digits in its style and markup.
        const std::size_t body = page.find("<tbody>");
        const std::string table = page.substr(body, page.find("</tbody>") - body);
        const std::string heading = elements(page, "<h1>", "</h1>").at(0);
        const std::size_t picture = page.find("<svg");
        const std::string labels = page.substr(picture, page.find("</svg>") - picture);
        // The bare "<p>" selects the notes; the place's paragraph has a class and does not match.
        const std::vector<std::string> notes = elements(page, "<p>", "</p>");
        ASSERT_EQ(notes.size(), 1u);
        if (persian) {
            // Drops the 4 characters of the opening tag and the 5 of the closing one, whose own
            // "1" would count as an ASCII digit.
            EXPECT_EQ(heading.substr(4, heading.size() - 9).find_first_of("0123456789"), std::string::npos) << heading;
            EXPECT_NE(heading.find("\xDB\xB1\xDB\xB8\xDB\xB3"), std::string::npos) << "183 in Persian digits";
            EXPECT_EQ(table.find_first_of("0123456789"), std::string::npos) << table;
            for (const std::string& label : elements(labels, "<text", "</text>")) {
                // The search starts at the end of the opening tag, since the coordinates in its
                // attributes are ASCII digits.
                EXPECT_EQ(label.find_first_of("0123456789", label.find('>')), std::string::npos) << label;
            }
            // The days and the hour in Persian digits, the clock's name as it is named.
            EXPECT_NE(notes[0].find("GMT+3"), std::string::npos) << notes[0];
            // The first ASCII digit of the note must be the 3 of GMT+3, four characters into that
            // name, so the hour and dates before it are in Persian digits.
            EXPECT_EQ(notes[0].find_first_of("0123456789"), notes[0].find("GMT+3") + 4) << notes[0];
        } else {
            EXPECT_NE(heading.find("183"), std::string::npos) << heading;
            EXPECT_NE(table.find("<td>14</td>"), std::string::npos);
            EXPECT_NE(notes[0].find("GMT+3"), std::string::npos) << notes[0];
        }
    }
    const std::string english = pageOf(c);
    EXPECT_EQ(countOf(english, "<html lang=\"en\">"), 1);
    EXPECT_EQ(countOf(english, "<td>6:07AM</td>"), FAST_DAYS);
}

}  // namespace korvex
