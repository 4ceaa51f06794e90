/*
 * Turns an hour and minute into an event time, checking the full ints before narrowing them to 16
 * bits.
 */
#include "core/events.h"

#include <cstdlib>

#include "core/units.h"

namespace korvex {
EventTime EventTime::at(int hour, int minute) {
    if (hour < 0 || hour >= HOURS_PER_DAY || minute < 0 || minute >= MINUTES_PER_HOUR) std::abort();
    EventTime time;
    time.hour_ = static_cast<std::int16_t>(hour);
    time.minute_ = static_cast<std::int16_t>(minute);
    return time;
}

}  // namespace korvex
