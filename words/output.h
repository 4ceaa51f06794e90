#ifndef KORVEX_WORDS_OUTPUT_H
#define KORVEX_WORDS_OUTPUT_H

#include "words/words.h"

namespace korvex {

// The files' words: the listing's, the calendar's and the page's, the
// clock's notes under the table (on the screen too), the weekdays and the
// month. The CSV and JSON files say the weekdays in English.

/// The weekdays, index 0 Sunday .. 6 Saturday.
constexpr Word WEEKDAY_NAMES[7] = {
    // Translators: A weekday's full name, in the clock notes' dates.
    wordIn("weekday", "Sunday"),   wordIn("weekday", "Monday"), wordIn("weekday", "Tuesday"),
    wordIn("weekday", "Wednesday"), wordIn("weekday", "Thursday"), wordIn("weekday", "Friday"),
    wordIn("weekday", "Saturday"),
};
/// The weekdays as the listing's rows and the page's table write them.
constexpr Word SHORT_WEEKDAY_NAMES[7] = {
    // Translators: A weekday, short: the listing's weekday column (exactly 3 characters where the listing is
    // written in the language, so that the rows keep their columns; an abbreviation may end in a dot), the
    // page's table and the chart's day labels.
    wordIn("short weekday", "Sun"), wordIn("short weekday", "Mon"), wordIn("short weekday", "Tue"),
    wordIn("short weekday", "Wed"), wordIn("short weekday", "Thu"), wordIn("short weekday", "Fri"),
    wordIn("short weekday", "Sat"),
};

// The listing's header labels, each right-aligned before its value.
// Translators: A label of the listing's header, code page 437. The labels are right-aligned in 12 columns, so
// that their colons stand under each other: at most 12 characters with the colon. The place's name follows.
constexpr Word LISTING_LOCATION = wordIn("listing header", "Location:");
// Translators: A label of the listing's header, code page 437. The labels are right-aligned in 12 columns, so
// that their colons stand under each other: at most 12 characters with the colon.
constexpr Word LISTING_LATITUDE = wordIn("listing header", "Latitude:");
// Translators: A label of the listing's header, code page 437. The labels are right-aligned in 12 columns, so
// that their colons stand under each other: at most 12 characters with the colon.
constexpr Word LISTING_LONGITUDE = wordIn("listing header", "Longitude:");
// Translators: A label of the listing's header, code page 437. The labels are right-aligned in 12 columns, so
// that their colons stand under each other: at most 12 characters with the colon. The zone's name follows:
// "EST", "GMT+2".
constexpr Word LISTING_TIME_ZONE = wordIn("listing header", "Time Zone:");
/// printf: %s is the year as LISTING_YEAR writes it.
// Translators: The listing's title, above its table (code page 437): %s is the year as "183BE (2026)". It
// starts in column 13: with the year, at most 66 characters.
constexpr Word LISTING_TITLE = word("Sunrise/Sunset Times, Bahá'í Fast -- %s");
/// printf: the Bahá'í year, then the Gregorian year.
// Translators: The year in the listing's title: the Bahá'í year (of the Badí' calendar, BE: Bahá'í Era), then
// the Gregorian year: "183BE (2026)". At most 16 characters for a year of three digits.
constexpr Word LISTING_YEAR = wordIn("listing", "%dBE (%d)");
// The listing's column heads, each underlined.
// Translators: A column head of the listing (code page 437, where a letter it lacks is written plain). The
// heads start at the listing's columns 18, 28, 38 and 50: this one may have at most 9 characters (a longer
// one pushes the next heads right), abbreviated as a table would. It heads the day of the month ʻAlá, the
// Fast's month; code page 437 has no ʻ and writes it `.
constexpr Word LISTING_COLUMN_DAY = wordIn("listing column", "ʻAlá");
// Translators: A column head of the listing (code page 437, where a letter it lacks is written plain). The
// heads start at the listing's columns 18, 28, 38 and 50: this one may have at most 9 characters (a longer
// one pushes the next heads right), abbreviated as a table would. It heads the day of March.
constexpr Word LISTING_COLUMN_MARCH = wordIn("listing column", "March");
// Translators: A column head of the listing (code page 437, where a letter it lacks is written plain). The
// heads start at the listing's columns 18, 28, 38 and 50: this one may have at most 8 characters, so that it
// stays clear of the sunset's column where times are written on the 24-hour clock, abbreviated as a table
// would.
constexpr Word LISTING_COLUMN_SUNRISE = wordIn("listing column", "Sunrise");
// Translators: A column head of the listing (code page 437, where a letter it lacks is written plain). The
// heads start at the listing's columns 18, 28, 38 and 50: this one, the last, may have at most 12 characters.
constexpr Word LISTING_COLUMN_SUNSET = wordIn("listing column", "Sunset");
/// A sunrise or a sunset that does not happen, in the listing and the calendar.
// Translators: In the listing's time columns and the calendar's descriptions, for a sunrise or sunset that
// does not happen that day (near the poles). At most 8 characters, the width of a time in the listing's
// 12-hour clock.
constexpr Word LISTING_NO_TIME = wordIn("listing time", "(none)");

/// printf: %d is the Bahá'í year. The calendar's name and the page's heading.
// Translators: The calendar's name, and the page's heading: %d is the Bahá'í year, 183 (BE: Bahá'í Era, the
// Badí' calendar). The place follows after a comma.
constexpr Word FAST_NAME = word("Bahá'í Fast %d BE");
/// printf: %d is the day of the Fast, 1..19.
// Translators: The summary of each day's event in the calendar: %d is the day of ʻAlá, 1 to 19.
constexpr Word CALENDAR_SUMMARY = word("Fast, day %d of ʻAlá");
/// printf: the sunrise, the sunset and the zone's name.
// Translators: The description of each day's event: the sunrise, the sunset ("06:07", or the "(none)" entry)
// and the zone's name ("EET"). The place follows after a comma.
constexpr Word CALENDAR_DESCRIPTION = word("Sunrise %s, sunset %s, %s");
// Translators: An alarm's text, at sunrise itself.
constexpr Word ALARM_SUNRISE = wordIn("alarm", "Sunrise");
// Translators: An alarm's text, at sunset itself.
constexpr Word ALARM_SUNSET = wordIn("alarm", "Sunset");
/// printf: %d is the minutes before the event, 1..240.
// Translators: An alarm's text, %d minutes before sunrise (1 to 240).
constexpr PluralWord ALARM_SUNRISE_AHEAD = pluralIn("alarm", "Sunrise in %d minute", "Sunrise in %d minutes");
/// printf: %d is the minutes before the event, 1..240.
// Translators: An alarm's text, %d minutes before sunset (1 to 240).
constexpr PluralWord ALARM_SUNSET_AHEAD = pluralIn("alarm", "Sunset in %d minute", "Sunset in %d minutes");

/// printf: the Bahá'í year, then the Gregorian year.
// Translators: The page's title, as a browser's tab shows it: the Bahá'í year, then the Gregorian year. The
// place follows after a comma.
constexpr Word PAGE_TITLE = word("Bahá'í Fast %d BE (%d)");
/// printf: %s is the zone's name.
// Translators: Under the page's heading, after the coordinates: %s is the zone's name, "EST".
constexpr Word PAGE_TIME_ZONE = word("Time zone: %s");
// Translators: A column of the page's table: the day of ʻAlá, the Fast's month (1 to 19).
constexpr Word PAGE_COLUMN_DAY = wordIn("page column", "Day of ʻAlá");
// Translators: A column of the page's table.
constexpr Word PAGE_COLUMN_WEEKDAY = wordIn("page column", "Weekday");
// Translators: A column of the page's table: the day of March.
constexpr Word PAGE_COLUMN_MARCH = wordIn("page column", "March");
// Translators: A column of the page's table.
constexpr Word PAGE_COLUMN_SUNRISE = wordIn("page column", "Sunrise");
// Translators: A column of the page's table.
constexpr Word PAGE_COLUMN_SUNSET = wordIn("page column", "Sunset");
// Translators: On the page, for a sunrise or a sunset that does not happen (a table's cell), and beside a day
// in the chart that has neither.
constexpr Word PAGE_NONE = wordIn("page", "none");
// Translators: The chart's caption.
constexpr Word PAGE_CAPTION = word("Each day's fast, from sunrise to sunset");
constexpr Word PAGE_CAPTION_WITH_OPEN_DAYS =
    // Translators: The chart's caption when some day has no sunrise or no sunset: such a day's bar is
    // striped, and a day with neither is a dashed outline.
    word("Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the "
         "day's end or from its start; dashed: neither");
// Translators: The chart's title, read out by screen readers.
constexpr Word CHART_TITLE = word("Each day's fast from sunrise to sunset");
/// printf: the short weekday, then the day of March.
// Translators: A day's label left of its bar in the chart: %s is the short weekday, %d the day of March: "Tue
// 2". The label has room for about 9 characters.
constexpr Word CHART_DAY = wordIn("chart", "%s %d");
/// printf: the hours, then the minutes.
// Translators: Right of a day's bar in the chart: how long the fast lasts, "11 h 31 min". Keep it short: at
// most 14 characters.
constexpr Word CHART_LENGTH = wordIn("chart", "%d h %d min");
// Translators: Right of a day's bar in the chart, for a day without sunset. At most 14 characters.
constexpr Word CHART_NO_SUNSET = wordIn("chart", "no sunset");
// Translators: Right of a day's bar in the chart, for a day without sunrise. At most 14 characters.
constexpr Word CHART_NO_SUNRISE = wordIn("chart", "no sunrise");

// The clock's notes under the table. Under /std: printf, a length
// (DURATION_HOURS), when (NOTE_FROM and the like) and the clock's zone.
// Translators: A note under the listing's table, on the screen and on the page. The listing and the screen
// start it with two blanks and wrap it at 78 characters. Under /std: the first %s is a length ("1 hour"), the
// second when ("from Sunday, March 14"), the third the clock's zone ("EDT").
constexpr Word NOTE_CLOCKS_READ_LATER = word("Clocks read %s later than this table %s (%s).");
// Translators: A note under the listing's table, on the screen and on the page. The listing and the screen
// start it with two blanks and wrap it at 78 characters. As the one above, when clocks are turned back.
constexpr Word NOTE_CLOCKS_READ_EARLIER = word("Clocks read %s earlier than this table %s (%s).");
// In clock times: printf, a length, the standard zone's name, when and the
// clock's zone.
// Translators: A note under the listing's table, on the screen and on the page. The listing and the screen
// start it with two blanks and wrap it at 78 characters. In clock times: the first %s is a length ("1 hour"),
// the second the standard zone's name ("EST"), the third when ("from Sunday, March 14"), the fourth the
// clock's zone ("EDT").
constexpr Word NOTE_CLOCK_TIMES_LATER = word("Times are clock times, %s later than %s %s (%s).");
// Translators: A note under the listing's table, on the screen and on the page. The listing and the screen
// start it with two blanks and wrap it at 78 characters. As the one above, when clocks are turned back.
constexpr Word NOTE_CLOCK_TIMES_EARLIER = word("Times are clock times, %s earlier than %s %s (%s).");
/// Under /dst for a zone without a clock of its own, on the screen.
constexpr Word NOTE_CLOCK_TIMES_NEED_A_NAME =
    // Translators: A note under the listing's table, on the screen and on the page. The listing and the
    // screen start it with two blanks and wrap it at 78 characters. Under /dst when the zone was typed as a
    // number: America/New_York is an example of a zone-database name and stays.
    word("Clock times need a zone name, such as America/New_York; these times are standard time.");
// When, at a note's end: printf, each %s a day as NOTE_DAY writes it.
// Translators: When the clock differs, at the end of a clock note: every day of the Fast.
constexpr Word NOTE_ALL_THROUGH = word("all through the Fast");
// Translators: When the clock differs, at the end of a clock note; %s is a day as "Sunday, March 14". From
// that day to the Fast's end.
constexpr Word NOTE_FROM = word("from %s");
// Translators: When the clock differs, at the end of a clock note; %s is a day as "Sunday, March 14". From
// the Fast's start to that day.
constexpr Word NOTE_UP_TO = word("up to %s");
// Translators: When the clock differs, at the end of a clock note; %s is a day as "Sunday, March 14". That
// day only.
constexpr Word NOTE_ON = word("on %s");
// Translators: When the clock differs, at the end of a clock note; %s is a day as "Sunday, March 14". From
// the first day to the second.
constexpr Word NOTE_FROM_TO = word("from %s to %s");
/// printf: the weekday, then the day of March.
// Translators: A day in a clock note: %s is the weekday's full name, %d the day of March: "Sunday, March 14".
constexpr Word NOTE_DAY = word("%s, March %d");

}  // namespace korvex

#endif
