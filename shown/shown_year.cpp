/*
 * Turns a year's table of sunrise and sunset times into the values that get shown, optionally
 * moved to the zone's clock. makeShownYear fills the year's fields first, then walks the fast
 * days, passing both events of a day through shownTime, and last turns the runs of differing clock
 * days into notes. One index i picks the same day in the table, the clocks and the result, so the
 * three must stay aligned.
 */
#include "shown/shown_year.h"

#include "core/text_format.h"
#include "core/units.h"
#include "zone/name.h"

namespace korvex {
namespace {

constexpr const char* ZONE_NAME_SEPARATOR = "/";

/// Moves a table's time on dayOfYear by differenceMinutes, modulo a day.
/// Returns it as shown, its instant the table's.
[[nodiscard]] ShownTime shownTime(const RunSettings& settings, int dayOfYear, const EventTime& listed,
                                  int differenceMinutes) {
    ShownTime shown;
    // An event that does not happen keeps the defaults, so kind stays None and the other fields
    // stay 0.
    if (!listed.happens()) return shown;
    const int minutes = listed.minutesOfDay() + differenceMinutes;
    shown.kind = ShownKind::Time;
    // Rounds towards the earlier day, since plain division would turn a small negative into 0.
    // Listed 23:50 plus 60 gives 1490, shift 1; listed 00:20 minus 60 gives -40, so -(1479 /
    // 1440), shift -1.
    shown.dayShift = minutes >= 0 ? minutes / MINUTES_PER_DAY : -((-minutes + MINUTES_PER_DAY - 1) / MINUTES_PER_DAY);
    shown.clockMinutes = shiftedTime(listed, differenceMinutes).minutesOfDay();
    // Uses the listed minutes with the zone's standard offset, not the moved ones: the clock
    // changes how an instant reads, not when it is.
    shown.utcSeconds = utcSecondsOf(settings.year, dayOfYear, listed.minutesOfDay(), settings.zone.minutes);
    return shown;
}

/// Names the zone of a day in clock times. Returns the standard zone's name
/// on a day the clock does not differ, else the clock's.
[[nodiscard]] std::string dayZoneName(const std::string& standard, const DayClock& day) {
    if (day.differenceMinutes == 0) return standard;
    return clockZoneName(day.reading);
}

/// Names every offset of the days once, in order of first use, joined by
/// "/". Returns the header's zone in clock times: "EST/EDT".
[[nodiscard]] std::string clockZoneText(const std::string& standard, const DayClocks& clocks) {
    std::vector<int> differences;  // the offsets named so far, by their difference
    std::string text;
    for (const DayClock& day : clocks.days) {
        bool named = false;
        // Offsets are compared by difference, not by name, so the first day with a difference
        // supplies its name.
        for (int difference : differences) named = named || difference == day.differenceMinutes;
        if (named) continue;
        differences.push_back(day.differenceMinutes);
        if (!text.empty()) text += ZONE_NAME_SEPARATOR;
        text += dayZoneName(standard, day);
    }
    return text;
}

}  // namespace

std::string fileStemOf(int year) {
    std::string digits;
    // If formatting fails, the stem is the bare "FAST", without a number.
    if (!formatText(digits, "%d", year - BAHAI_ERA_OFFSET)) return "FAST";
    return "FAST" + digits.substr(0, 3);
}

ShownYear makeShownYear(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                        const DayClocks& clocks) {
    ShownYear shown;
    shown.year = settings.year;
    shown.bahaiYear = settings.year - BAHAI_ERA_OFFSET;
    shown.standardZoneName = zoneDisplayName(settings.zone);
    shown.zoneFileName = settings.zone.clock == ClockSource::ZoneFile ? settings.zone.fileName : "";
    shown.clockTimes = options.clockTimes && settings.zone.clock != ClockSource::None;
    shown.clockTimesUnavailable = options.clockTimesAsked && !clocks.zoneHasClock;
    shown.fileStem = fileStemOf(settings.year);
    shown.placeCp437 = settings.locationName;
    shown.placeUtf8 = settings.locationNameUtf8;
    // Trimming serves only the test; a place with visible text keeps its outer blanks.
    shown.namedPlace = trimmed(shown.placeUtf8).empty() ? "" : shown.placeUtf8;
    shown.foundPlace = settings.foundPlace;
    shown.latitude = settings.latitude;
    shown.longitude = settings.longitude;

    const int firstDay = fastFirstDayOfYear(settings.year);
    for (int i = 0; i < FAST_DAYS; ++i) {
        ShownDay& day = shown.days[i];
        const DayClock& clock = clocks.days[i];
        const int dayOfYear = firstDay + i;
        const int moved = options.clockTimes ? clock.differenceMinutes : 0;
        day.dayNumber = dayNumber(settings.year, dayOfYear);
        day.date = dateOfDayNumber(day.dayNumber);
        day.weekday = weekdayOf(settings.year, dayOfYear);
        day.sunrise = shownTime(settings, dayOfYear, table.sunrise[i], moved);
        day.sunset = shownTime(settings, dayOfYear, table.sunset[i], moved);
        day.zoneName = options.clockTimes ? dayZoneName(shown.standardZoneName, clock) : shown.standardZoneName;
        // The zone's minutes count west as positive, hence the sign change: 300 west with a clock
        // 60 ahead gives -300 + 60 = -240.
        day.offsetMinutesEast = -settings.zone.minutes + (shown.clockTimes ? clock.differenceMinutes : 0);
    }
    shown.zoneText = options.clockTimes ? clockZoneText(shown.standardZoneName, clocks) : shown.standardZoneName;
    // Notes are made in both modes; only their kind tells whether the rows already include the
    // difference.
    for (const ClockRun& run : clockRuns(clocks)) {
        ShownNote note;
        note.kind = options.clockTimes ? NoteKind::ClockTimes : NoteKind::ClocksRead;
        note.firstDay = run.firstDay;
        note.lastDay = run.lastDay;
        note.differenceMinutes = run.differenceMinutes;
        note.clockName = clockNoteName(run.reading);
        shown.notes.push_back(note);
    }
    return shown;
}

}  // namespace korvex
