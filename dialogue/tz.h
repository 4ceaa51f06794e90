#ifndef KORVEX_DIALOGUE_TZ_H
#define KORVEX_DIALOGUE_TZ_H

#include "core/types.h"
#include "core/units.h"

// The default zone from the TZ environment variable: the zone that an empty
// answer to the time-zone prompt keeps.

/// The farthest from Greenwich a zone may be, typed or a zone file's standard
/// time: 14 hours east (Kiribati's Line Islands) to 12 hours west.
constexpr int ZONE_EAST_LIMIT_HOURS = 14;
constexpr int ZONE_WEST_LIMIT_HOURS = 12;
constexpr long ZONE_EAST_LIMIT_SECONDS = static_cast<long>(ZONE_EAST_LIMIT_HOURS) * SECONDS_PER_HOUR;
constexpr long ZONE_WEST_LIMIT_SECONDS = static_cast<long>(ZONE_WEST_LIMIT_HOURS) * SECONDS_PER_HOUR;

/// A zone taken from a TZ value.
struct TzZone {
    int zoneMinutes = 0;                         // minutes west of Greenwich, -1440..1440
    char name[ZONE_NAME_CAPACITY + 1] = {};      // the listing's name for it; empty: a GMT offset
    bool zoneFile = false;                       // a zone-database name: minutes and name are
                                                 // left to standardTime, once the year is known
};

/// Longest zone-database name taken from TZ, in characters.
constexpr int ZONE_FILE_NAME_CAPACITY = 255;

/// Reads a TZ value; the first form that fits wins:
///  1. "<name>offset..." (<+0330>-3:30): a quoted name, then an offset;
///  2. "NAMoffset..." (EST5EDT, IST-5:30): the first three characters, then
///     an optional offset; an empty value is PST, 480; a value of exactly
///     three characters that names a zone file is form 4 (EST, CET, PRC);
///  3. "NAMEoffset..." (AEST-10AEDT): three or more letters, then an offset;
///  4. "[:]Area/Place" (Europe/Berlin): a zone file, see isZoneFile.
/// An offset is [+|-]hh[:mm[:ss]], west positive, at most a day; anything
/// after it is ignored. The name is kept when it is three letters A to Z
/// (forms 1, 3) or as the first three characters (form 2). Returns 1 with
/// zone set, 0 when the value fits no form.
int parseTz(const char* value, TzZone& zone);

/// True when name (a leading ':' dropped) names a zone file of the C library:
/// at most ZONE_FILE_NAME_CAPACITY characters, no "..", not starting with '/',
/// and a regular file under TZDIR (or /usr/share/zoneinfo when TZDIR is unset
/// or empty) whose first four bytes are "TZif". Reads only those four bytes.
bool isZoneFile(const char* name);

/// The standard time of the process's TZ zone (a zone file) in the Fast of
/// year: of the offsets at 12:00 UTC on the Fast's first day and 182 days
/// later, the one farther west, since daylight time moves the clock forward,
/// with its abbreviation as the name. Returns 1 with zone set, or 0 when that
/// offset is more than 14 hours east or 12 west (the zone must be typed).
int standardTime(int year, TzZone& zone);

/// The zone an empty time-zone answer may keep.
struct TzDefault {
    bool given = false;  // TZ is set and gives a zone
    TzZone zone;         // when given; a zone file's is looked up by standardTime
};

/// Reads TZ's value (nullptr: TZ unset) as parseTz does.
TzDefault zoneFromTz(const char* tzValue);

#endif
