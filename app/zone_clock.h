#ifndef KORVEX_APP_ZONE_CLOCK_H
#define KORVEX_APP_ZONE_CLOCK_H

#include <string>

#include "clock/clock.h"
#include "core/clock_reading.h"
#include "core/events.h"
#include "core/run_settings.h"

/// The zone the C library's clock was last pointed at, one for the whole
/// run: every ZoneClock made from it must be the only one in use.
struct LibraryClock {
    bool zoneSet = false;  // TZ has been set here
    std::string zone;      // the zone's text last read, when zoneSet
    int zoneFileFd = -1;   // the in-memory copy of its zone file, when it is one

    LibraryClock() = default;
    LibraryClock(const LibraryClock&) = delete;
    LibraryClock& operator=(const LibraryClock&) = delete;
    ~LibraryClock();
};

/// The C library's clock (localtime_r: tm_gmtoff and tm_zone) of a zone, as
/// ZoneClock reads one. The library reads a zone only through TZ, so TZ is
/// set, and tzset called, when the zone's text differs from the one last
/// read through library: a zone file read for the zone prompt's standard
/// time is not read again for the days' clocks. A zone file (":" and its
/// path) is read once and checked (readZoneFile), and the C library is
/// given those very bytes, an in-memory file named /proc/self/fd/N, so that
/// a file replaced after the check is never read; a file that fails the
/// check gives no reading. Any other text is TZ's value as it is. TZ is not
/// put back: nothing reads it after the environment has been read.
ZoneClock libraryZoneClock(LibraryClock& library);

/// The days' clocks of settings.clockZone, read through clock, with zone
/// files under zoneDirectory (TZDIR's value; nullptr or empty: the C
/// library's default). Every difference is 0 when the zone gives no clock
/// (zoneGivesClock), a typed zone's empty text among them.
DayClocks zoneDayClocks(const RunSettings& settings, const EventTable& table, const char* zoneDirectory,
                        const ZoneClock& clock);

#endif
