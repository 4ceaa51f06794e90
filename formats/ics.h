#ifndef KORVEX_FORMATS_ICS_H
#define KORVEX_FORMATS_ICS_H

#include <string>

#include "formats/format_options.h"
#include "shown/shown_year.h"

namespace korvex {

// The calendar file: the Fast as an iCalendar file (RFC 5545) that any
// calendar program imports, one event per listed day. Its times are UTC, so
// that a calendar shows them in its own zone; its text is UTF-8 and every
// line ends with CR LF.

/// The latest stamp a calendar file can carry: 9999-12-31 23:59:59 UTC, in
/// seconds since 1970-01-01 00:00 UTC.
constexpr long long LAST_CALENDAR_STAMP_SECONDS = 253402300799LL;

/// Writes seconds since 1970-01-01 00:00 UTC (0..LAST_CALENDAR_STAMP_SECONDS)
/// into text as iCalendar writes a UTC time: 19950302T141700Z. Returns false,
/// text unchanged, when it could not be formatted.
[[nodiscard]] bool utcStampText(long long seconds, std::string& text);

namespace ics {

/// Writes the whole calendar file into text: for each day of shown a timed
/// event from its sunrise's instant to its sunset's, or an all-day event on
/// the row's date when the day has no sunrise, no sunset or a sunset not
/// after its sunrise. The place is shown.namedPlace; the descriptions give
/// the shown times and zones; options.stampSeconds is every event's DTSTAMP.
/// With options.remindMinutes 0..240, every timed event carries two alarms,
/// that many minutes before its start (sunrise) and its end (sunset); -1:
/// none. Returns false, text empty, when a line could not be formatted.
[[nodiscard]] bool text(const ShownYear& shown, const FormatOptions& options, std::string& text);

}  // namespace ics
}  // namespace korvex

#endif
