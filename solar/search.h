#ifndef KORVEX_SOLAR_SEARCH_H
#define KORVEX_SOLAR_SEARCH_H

#include "core/observation.h"
#include "core/events.h"
#include "solar/altitude.h"

namespace korvex {

/// Degrees added to the altitude so that the event line is at zero: sunrise
/// and sunset are when the sun's centre is 50 arc minutes below the horizon.
constexpr double HORIZON_OFFSET = 0.8333333333333334;

/// The model the search samples; the solar model itself unless a test counts
/// calls or fakes a sky. Never null. Its altitude must change no faster than
/// maxAltitudeChange allows at the observation's latitude, as the model's
/// does: the search passes over minutes that bound proves hold no crossing.
using AltitudeFunction = double (*)(const Observation& observation, const ClockInstant& instant);

/// Searches the nineteen sunrises and sunsets of the Fast of
/// observation.year (March 1..19 or 2..20), each hour by hour and then
/// minute by minute from where the day before's left the clock. Returns
/// their table: every listed time is 00:00 to 23:59 and a crossing of the
/// line in the event's direction, between the minute before and it or
/// between it and the minute after (hour -1 is the evening before, hour 24
/// the next midnight), listed only on the date of the crossing's nearer
/// minute, so never on two dates; a date with no such crossing of its own
/// has NO_EVENT_HOUR.
[[nodiscard]] EventTable computeEventTable(const Observation& observation, AltitudeFunction altitude = sunAltitude);

}  // namespace korvex

#endif
