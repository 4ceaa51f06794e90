#ifndef KORVEX_CORE_CLOCK_READING_H
#define KORVEX_CORE_CLOCK_READING_H

#include <string>

#include "core/zone.h"

namespace korvex {

// A zone's clock at an instant. The C library reads it in a run (zone/), and
// hands it through a ZoneClock to the code that needs it: the dialogue, for a
// zone file's standard time, and the days' clocks beside the listing's zone.
// Tests give made-up clocks the same way.

/// What a zone's clock shows at one instant.
struct ClockReading {
    long offsetSeconds = 0;    // east of Greenwich, as tm_gmtoff: EDT is -14400
    std::string abbreviation;  // as tm_zone: "EDT", "AEDT", "-03"; may be empty
};

/// Reads a zone's clock at an instant: the clock of zone.clock (its zone
/// file's checked bytes, or its POSIX rules); utcSeconds counts from
/// 1970-01-01 00:00 UTC. read returns true with reading set, or false when
/// that clock cannot be read (a zone without a clock among them); context
/// is handed to it as it is. A ZoneClock without read reads nothing.
/// accepts, when set, is asked as a zone with a clock is taken whether the
/// run may use it (its clock read at every day the run lists within the
/// zone limits), with acceptContext; unset, every such zone is taken.
struct ZoneClock {
    bool (*read)(void* context, const Zone& zone, long long utcSeconds, ClockReading& reading) = nullptr;
    void* context = nullptr;
    bool (*accepts)(void* context, const Zone& zone) = nullptr;
    void* acceptContext = nullptr;
};

}  // namespace korvex

#endif
