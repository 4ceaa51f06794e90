#ifndef KORVEX_LISTING_CLOCK_NOTE_H
#define KORVEX_LISTING_CLOCK_NOTE_H

#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"

// What the listing shows of the zone's clock: the times of each day (on the
// clock, or in standard time with /std), the header's zone names, and the
// note under the table wherever the clock differs from the times.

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

/// The nineteen days of the listing.
struct ShownDays {
    ShownDay days[FAST_DAYS];  // index 0 is day 1 of `Alá
};

/// The days as the listing's rows show them. In clock times (the default,
/// options.clockTimes) both times of a day move by that day's difference,
/// modulo a day; under /std, or where the clock never differs, they are the
/// table's.
ShownDays shownDays(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                    const DayClocks& clocks);

/// The header's Time Zone text: zoneText, or in clock times the names of the
/// days' offsets, each once in order of first use, joined by "/" ("EST/EDT").
std::string shownZoneText(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks);

/// The note's sentences, one for each run of equal differences, each whole
/// on one line (clockNoteLines wraps them): "  Clocks read 1 hour later than
/// this table from Sunday, March 14 (EDT)." Empty when the clock never differs.
std::vector<std::string> clockNotes(const RunSettings& settings, const RunOptions& options,
                                    const DayClocks& clocks);

/// The note, one run of equal differences after another, wrapped to
/// NOTE_LINE_WIDTH: in clock times "  Times are clock times, 1 hour later
/// than EST from Sunday, March 14 (EDT).", under /std "  Clocks read 1 hour
/// later than this table from ...". Empty when the clock never differs.
std::vector<std::string> clockNoteLines(const RunSettings& settings, const RunOptions& options,
                                        const DayClocks& clocks);

/// The screen's line when clock times were asked for (options.clockTimesAsked)
/// and the zone has no clock of its own: "  Clock times need a zone name,
/// such as America/New_York; these times are standard time.". Empty
/// otherwise, also for a zone whose clock keeps standard time all through.
std::string clockTimesUnavailableLine(const RunOptions& options, const DayClocks& clocks);

/// line as lines of at most NOTE_LINE_WIDTH characters: cut at the last
/// blank after the leading ones with at most that many characters before it,
/// the blank dropped, the rest on the next line after four blanks. A line
/// with no such blank stays whole.
std::vector<std::string> wrapNoteLine(const std::string& line);

#endif
