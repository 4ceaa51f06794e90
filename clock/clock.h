#ifndef KORVEX_CLOCK_CLOCK_H
#define KORVEX_CLOCK_CLOCK_H

#include <string>
#include <vector>

#include "core/clock_reading.h"
#include "core/events.h"
#include "core/run_settings.h"

namespace korvex {

// The zone's clock beside the listing's standard time: what the clock on
// the wall reads at each listed event, as a difference in minutes from the
// listing's zone. The readings come from a ZoneClock, the C library's in a
// run and a table of made-up ones under test; everything here is pure.

/// One day of the Fast on the zone's clock.
struct DayClock {
    int differenceMinutes = 0;  // clock minus the listing's zone, minutes, + when the clock is later;
                                // 0 also when the clock could not be read
    ClockReading reading;       // at the instant that gave the difference
};

/// The nineteen days; all differences 0 when the zone gives no clock.
struct DayClocks {
    DayClock days[FAST_DAYS];   // index 0 is day 1 of `Alá
    bool zoneHasClock = false;  // the days were read from the zone's own clock; false for a
                                // zone without one (a typed zone), whose days are its own
};

/// Reads the clock's difference at each day of settings.year's Fast, and
/// returns the days: each read at the day's sunrise; on a day without one,
/// at its sunset; with neither, at 12:00. Each instant is the listed minute
/// on the day's date in the listing's zone (settings.zone.minutes). The
/// difference is tm_gmtoff / 60 (truncated toward zero) minus the listing's
/// offset east of Greenwich. The clock is settings.zone's, read through
/// clock; a zone without a clock of its own (a typed zone) or a clock
/// without read gives every day the listing's zone and no zoneHasClock.
[[nodiscard]] DayClocks readDayClocks(const RunSettings& settings, const EventTable& table, const ZoneClock& clock);

/// A longest stretch of consecutive days with the same non-zero difference.
struct ClockRun {
    int firstDay = 0;           // index of its first day, 0..18
    int lastDay = 0;            // index of its last day, inclusive, firstDay..18
    int differenceMinutes = 0;  // never 0
    ClockReading reading;       // the first day's
};

/// Groups the days into runs of one clock. Returns the runs, in the order
/// of their days.
[[nodiscard]] std::vector<ClockRun> clockRuns(const DayClocks& clocks);

/// Moves a time by minutes, modulo a day. Returns the time moved; a day
/// without the event stays so.
[[nodiscard]] EventTime shiftedTime(const EventTime& time, int minutes);

}  // namespace korvex

#endif
