#ifndef KORVEX_ZONE_LIBRARY_CLOCK_H
#define KORVEX_ZONE_LIBRARY_CLOCK_H

#include <string>

#include "core/clock_reading.h"
#include "core/zone.h"

namespace korvex {

/// Is told, once a run, why no zone could be handed to the C library:
/// error is the system's (errno); context is LibraryClock::reportContext.
using HandOverReport = void (*)(void* context, int error);

/// The zone the C library's clock was last pointed at, one for the whole
/// run: every ZoneClock made from it must be the only one in use.
struct LibraryClock {
    bool zoneSet = false;  // TZ has been set here
    Zone zone;             // the zone last read, when zoneSet
    std::string temporaryDirectory;   // where a zone's bytes go when no in-memory file
                                      // can be named (TMPDIR when absolute; empty: /tmp)
    HandOverReport report = nullptr;  // told when neither way of handing bytes over works
    void* reportContext = nullptr;
    bool reported = false;            // report has been told, in this run

    LibraryClock() = default;
    LibraryClock(const LibraryClock&) = delete;
    LibraryClock& operator=(const LibraryClock&) = delete;
};

/// Makes the ZoneClock that reads the C library's clock (localtime_r:
/// tm_gmtoff and tm_zone) of a zone, and returns it. The library reads a
/// zone only through TZ, so TZ is set, and tzset called, when the zone's
/// clock differs from the one last read through library: a zone file read
/// for the zone prompt's standard time is not read again for the days'
/// clocks. The C library is handed only bytes that korvex checked: a zone
/// file's (Zone::fileBytes), or POSIX rules as a zone file made of them
/// (rulesZoneFile), never a name it would look up itself. The bytes go to
/// it as an in-memory file named /proc/self/fd/N; without /proc or
/// memfd_create, as a private temporary file (mode 0600) in
/// library.temporaryDirectory, removed as soon as the library has read it.
/// When neither works, library.report is told once and the zone's clock
/// cannot be read. Before each new zone TZ is set to ":", Greenwich, which
/// the library reads without opening anything, so that it forgets the last
/// one. A zone without a clock gives no reading. TZ is not put back:
/// nothing reads it after the environment has been read.
[[nodiscard]] ZoneClock libraryZoneClock(LibraryClock& library);

}  // namespace korvex

#endif
