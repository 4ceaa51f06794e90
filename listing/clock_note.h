#ifndef KORVEX_LISTING_CLOCK_NOTE_H
#define KORVEX_LISTING_CLOCK_NOTE_H

#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"

// What the listing shows of the zone's clock: the times of each day (in
// standard time, or on the clock with /dst), the header's zone names, and
// the note under the table wherever the clock differs from the times.

/// Longest note line, in characters; a longer one is wrapped.
constexpr std::size_t NOTE_LINE_WIDTH = 78;

/// One listed day as the listing shows it.
struct ShownDay {
    EventTime sunrise;        // the listed minute; under /dst moved by the day's difference
    EventTime sunset;         // the same
    std::string sunriseText;  // formatEventTime of sunrise: " 6:29AM", " 06:29  ", " (none)"
    std::string sunsetText;   // the same for sunset
    std::string zoneName;     // the zone the times are in: the listing's zone text, or under
                              // /dst on a day the clock differs, the clock's name ("EDT", "GMT+11")
};

/// The nineteen days of the listing.
struct ShownDays {
    ShownDay days[FAST_DAYS];  // index 0 is day 1 of `Alá
};

/// The days as the listing's rows show them. Under /dst (options.clockTimes)
/// both times of a day move by that day's difference, modulo a day; without
/// it, or where the clock never differs, they are the table's.
ShownDays shownDays(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                    const DayClocks& clocks);

/// The header's Time Zone text: zoneText, or under /dst the names of the
/// days' offsets, each once in order of first use, joined by "/" ("EST/EDT").
std::string shownZoneText(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks);

/// The note's sentences, one for each run of equal differences, each whole
/// on one line (clockNoteLines wraps them): "  Clocks read 1 hour later than
/// this table from Sunday, March 14 (EDT)." Empty when the clock never differs.
std::vector<std::string> clockNotes(const RunSettings& settings, const RunOptions& options,
                                    const DayClocks& clocks);

/// The note, one run of equal differences after another, wrapped to
/// NOTE_LINE_WIDTH: "  Clocks read 1 hour later than this table from Sunday,
/// March 14 (EDT).", or under /dst "  Times are clock times, 1 hour later
/// than EST from ...". Empty when the clock never differs.
std::vector<std::string> clockNoteLines(const RunSettings& settings, const RunOptions& options,
                                        const DayClocks& clocks);

/// line as lines of at most NOTE_LINE_WIDTH characters: cut at the last
/// blank after the leading ones with at most that many characters before it,
/// the blank dropped, the rest on the next line after four blanks. A line
/// with no such blank stays whole.
std::vector<std::string> wrapNoteLine(const std::string& line);

#endif
