#ifndef KORVEX_WORDS_OUTPUT_H
#define KORVEX_WORDS_OUTPUT_H

#include "words/words.h"

namespace korvex {

// The files' words: the listing's, the calendar's and the page's, the
// clock's notes under the table (on the screen too), the weekdays and the
// month. The CSV and JSON files say the weekdays in English.

/// The weekdays, index 0 Sunday .. 6 Saturday.
constexpr Word WEEKDAY_NAMES[7] = {
    wordIn("weekday", "Sunday"),   wordIn("weekday", "Monday"), wordIn("weekday", "Tuesday"),
    wordIn("weekday", "Wednesday"), wordIn("weekday", "Thursday"), wordIn("weekday", "Friday"),
    wordIn("weekday", "Saturday"),
};
/// The weekdays as the listing's rows and the page's table write them.
constexpr Word SHORT_WEEKDAY_NAMES[7] = {
    wordIn("short weekday", "Sun"), wordIn("short weekday", "Mon"), wordIn("short weekday", "Tue"),
    wordIn("short weekday", "Wed"), wordIn("short weekday", "Thu"), wordIn("short weekday", "Fri"),
    wordIn("short weekday", "Sat"),
};

// The listing's header labels, each right-aligned before its value.
constexpr Word LISTING_LOCATION = wordIn("listing header", "Location:");
constexpr Word LISTING_LATITUDE = wordIn("listing header", "Latitude:");
constexpr Word LISTING_LONGITUDE = wordIn("listing header", "Longitude:");
constexpr Word LISTING_TIME_ZONE = wordIn("listing header", "Time Zone:");
/// printf: %s is the year as LISTING_YEAR writes it.
constexpr Word LISTING_TITLE = word("Sunrise/Sunset Times, Bahá'í Fast -- %s");
/// printf: the Bahá'í year, then the Gregorian year.
constexpr Word LISTING_YEAR = wordIn("listing", "%dBE (%d)");
// The listing's column heads, each underlined.
constexpr Word LISTING_COLUMN_DAY = wordIn("listing column", "ʻAlá");
constexpr Word LISTING_COLUMN_MARCH = wordIn("listing column", "March");
constexpr Word LISTING_COLUMN_SUNRISE = wordIn("listing column", "Sunrise");
constexpr Word LISTING_COLUMN_SUNSET = wordIn("listing column", "Sunset");
/// A sunrise or a sunset that does not happen, in the listing and the calendar.
constexpr Word LISTING_NO_TIME = wordIn("listing time", "(none)");

/// printf: %d is the Bahá'í year. The calendar's name and the page's heading.
constexpr Word FAST_NAME = word("Bahá'í Fast %d BE");
/// printf: %d is the day of the Fast, 1..19.
constexpr Word CALENDAR_SUMMARY = word("Fast, day %d of ʻAlá");
/// printf: the sunrise, the sunset and the zone's name.
constexpr Word CALENDAR_DESCRIPTION = word("Sunrise %s, sunset %s, %s");
constexpr Word ALARM_SUNRISE = wordIn("alarm", "Sunrise");
constexpr Word ALARM_SUNSET = wordIn("alarm", "Sunset");
/// printf: %d is the minutes before the event, 1..240.
constexpr PluralWord ALARM_SUNRISE_AHEAD = pluralIn("alarm", "Sunrise in %d minute", "Sunrise in %d minutes");
/// printf: %d is the minutes before the event, 1..240.
constexpr PluralWord ALARM_SUNSET_AHEAD = pluralIn("alarm", "Sunset in %d minute", "Sunset in %d minutes");

/// printf: the Bahá'í year, then the Gregorian year.
constexpr Word PAGE_TITLE = word("Bahá'í Fast %d BE (%d)");
/// printf: %s is the zone's name.
constexpr Word PAGE_TIME_ZONE = word("Time zone: %s");
constexpr Word PAGE_COLUMN_DAY = wordIn("page column", "Day of ʻAlá");
constexpr Word PAGE_COLUMN_WEEKDAY = wordIn("page column", "Weekday");
constexpr Word PAGE_COLUMN_MARCH = wordIn("page column", "March");
constexpr Word PAGE_COLUMN_SUNRISE = wordIn("page column", "Sunrise");
constexpr Word PAGE_COLUMN_SUNSET = wordIn("page column", "Sunset");
constexpr Word PAGE_NONE = wordIn("page", "none");
constexpr Word PAGE_CAPTION = word("Each day's fast, from sunrise to sunset");
constexpr Word PAGE_CAPTION_WITH_OPEN_DAYS =
    word("Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the "
         "day's end or from its start; dashed: neither");
constexpr Word CHART_TITLE = word("Each day's fast from sunrise to sunset");
/// printf: the short weekday, then the day of March.
constexpr Word CHART_DAY = wordIn("chart", "%s %d");
/// printf: the hours, then the minutes.
constexpr Word CHART_LENGTH = wordIn("chart", "%d h %d min");
constexpr Word CHART_NO_SUNSET = wordIn("chart", "no sunset");
constexpr Word CHART_NO_SUNRISE = wordIn("chart", "no sunrise");

// The clock's notes under the table. Under /std: printf, a length
// (DURATION_HOURS), when (NOTE_FROM and the like) and the clock's zone.
constexpr Word NOTE_CLOCKS_READ_LATER = word("Clocks read %s later than this table %s (%s).");
constexpr Word NOTE_CLOCKS_READ_EARLIER = word("Clocks read %s earlier than this table %s (%s).");
// In clock times: printf, a length, the standard zone's name, when and the
// clock's zone.
constexpr Word NOTE_CLOCK_TIMES_LATER = word("Times are clock times, %s later than %s %s (%s).");
constexpr Word NOTE_CLOCK_TIMES_EARLIER = word("Times are clock times, %s earlier than %s %s (%s).");
/// Under /dst for a zone without a clock of its own, on the screen.
constexpr Word NOTE_CLOCK_TIMES_NEED_A_NAME =
    word("Clock times need a zone name, such as America/New_York; these times are standard time.");
// When, at a note's end: printf, each %s a day as NOTE_DAY writes it.
constexpr Word NOTE_ALL_THROUGH = word("all through the Fast");
constexpr Word NOTE_FROM = word("from %s");
constexpr Word NOTE_UP_TO = word("up to %s");
constexpr Word NOTE_ON = word("on %s");
constexpr Word NOTE_FROM_TO = word("from %s to %s");
/// printf: the weekday, then the day of March.
constexpr Word NOTE_DAY = word("%s, March %d");

}  // namespace korvex

#endif
