#ifndef KORVEX_CORE_TYPES_H
#define KORVEX_CORE_TYPES_H

#include <cstdint>

/// Days of the Fast, the month of `Alá: index 0 is day 1, on March 1 or 2
/// (see fastFirstDayOfMarch), index 18 day 19.
constexpr int FAST_DAYS = 19;

/// Hour of an EventTime that marks a day without the event.
constexpr std::int16_t NO_EVENT_HOUR = 99;

/// Longest place name kept, in characters.
constexpr int LOCATION_CAPACITY = 79;
/// Longest zone name kept from TZ, in characters: the listing shows at most three.
constexpr int ZONE_NAME_CAPACITY = 3;

/// How the run was asked for and what the listing's header says of it.
struct RunSettings {
    char locationName[LOCATION_CAPACITY + 1] = {};  // place as typed, NUL-terminated
    bool twelveHourClock = true;                    // false after a 24-hour switch
    bool zoneFromEnvironment = false;               // true while the zone is TZ's
    bool zoneFromDatabase = false;                  // TZ names a zone file: the zone prompt looks up
                                                    // its standard time for the year
    char zoneName[ZONE_NAME_CAPACITY + 1] = {};     // name of TZ's zone, NUL-terminated; empty: the
                                                    // listing shows the zone as a GMT offset
};

/// A moment of the local clock, to the minute.
struct EventTime {
    std::int16_t hour = NO_EVENT_HOUR;  // 0..23, or NO_EVENT_HOUR for no event that day
    std::int16_t minute = 0;            // 0..59; meaningless without an event
};

/// The nineteen sunrises and sunsets of the Fast; index 0 is day 1 of `Alá.
struct EventTable {
    EventTime sunrise[FAST_DAYS];
    EventTime sunset[FAST_DAYS];
};

#endif
