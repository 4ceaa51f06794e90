#ifndef KORVEX_SOLAR_SEARCH_H
#define KORVEX_SOLAR_SEARCH_H

#include "core/record.h"
#include "core/types.h"
#include "solar/altitude.h"

/// Degrees added to the altitude so that the event line is at zero: sunrise
/// and sunset are when the sun's centre is 50 arc minutes below the horizon.
constexpr double HORIZON_OFFSET = 0.8333333333333334;

/// The model the search samples; the solar model itself unless a test counts
/// calls. Never null.
using AltitudeFunction = void (*)(ObservationRecord&);

/// Which crossing of the line a search looks for.
enum class EventKind { Sunrise, Sunset };

/// Samples every hour, at most 25 times, from the record's clock. Returns 1
/// with the clock one hour before the first sample past the sunrise line, 0
/// if none was crossed. The minute is not changed.
int coarseRiseSearch(ObservationRecord& record, AltitudeFunction altitude = sunAltitude);
/// As coarseRiseSearch, for the sunset line.
int coarseSetSearch(ObservationRecord& record, AltitudeFunction altitude = sunAltitude);

/// Looks for the sunrise or sunset of kind. Returns 1 with the clock
/// on the minute nearest the event line, 0 if the day has no such event.
/// Where the sun grazes the line, that can be a minute at which it does not
/// cross it; computeEventTable checks each minute it lists.
int searchEvent(ObservationRecord& record, EventKind kind, AltitudeFunction altitude = sunAltitude);

/// Fills all nineteen sunrises, then all nineteen sunsets, of the days of the
/// Fast of record.year (March 1..19 or 2..20). Leaves day and clock wherever the last step left them.
/// Each listed minute is a crossing of the line in the event's direction,
/// between the minute before and it or between it and the minute after (hour
/// -1 is the evening before, hour 24 the next midnight); a date with no such
/// crossing has NO_EVENT_HOUR.
void computeEventTable(ObservationRecord& record, EventTable& table,
                       AltitudeFunction altitude = sunAltitude);

#endif
