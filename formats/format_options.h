#ifndef KORVEX_FORMATS_FORMAT_OPTIONS_H
#define KORVEX_FORMATS_FORMAT_OPTIONS_H

#include "words/words.h"

namespace korvex {

/// How a writer writes a shown year: the run's choices that are not the
/// year's values.
struct FormatOptions {
    Language language = Language::English;  // the file's words; the CSV and JSON stay English
    bool twelveHourClock = true;             // English times as 7:17AM; false: 07:17 (/24); see
                                             // writesTwelveHourClock
    int remindMinutes = -1;                  // the calendar's alarms, minutes before each event,
                                             // 0..240; -1: none
    long long stampSeconds = 0;              // the calendar's DTSTAMP, seconds since 1970-01-01
                                             // 00:00 UTC, 0..LAST_CALENDAR_STAMP_SECONDS
};

/// Says whether the run's files write times on the 12-hour clock: in English
/// unless /24 asked otherwise. A run in any other language writes every time
/// on the 24-hour clock, as its readers write times, even in a file that
/// stays English (the listing in Persian, Hindi and Vietnamese). Returns
/// true for 7:17AM, false for 07:17.
[[nodiscard]] inline bool writesTwelveHourClock(const FormatOptions& options) {
    return options.twelveHourClock && options.language == Language::English;
}

}  // namespace korvex

#endif
