#ifndef KORVEX_CORE_RUN_SETTINGS_H
#define KORVEX_CORE_RUN_SETTINGS_H

#include <string>

// What the run is asked for: the command line's options and the dialogue's
// answers, handed to the search, the listing and the calendar.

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
    bool clockTimes = true;       // times as the zone's clock shows them, where it has one;
                                  // false after /std or -std, true again after /dst or -dst
    bool clockTimesAsked = false; // /dst or -dst decided clockTimes (the later of it and /std)
    bool calendarFile = false;    // /ics or -ics: a calendar file beside the listing
    bool pageFile = false;        // /html or -html (any case): a page for printers and screens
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

#endif
