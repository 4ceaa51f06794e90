#ifndef KORVEX_LISTING_CALENDAR_H
#define KORVEX_LISTING_CALENDAR_H

#include <string>

#include "core/events.h"
#include "core/run_settings.h"
#include "listing/clock_note.h"

namespace korvex {

// The calendar file: the Fast as an iCalendar file (RFC 5545) that any
// calendar program imports, one event per listed day. Its times are UTC, so
// that a calendar shows them in its own zone; its text is UTF-8 and every
// line ends with CR LF.

/// The latest stamp a calendar file can carry: 9999-12-31 23:59:59 UTC, in
/// seconds since 1970-01-01 00:00 UTC.
constexpr long long LAST_CALENDAR_STAMP_SECONDS = 253402300799LL;

/// The place as the calendar names it, in UTF-8: settings.locationNameUtf8,
/// or empty when that holds nothing but blanks.
[[nodiscard]] std::string calendarPlaceText(const RunSettings& settings);

/// The listing's name with ".ics": FAST151.ics for 1995.
[[nodiscard]] std::string calendarFileName(int year);

/// Writes seconds since 1970-01-01 00:00 UTC (0..LAST_CALENDAR_STAMP_SECONDS)
/// into text as iCalendar writes a UTC time: 19950302T141700Z. Returns false,
/// text unchanged, when it could not be formatted.
[[nodiscard]] bool utcStampText(long long seconds, std::string& text);

/// The whole calendar file: for each day of table (times on the standard
/// clock of settings.zone.minutes), a timed event from sunrise to sunset, or
/// an all-day event on the row's date when the day has no sunrise, no sunset
/// or a sunset not after its sunrise. The place is settings.locationNameUtf8;
/// shown (shownDays: what the listing shows of each day) gives the
/// descriptions' times and zones; stampSeconds (0..
/// LAST_CALENDAR_STAMP_SECONDS) is every event's DTSTAMP. Writes it into
/// text and returns true, or returns false with text empty when a line could
/// not be formatted.
/// With remindMinutes 0..240, every timed event carries two alarms, that
/// many minutes before its start (sunrise) and its end (sunset); -1: none.
[[nodiscard]] bool calendarText(const RunSettings& settings, const EventTable& table, const ShownDays& shown,
                                long long stampSeconds, std::string& text, int remindMinutes = -1);

}  // namespace korvex

#endif
