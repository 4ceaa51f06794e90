/*
 * Turns a zone clock's readings into a difference in minutes for each day of the Fast, groups
 * equal non-zero differences into runs, and moves event times by a number of minutes.
 * readDayClocks picks one instant per day from the event table and fills the DayClocks that
 * clockRuns then scans in day order.
 */
#include "clock/clock.h"

#include "core/calendar.h"
#include "core/units.h"

namespace korvex {
namespace {

/// Minutes after the day's 00:00 of the instant that gives day's difference:
/// a day with neither event is read at 12:00.
[[nodiscard]] int readingMinutes(const EventTime& sunrise, const EventTime& sunset) {
    if (sunrise.happens()) return sunrise.minutesOfDay();
    if (sunset.happens()) return sunset.minutesOfDay();
    return NOON_MINUTES;
}

}  // namespace

DayClocks readDayClocks(const RunSettings& settings, const EventTable& table, const ZoneClock& clock) {
    DayClocks clocks;
    if (clock.read == nullptr || settings.zone.clock == ClockSource::None) return clocks;
    // Set before the loop, so it stays true even when every reading fails.
    clocks.zoneHasClock = true;
    const int firstDay = fastFirstDayOfYear(settings.year);
    // zone.minutes counts west and offsetSeconds east, so the sign is turned: 300 becomes -300,
    // and a reading of -14400 s, -240 minutes, then differs by 60.
    const long listingEastMinutes = -settings.zone.minutes;
    for (int i = 0; i < FAST_DAYS; ++i) {
        const int minutes = readingMinutes(table.sunrise[i], table.sunset[i]);
        const long long instant = utcSecondsOf(settings.year, firstDay + i, minutes, settings.zone.minutes);
        ClockReading reading;
        if (!clock.read(clock.context, settings.zone, instant, reading)) continue;  // unread: the listing's zone
        // Truncated toward zero, as the C library's whole-minute offsets always are.
        const long clockEastMinutes = reading.offsetSeconds / SECONDS_PER_MINUTE;
        clocks.days[i].differenceMinutes = static_cast<int>(clockEastMinutes - listingEastMinutes);
        clocks.days[i].reading = reading;
    }
    return clocks;
}

std::vector<ClockRun> clockRuns(const DayClocks& clocks) {
    std::vector<ClockRun> runs;
    for (int i = 0; i < FAST_DAYS; ++i) {
        const DayClock& day = clocks.days[i];
        if (day.differenceMinutes == 0) continue;
        // Days of 0 never enter a run, so without the check on lastDay the differences 60, 0, 60
        // would join into one.
        if (!runs.empty() && runs.back().lastDay == i - 1 &&
            runs.back().differenceMinutes == day.differenceMinutes) {
            runs.back().lastDay = i;
            continue;
        }
        ClockRun run;
        run.firstDay = i;
        run.lastDay = i;
        run.differenceMinutes = day.differenceMinutes;
        run.reading = day.reading;
        runs.push_back(run);
    }
    return runs;
}

EventTime shiftedTime(const EventTime& time, int minutes) {
    if (!time.happens()) return time;
    int total = (time.minutesOfDay() + minutes) % MINUTES_PER_DAY;
    // The remainder keeps the sign of total: 00:20 moved by -60 gives -40, and adding 1440 makes
    // it 23:20.
    if (total < 0) total += MINUTES_PER_DAY;
    return EventTime::at(total / MINUTES_PER_HOUR, total % MINUTES_PER_HOUR);
}

}  // namespace korvex
