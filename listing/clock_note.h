#ifndef KORVEX_LISTING_CLOCK_NOTE_H
#define KORVEX_LISTING_CLOCK_NOTE_H

#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"

namespace korvex {

// What the listing shows of the zone's clock: the times of each day (on the
// clock, or in standard time with /std), the header's zone names, and the
// note under the table wherever the clock differs from the times. The
// calendar, the CSV and JSON files and the page show the same.

/// Longest note line, in characters; a longer one is wrapped.
constexpr std::size_t NOTE_LINE_WIDTH = 78;

/// One listed day as the listing shows it.
struct ShownDay {
    EventTime sunrise;        // the listed minute; in clock times moved by the day's difference
    EventTime sunset;         // the same
    std::string sunriseText;  // formatEventTime of sunrise: " 6:29AM", " 06:29  ", " (none)"
    std::string sunsetText;   // the same for sunset
    std::string zoneName;     // the zone the times are in: the listing's zone text, or in clock
                              // times on a day the clock differs, the clock's name ("EDT", "GMT+11")
};

/// What the listing shows of a year: its nineteen days, the zone they are
/// in and the notes under them. The run makes it once a year (shownDays) and
/// hands it to every file and to the screen.
struct ShownDays {
    ShownDay days[FAST_DAYS];        // index 0 is day 1 of `Alá
    std::string zoneText;            // the header's Time Zone text: shownZoneText
    std::vector<std::string> notes;  // the notes under the table, each whole (the listing and the
                                     // screen wrap them, wrapNotes; the page does not): today the
                                     // clock's note, clockNotes
    bool whole = true;               // false when a note could not be formatted: then no file
                                     // shows the year
};

/// The time as a listing column: "7:17AM" after a blank, " 07:17  ", " (none)".
[[nodiscard]] std::string formatEventTime(const EventTime& eventTime, bool twelveHourClock);
/// "Sunday".."Saturday" for i mod 7, i >= 0.
[[nodiscard]] const char* fullWeekdayName(int i);
/// The header's zone: zoneDisplayName of the name kept from TZ (MST, CET)
/// and the zone's minutes; a typed zone has no name and shows its offset.
[[nodiscard]] std::string zoneText(const RunSettings& settings);

/// The year as the listing shows it. In clock times (the default,
/// options.clockTimes) both times of a day move by that day's difference,
/// modulo a day; under /std, or where the clock never differs, they are the
/// table's.
[[nodiscard]] ShownDays shownDays(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                                  const DayClocks& clocks);

/// The header's Time Zone text: zoneText, or in clock times the names of the
/// days' offsets, each once in order of first use, joined by "/" ("EST/EDT").
[[nodiscard]] std::string shownZoneText(const RunSettings& settings, const RunOptions& options,
                                        const DayClocks& clocks);

/// The note's sentences, one for each run of equal differences, each whole
/// on one line (wrapNotes wraps them): "  Clocks read 1 hour later than
/// this table from Sunday, March 14 (EDT)." Writes them into notes, empty when
/// the clock never differs, and returns true, or returns false with notes
/// unchanged when a sentence could not be formatted.
[[nodiscard]] bool clockNotes(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks,
                              std::vector<std::string>& notes);

/// The clock's note, one run of equal differences after another, wrapped
/// (wrapNotes of clockNotes): in clock times "  Times are clock times, 1 hour later
/// than EST from Sunday, March 14 (EDT).", under /std "  Clocks read 1 hour
/// later than this table from ...". Empty when the clock never differs, and
/// when a sentence could not be formatted.
[[nodiscard]] std::vector<std::string> clockNoteLines(const RunSettings& settings, const RunOptions& options,
                                                      const DayClocks& clocks);

/// The screen's line when clock times were asked for (options.clockTimesAsked)
/// and the zone has no clock of its own: "  Clock times need a zone name,
/// such as America/New_York; these times are standard time.". Empty
/// otherwise, also for a zone whose clock keeps standard time all through.
[[nodiscard]] std::string clockTimesUnavailableLine(const RunOptions& options, const DayClocks& clocks);

/// line as lines of at most NOTE_LINE_WIDTH characters: cut at the last
/// blank after the leading ones with at most that many characters before it,
/// the blank dropped, the rest on the next line after four blanks. A line
/// with no such blank stays whole.
[[nodiscard]] std::vector<std::string> wrapNoteLine(const std::string& line);
/// The lines of notes, each wrapped (wrapNoteLine), in order.
[[nodiscard]] std::vector<std::string> wrapNotes(const std::vector<std::string>& notes);

}  // namespace korvex

#endif
