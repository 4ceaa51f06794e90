#ifndef KORVEX_CORE_TEST_EVENTS_H
#define KORVEX_CORE_TEST_EVENTS_H

#include "core/events.h"

namespace korvex {

// Tables for tests: one line builds a Fast of alike days.

/// An event at hour:minute, shorter to read in a table of cases.
inline EventTime at(int hour, int minute) {
    return EventTime::at(hour, minute);
}

/// Nineteen days with the same sunrise and the same sunset.
inline EventTable sameEveryDay(EventTime sunrise, EventTime sunset) {
    EventTable table;
    for (int i = 0; i < FAST_DAYS; ++i) {
        table.sunrise[i] = sunrise;
        table.sunset[i] = sunset;
    }
    return table;
}

}  // namespace korvex

#endif
