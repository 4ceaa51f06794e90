#ifndef KORVEX_CORE_TYPES_H
#define KORVEX_CORE_TYPES_H

#include <cstdint>
#include <cstdlib>
#include <string>

/// Days of the Fast, the month of `Alá: index 0 is day 1, on March 1 or 2
/// (see fastFirstDayOfMarch), index 18 day 19.
constexpr int FAST_DAYS = 19;

/// Hour of an EventTime that marks a day without the event.
constexpr std::int16_t NO_EVENT_HOUR = 99;

/// Longest place name kept, in characters.
constexpr int LOCATION_CAPACITY = 79;
/// Longest place name kept in UTF-8, in bytes: LOCATION_CAPACITY characters
/// of at most four bytes each.
constexpr int LOCATION_UTF8_CAPACITY = 4 * LOCATION_CAPACITY;
/// Longest zone name the listing shows, in characters.
constexpr int ZONE_NAME_CAPACITY = 3;

/// What the command line asked for; fixed for the whole run.
struct RunOptions {
    bool twelveHourClock = true;  // false after a 24-hour switch (/24, -24, 24)
    bool clockTimes = false;      // /dst or -dst: times as the zone's clock shows them
    bool calendarFile = false;    // /ics or -ics: a calendar file beside the listing
};

/// The dialogue's answers: the place, where it is, the year and the zone.
/// The search and the listing take what they need from here.
struct RunSettings {
    char locationName[LOCATION_CAPACITY + 1] = {};  // place in code page 437, NUL-terminated
    char locationNameUtf8[LOCATION_UTF8_CAPACITY + 1] = {};  // the same place in UTF-8 (as typed, or
                                                             // the listing's bytes read as code
                                                             // page 437), NUL-terminated
    double latitude = 0.0;                          // degrees, north positive, -90..90
    double longitude = 0.0;                         // degrees, west positive, -180..180
    int year = 0;                                   // Gregorian, 1980..2080
    int zoneMinutes = 0;                            // minutes west of Greenwich, -840..720 typed,
                                                    // up to a day either way from TZ
    char zoneName[ZONE_NAME_CAPACITY + 1] = {};     // name of the zone kept from TZ, NUL-terminated;
                                                    // empty: the listing shows a GMT offset
    std::string clockZone;                          // the zone's text that gives its clock, TZ's value
                                                    // when the zone was kept from TZ; empty for a
                                                    // typed zone, which is one fixed offset
};

/// A moment of the local clock, to the minute.
struct EventTime {
    std::int16_t hour = NO_EVENT_HOUR;  // 0..23, or NO_EVENT_HOUR for no event that day
    std::int16_t minute = 0;            // 0..59; meaningless without an event
};

/// An event at hour:minute of a date's own clock. The search makes every
/// listed time through this guard: any hour but 0..23 or minute but 0..59 is
/// a fault of the search, never of the input, and ends the program at once
/// rather than reach a listing.
inline EventTime eventAt(int hour, int minute) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) std::abort();
    return EventTime{static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute)};
}

/// The nineteen sunrises and sunsets of the Fast; index 0 is day 1 of `Alá.
struct EventTable {
    EventTime sunrise[FAST_DAYS];
    EventTime sunset[FAST_DAYS];
};

#endif
