#ifndef KORVEX_ZONE_LIBRARY_CLOCK_H
#define KORVEX_ZONE_LIBRARY_CLOCK_H

#include <string>

#include "core/clock_reading.h"
#include "core/zone.h"

namespace korvex {

/// The zone the C library's clock was last pointed at, one for the whole
/// run: every ZoneClock made from it must be the only one in use.
struct LibraryClock {
    bool zoneSet = false;  // TZ has been set here
    Zone zone;             // the zone last read, when zoneSet
    int zoneFileFd = -1;   // the in-memory copy of its zone file, when it has one

    LibraryClock() = default;
    LibraryClock(const LibraryClock&) = delete;
    LibraryClock& operator=(const LibraryClock&) = delete;
    ~LibraryClock();
};

/// The C library's clock (localtime_r: tm_gmtoff and tm_zone) of a zone, as
/// ZoneClock reads one. The library reads a zone only through TZ, so TZ is
/// set, and tzset called, when the zone's clock differs from the one last
/// read through library: a zone file read for the zone prompt's standard
/// time is not read again for the days' clocks. A zone file's clock is read
/// from the bytes that were checked (Zone::fileBytes), handed to the C
/// library as an in-memory file named /proc/self/fd/N, so that the file on
/// disk is never opened again; POSIX rules are TZ's value as they are. A
/// zone without a clock gives no reading. TZ is not put back: nothing reads
/// it after the environment has been read.
[[nodiscard]] ZoneClock libraryZoneClock(LibraryClock& library);

}  // namespace korvex

#endif
