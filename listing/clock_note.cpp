/*
 * Turns a year's events and the daily differences of the zone's clock into the texts that the
 * listing shows. shownDays is the way in for a whole year: it moves and formats the times of each
 * day, then takes the header's zone names from shownZoneText and the sentences from clockNotes.
 * clockNotes makes one sentence from each run that clockRuns finds, and wrapNotes cuts sentences
 * to the line width afterwards. options.clockTimes decides whether times move, which zone names
 * appear and how a sentence is worded, so all three have to be made from the same options and
 * clocks.
 */
#include "listing/clock_note.h"

#include <cstdio>
#include <limits>

#include "core/calendar.h"
#include "core/units.h"
#include "zone/name.h"
#include "listing/text_format.h"

namespace korvex {
namespace {

// "  Clocks read 1 hour later than this table from Sunday, March 14 (EDT)."
constexpr const char* CLOCK_NOTE_FORMAT = "  Clocks read %s %s than this table %s (%s).";
// "  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT)."
constexpr const char* CLOCK_TIMES_NOTE_FORMAT = "  Times are clock times, %s %s than %s %s (%s).";
constexpr const char* CLOCK_TIMES_UNAVAILABLE_LINE =
    "  Clock times need a zone name, such as America/New_York; these times are standard time.";
// Counts within the width of the continued line it starts, and wrapNoteLine must not cut at its
// blanks.
constexpr const char* CONTINUATION_INDENT = "    ";
constexpr const char* ZONE_NAME_SEPARATOR = "/";

/// Characters of the longest short in decimal, its sign included.
constexpr std::size_t SHORT_TEXT_MAX = std::numeric_limits<short>::digits10 + 2;

/// "Sunday, March 14": the full weekday and the date of day index of the Fast.
[[nodiscard]] std::string dayText(int year, int index) {
    // The sum needs no change of month: 18 days after March 1 or 2 is still March 19 or 20. For
    // 2027, index 12 gives 2 + 12 = 14.
    const int dayOfMarch = fastFirstDayOfMarch(year) + index;
    return std::string(fullWeekdayName(weekdayOf(year, fastFirstDayOfYear(year) + index))) + ", March " +
           std::to_string(dayOfMarch);
}

/// Where a run lies in the Fast, as the note says it.
[[nodiscard]] std::string spanText(int year, const ClockRun& run) {
    const bool fromFirst = run.firstDay == 0;
    const bool toLast = run.lastDay == FAST_DAYS - 1;
    // The order of these tests matters for runs that touch an edge of the Fast: day 1 alone reads
    // "up to" and day 19 alone "from", so "on" is left for a single day between them.
    if (fromFirst && toLast) return "all through the Fast";
    if (toLast) return "from " + dayText(year, run.firstDay);
    if (fromFirst) return "up to " + dayText(year, run.lastDay);
    if (run.firstDay == run.lastDay) return "on " + dayText(year, run.firstDay);
    return "from " + dayText(year, run.firstDay) + " to " + dayText(year, run.lastDay);
}

/// The listing's name for a day's zone in clock times.
[[nodiscard]] std::string dayZoneName(const RunSettings& settings, const DayClock& day) {
    // Without a difference the day is in the listing's own zone, so it takes the header's name and
    // the reading is not looked at.
    if (day.differenceMinutes == 0) return zoneText(settings);
    return clockZoneName(day.reading);
}

}  // namespace

// The pointer is to a string literal and stays valid. A negative i would give a negative remainder
// and so no valid index.
const char* fullWeekdayName(int i) {
    static constexpr const char* FULL_WEEKDAYS[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    return FULL_WEEKDAYS[i % 7];
}

std::string formatEventTime(const EventTime& eventTime, bool twelveHourClock) {
    // digits10 is one less than the digits of the largest value, so the + 2 in SHORT_TEXT_MAX
    // covers that digit and the sign: 4 + 2 = 6 for a 16-bit short. Two such numbers and four
    // other characters make 16, under the 32 here.
    char text[32];
    // The longest form: " hh:mm  " with both numbers as long as a short can be.
    static_assert(sizeof text > 2 * SHORT_TEXT_MAX + 4, "any time fits");
    const int hour = eventTime.hour();
    const int minute = eventTime.minute();
    // Tested first, so that the marker is not formatted as an hour by a later branch.
    if (hour == NO_EVENT_HOUR) {
        std::snprintf(text, sizeof text, " (none)");
    } else if (!twelveHourClock) {
        std::snprintf(text, sizeof text, " %.2d:%.2d  ", hour, minute);
    } else if (hour > 12) {
        // Hours after noon lose 12, so 23:30 is "11:30PM"; noon and midnight both show 12 and have
        // branches of their own.
        std::snprintf(text, sizeof text, "%2d:%.2dPM", hour - 12, minute);
    } else if (hour == 12) {
        std::snprintf(text, sizeof text, "12:%.2dPM", minute);
    } else if (hour > 0) {
        std::snprintf(text, sizeof text, "%2d:%.2dAM", hour, minute);
    } else {
        std::snprintf(text, sizeof text, "12:%.2dAM", minute);
    }
    return text;
}

std::string zoneText(const RunSettings& settings) {
    return zoneDisplayName(settings.zone);
}

ShownDays shownDays(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                    const DayClocks& clocks) {
    ShownDays shown;
    const std::string standard = zoneText(settings);
    for (int i = 0; i < FAST_DAYS; ++i) {
        ShownDay& day = shown.days[i];
        const DayClock& clock = clocks.days[i];
        // Zero under /std, so the clock leaves the times alone there; only the notes tell of its
        // difference.
        const int moved = options.clockTimes ? clock.differenceMinutes : 0;
        // A time carried over midnight stays in its own row: 23:30 an hour later is 00:30 on the
        // same listed day.
        day.sunrise = shiftedTime(table.sunrise[i], moved);
        day.sunset = shiftedTime(table.sunset[i], moved);
        day.sunriseText = formatEventTime(day.sunrise, options.twelveHourClock);
        day.sunsetText = formatEventTime(day.sunset, options.twelveHourClock);
        day.zoneName = options.clockTimes ? dayZoneName(settings, clock) : standard;
    }
    shown.zoneText = shownZoneText(settings, options, clocks);
    // On false shown.notes stays empty, as clockNotes has not touched it, and whole tells the
    // caller.
    shown.whole = clockNotes(settings, options, clocks, shown.notes);
    return shown;
}

// Offsets are compared by difference, not by name: the first day with a difference supplies the
// name, and later days with the same one are passed over. Differences of 0, then 60, then 0 again
// would give "EST/EDT".
std::string shownZoneText(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks) {
    if (!options.clockTimes) return zoneText(settings);
    std::vector<int> differences;  // the offsets named so far, by their difference
    std::string text;
    for (const DayClock& day : clocks.days) {
        bool named = false;
        for (int difference : differences) named = named || difference == day.differenceMinutes;
        if (named) continue;
        differences.push_back(day.differenceMinutes);
        if (!text.empty()) text += ZONE_NAME_SEPARATOR;
        text += dayZoneName(settings, day);
    }
    return text;
}

bool clockNotes(const RunSettings& settings, const RunOptions& options, const DayClocks& clocks,
                std::vector<std::string>& notes) {
    // Collected apart from notes, so that a failure halfway leaves the caller's vector as it was.
    std::vector<std::string> sentences;
    const std::string standard = zoneText(settings);
    for (const ClockRun& run : clockRuns(clocks)) {
        const std::string size = durationText(run.differenceMinutes);
        // The duration is worded without a sign, so this word carries it: -60 reads "1 hour
        // earlier".
        const char* direction = run.differenceMinutes > 0 ? "later" : "earlier";
        const std::string span = spanText(settings.year, run);
        const std::string name = clockNoteName(run.reading);
        std::string line;
        // The format for clock times has one more %s, for the standard zone before the span, so
        // the argument lists differ. A change to either format needs the same change here.
        const bool formatted =
            options.clockTimes ? formatText(line, CLOCK_TIMES_NOTE_FORMAT, size.c_str(), direction, standard.c_str(),
                                            span.c_str(), name.c_str())
                               : formatText(line, CLOCK_NOTE_FORMAT, size.c_str(), direction, span.c_str(), name.c_str());
        if (!formatted) return false;
        sentences.push_back(line);
    }
    notes = sentences;
    return true;
}

std::vector<std::string> clockNoteLines(const RunSettings& settings, const RunOptions& options,
                                        const DayClocks& clocks) {
    std::vector<std::string> notes;
    // A failed sentence and a clock that never differs look alike to this method's caller;
    // clockNotes itself tells them apart.
    if (!clockNotes(settings, options, clocks, notes)) return {};
    return wrapNotes(notes);
}

std::string clockTimesUnavailableLine(const RunOptions& options, const DayClocks& clocks) {
    // Tests clockTimesAsked rather than clockTimes, so clock times that are merely the default
    // give no line for a typed zone.
    return options.clockTimesAsked && !clocks.zoneHasClock ? CLOCK_TIMES_UNAVAILABLE_LINE : "";
}

std::vector<std::string> wrapNoteLine(const std::string& line) {
    std::vector<std::string> lines;
    std::string rest = line;
    // Each pass moves at least one character that is not a blank into lines, because the cut lies
    // after the first of them, so the loop ends.
    while (rest.size() > NOTE_LINE_WIDTH) {
        const std::size_t leading = rest.find_first_not_of(' ');
        // The blank at index cut has cut characters before it.
        const std::size_t cut = rest.rfind(' ', NOTE_LINE_WIDTH);
        // Stops where no cut is possible: only blanks are left, no blank lies within reach, or the
        // last one in reach is part of the indent. A cut there would give a line of nothing but
        // blanks and put a new indent before the same text, again and again.
        if (leading == std::string::npos || cut == std::string::npos || cut < leading) break;
        lines.push_back(rest.substr(0, cut));
        rest = CONTINUATION_INDENT + rest.substr(cut + 1);
    }
    lines.push_back(rest);
    return lines;
}

std::vector<std::string> wrapNotes(const std::vector<std::string>& notes) {
    std::vector<std::string> lines;
    for (const std::string& note : notes) {
        for (const std::string& part : wrapNoteLine(note)) lines.push_back(part);
    }
    return lines;
}

}  // namespace korvex
