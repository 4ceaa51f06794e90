#ifndef KORVEX_ZONE_TZ_H
#define KORVEX_ZONE_TZ_H

#include <string>
#include <vector>

#include "core/clock_reading.h"
#include "core/units.h"
#include "core/zone.h"

namespace korvex {

// TZ's forms and zone files: the zone that TZ, a found place or a typed
// zone-database name gives, each zone file found, read and checked once,
// and a zone file's standard time in the Fast of a year.

/// The farthest from Greenwich a zone may be, typed or a zone file's standard
/// time: 14 hours east (Kiribati's Line Islands) to 12 hours west.
constexpr int ZONE_EAST_LIMIT_HOURS = 14;
constexpr int ZONE_WEST_LIMIT_HOURS = 12;
constexpr long ZONE_EAST_LIMIT_SECONDS = static_cast<long>(ZONE_EAST_LIMIT_HOURS) * SECONDS_PER_HOUR;
constexpr long ZONE_WEST_LIMIT_SECONDS = static_cast<long>(ZONE_WEST_LIMIT_HOURS) * SECONDS_PER_HOUR;

/// Tells whether a zone seconds west of Greenwich is within the zone limits
/// that a typed zone, TZ and a zone file's standard time share. Returns
/// true from 14 hours east to 12 hours west.
[[nodiscard]] bool withinZoneLimits(long long secondsWest);

/// A zone taken from a TZ value.
struct TzZone {
    int zoneMinutes = 0;    // minutes west of Greenwich, -840..720
    std::string name;       // the name TZ gives it, as given ("EST", "AEST", "+0330"); empty: none
    bool zoneFile = false;  // a zone-database name: minutes and name are left to standardTime,
                            // once the year is known
    std::string fileName;   // that name, a leading ':' dropped, when zoneFile
    std::string fileBytes;  // that file's bytes, read once and checked, when zoneFile
};

/// Longest zone-database name taken from TZ, in characters.
constexpr int ZONE_FILE_NAME_CAPACITY = 255;
/// Largest zone file read, in bytes; the zone database's are a few kilobytes.
constexpr long ZONE_FILE_SIZE_LIMIT = 1L << 20;

/// Reads a TZ value into zone; the first form that fits wins:
///  1. "<name>offset..." (<+0330>-3:30): a quoted name, then an offset;
///  2. "NAMoffset..." (EST5EDT, IST-5:30): three letters, then an offset;
///     an empty value is PST, 480; a value of exactly three characters is
///     form 4 when it names a zone file (EST, CET, PRC), otherwise Greenwich
///     when it is GMT or UTC, and no zone at all (JST, ABC);
///  3. "NAMEoffset..." (AEST-10AEDT): three or more letters, then an offset;
///  4. "[:]Area/Place" (Europe/Berlin): a zone file under zoneDirectory, see
///     findZoneFile, its bytes kept.
/// An offset is [+|-]hh[:mm[:ss]], west positive, from 14 hours east to 12
/// west (the typed zones' limits); so is the daylight offset after a
/// daylight name, given or an hour east of the standard one. Anything else
/// after them is ignored. The name is the quoted one (form 1), the three
/// letters (form 2) or the letters (form 3). Returns true with zone set,
/// false when the value fits no form. A zone file is looked for at most once.
[[nodiscard]] bool parseTz(const char* value, const char* zoneDirectory, TzZone& zone);

/// Finds the zone file that name (a leading ':' dropped) names under
/// zoneDirectory (TZDIR; nullptr or empty: /usr/share/zoneinfo) and reads
/// it once (readZoneFile). The name has at most ZONE_FILE_NAME_CAPACITY
/// characters, no "..", and does not start with '/'. Returns true with
/// bytes set to what was read and checked.
[[nodiscard]] bool findZoneFile(const char* name, const char* zoneDirectory, std::string& bytes);

/// Tells whether text is a whole POSIX zone whose daylight part carries its
/// own rules, out of which the C library reads a clock of the zone's own.
/// Returns true for "std offset dst [offset],rule[/time],rule[/time]" with
/// names of three or more letters or quoted; false for a daylight name
/// without rules (the C library would guess US rules) and for a zone
/// without a daylight part.
[[nodiscard]] bool hasOwnDaylightRules(const char* text);

/// Checks that bytes are a zone file (RFC 8536) whose every block is whole.
/// Returns true when they are: the 44-byte header (magic "TZif", version,
/// 15 bytes, six 32-bit counts) is there, the counts of types and of
/// abbreviation characters are not zero, each indicator count is 0 or the
/// count of types, the data the counts announce fits, every transition's
/// type is below the count of types, and every type's offset is within
/// -89999..93599 seconds (RFC 8536's range), its daylight flag 0 or 1 and
/// its abbreviation the start of a NUL-ended string within the characters.
/// From version 2 on, the second header and its block, after the first, are
/// checked the same way, and the footer (a newline, the TZ text, a newline)
/// must follow them: a text that is empty or a whole POSIX zone, "std
/// offset [dst [offset] [,rule,rule]]" (see hasOwnDaylightRules), every
/// field in its range and nothing after it, and with both rules when it has
/// a daylight name (the C library would read the rules of a file korvex
/// never checked).
[[nodiscard]] bool isWholeZoneFile(const std::string& bytes);

/// Makes the zone file that hands rules (hasOwnDaylightRules) to the C
/// library as a zone file's bytes are handed to it: one type, the rules'
/// standard time and name, one transition to it at -2^59 seconds, and the
/// rules as its footer, which rule every instant after. Returns true with
/// bytes set, or false when rules are not such rules.
[[nodiscard]] bool rulesZoneFile(const std::string& rules, std::string& bytes);

/// Reads the zone file at path once: a regular file of at most
/// ZONE_FILE_SIZE_LIMIT bytes, whole (isWholeZoneFile). Returns true with
/// bytes set to what was read and checked, so that these bytes, and not the
/// file read again, are what the C library is given.
[[nodiscard]] bool readZoneFile(const std::string& path, std::string& bytes);

/// Reads the standard time of zone, whose clock is a zone file's, in the
/// Fast of year, as clock reads it: of the offsets at 12:00 UTC on the
/// Fast's first day and 182 days later, the one farther west, since
/// daylight time moves the clock forward, with its abbreviation as the
/// name. Returns true with zone's minutes and name set, or false (zone
/// unchanged) when the clock cannot be read or that offset is more than 14
/// hours east or 12 west (the zone must be typed).
[[nodiscard]] bool standardTime(Zone& zone, int year, const ZoneClock& clock);

/// Takes the zone of the zone file that name (as "Asia/Jerusalem") names
/// under zoneDirectory (see findZoneFile): its clock that file's, its
/// minutes and name its standard time in year (standardTime). Returns true
/// with zone set, or false when the file is not usable, its standard time
/// cannot be used, or clock.accepts refuses the zone.
[[nodiscard]] bool zoneOfFile(const char* name, const char* zoneDirectory, int year, const ZoneClock& clock,
                              Zone& zone);

/// Takes the zone of TZ's value (parseTz) in year: a zone file's as
/// zoneOfFile gives it; any other form's minutes and name as TZ writes
/// them, its clock a zone file of the same name when there is one
/// (EST5EDT), else its own daylight rules (hasOwnDaylightRules), else none.
/// The empty value, PST, has no clock. Returns true with zone set, or false
/// when TZ gives no zone to keep, or clock.accepts refuses its zone with a
/// clock.
[[nodiscard]] bool zoneOfTz(const char* value, const char* zoneDirectory, int year, const ZoneClock& clock, Zone& zone);

/// Finds the installed zone-database name that name (as "asia/tehran")
/// matches without regard to the case of A to Z, each of its parts looked
/// for in its folder under zoneDirectory (see findZoneFile): the part as
/// typed when it is there, else the first in byte order that matches. The
/// name is checked as findZoneFile checks it. Returns true with installed
/// set ("Asia/Tehran"), or false when no installed name matches.
[[nodiscard]] bool installedZoneName(const char* name, const char* zoneDirectory, std::string& installed);

/// Lists the offsets, in seconds east of Greenwich, that the clock of zone
/// shows at any instant from fromUtc up to untilUtc, each once, in the
/// order met.
/// A zone file's are read from its transitions: the offset in force at
/// fromUtc and each one a transition brings before untilUtc; past the
/// file's last transition its footer's rules decide, and clock is read
/// there hour by hour. A zone without a zone file gives none. Returns true
/// with offsets set, or false when clock cannot be read where it is needed.
[[nodiscard]] bool clockOffsetsBetween(const Zone& zone, long long fromUtc, long long untilUtc,
                                       const ZoneClock& clock, std::vector<long>& offsetsEast);

/// Moves zone to another year of a range: a zone whose standard time is its
/// zone file's (yearlyStandard) gets that year's, its minutes and name; any
/// other zone stays. Returns true with zone set for the year, or false,
/// zone unchanged, when that year's standard time cannot be read.
bool zoneForYear(Zone& zone, int year, const ZoneClock& clock);

}  // namespace korvex

#endif
