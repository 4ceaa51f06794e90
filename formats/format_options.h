#ifndef KORVEX_FORMATS_FORMAT_OPTIONS_H
#define KORVEX_FORMATS_FORMAT_OPTIONS_H

#include "words/words.h"

namespace korvex {

/// How a writer writes a shown year: the run's choices that are not the
/// year's values.
struct FormatOptions {
    Language language = Language::English;  // the file's words; the CSV and JSON stay English
    bool twelveHourClock = true;             // times as 7:17AM; false: 07:17 (/24)
    int remindMinutes = -1;                  // the calendar's alarms, minutes before each event,
                                             // 0..240; -1: none
    long long stampSeconds = 0;              // the calendar's DTSTAMP, seconds since 1970-01-01
                                             // 00:00 UTC, 0..LAST_CALENDAR_STAMP_SECONDS
};

}  // namespace korvex

#endif
