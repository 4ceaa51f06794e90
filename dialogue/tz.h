#ifndef KORVEX_DIALOGUE_TZ_H
#define KORVEX_DIALOGUE_TZ_H

#include <string>

#include "core/clock_reading.h"
#include "core/run_settings.h"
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
    int zoneMinutes = 0;                         // minutes west of Greenwich, -840..720
    char name[ZONE_NAME_CAPACITY + 1] = {};      // the listing's name for it; empty: a GMT offset
    bool zoneFile = false;                       // a zone-database name: minutes and name are
                                                 // left to standardTime, once the year is known
    std::string fileName;                        // that name, a leading ':' dropped, when zoneFile
};

/// Longest zone-database name taken from TZ, in characters.
constexpr int ZONE_FILE_NAME_CAPACITY = 255;
/// Largest zone file read, in bytes; the zone database's are a few kilobytes.
constexpr long ZONE_FILE_SIZE_LIMIT = 1L << 20;

/// Reads a TZ value; the first form that fits wins:
///  1. "<name>offset..." (<+0330>-3:30): a quoted name, then an offset;
///  2. "NAMoffset..." (EST5EDT, IST-5:30): three letters, then an offset;
///     an empty value is PST, 480; a value of exactly three characters is
///     form 4 when it names a zone file (EST, CET, PRC), otherwise Greenwich
///     when it is GMT or UTC, and no zone at all (JST, ABC);
///  3. "NAMEoffset..." (AEST-10AEDT): three or more letters, then an offset;
///  4. "[:]Area/Place" (Europe/Berlin): a zone file under zoneDirectory, see
///     findZoneFile.
/// An offset is [+|-]hh[:mm[:ss]], west positive, from 14 hours east to 12
/// west (the typed zones' limits); so is the daylight offset after a
/// daylight name, given or an hour east of the standard one. Anything else
/// after them is ignored. The name is kept when it is three letters A to Z
/// (forms 1, 3) or as the three letters (form 2). Returns true with zone
/// set, false when the value fits no form.
bool parseTz(const char* value, const char* zoneDirectory, TzZone& zone);

/// Finds the zone file that name (a leading ':' dropped) names under
/// zoneDirectory (TZDIR; nullptr or empty: /usr/share/zoneinfo). The name
/// has at most ZONE_FILE_NAME_CAPACITY characters, no "..", and does not
/// start with '/'; the file is a regular file of at most
/// ZONE_FILE_SIZE_LIMIT bytes and whole as RFC 8536 lays it out (see
/// isWholeZoneFile). Returns true with path set (absolute, so that the C
/// library reads that file and no other); nothing else is read.
bool findZoneFile(const char* name, const char* zoneDirectory, std::string& path);

/// Whether the C library reads a clock of the zone's own out of text (TZ's
/// value, or a zone name): a zone file (findZoneFile: Europe/Berlin, EST5EDT,
/// EST), or a POSIX zone whose daylight part carries its own rules, "std
/// offset dst [offset],rule[/time],rule[/time]" with names of three or more
/// letters or quoted (EST5EDT,M3.2.0,M11.1.0 or
/// <+1030>-10:30<+11>-11,M10.1.0,M4.1.0). A daylight name without rules
/// (AEST-10AEDT) is not enough: the C library would guess US rules. An empty
/// text, one without a daylight part (MST7, IST-5:30) and anything else give
/// no clock. Returns true with tzValue set to what TZ must hold for the C
/// library to read that clock: ":" and the zone file's absolute path, or the
/// POSIX text itself.
bool zoneGivesClock(const char* text, const char* zoneDirectory, std::string& tzValue);

/// True when bytes are a zone file (RFC 8536) whose every block is whole:
/// the 44-byte header (magic "TZif", version, 15 bytes, six 32-bit counts)
/// is there, the counts of types and of abbreviation characters are not
/// zero, each indicator count is 0 or the count of types, the data the
/// counts announce fits, every transition's type is below the count of
/// types, and every type's offset is within -89999..93599 seconds (RFC
/// 8536's range), its daylight flag 0 or 1 and its abbreviation the start
/// of a NUL-ended string within the characters. From version 2 on, the
/// second header and its block, after the first, are checked the same way,
/// and the footer (a newline, the TZ text, a newline) must follow them: a
/// text that is empty or a whole POSIX zone, "std offset [dst [offset]
/// [,rule,rule]]" (see zoneGivesClock), every field in its range and
/// nothing after it.
bool isWholeZoneFile(const std::string& bytes);

/// Reads the zone file at path once: a regular file of at most
/// ZONE_FILE_SIZE_LIMIT bytes, whole (isWholeZoneFile). Returns true with
/// bytes set to what was read and checked, so that these bytes, and not the
/// file read again, are what the C library is given.
bool readZoneFile(const std::string& path, std::string& bytes);

/// The standard time of the zone file that name names (see findZoneFile) in
/// the Fast of year, as clock reads that file (zone ":" and its absolute
/// path): of the offsets at 12:00 UTC on the Fast's first day and 182 days
/// later, the one farther west, since daylight time moves the clock forward,
/// with its abbreviation as the name. Returns true with zone set, or false
/// when the file is not usable, the clock cannot be read, or that offset is
/// more than 14 hours east or 12 west (the zone must be typed).
bool standardTime(const char* name, const char* zoneDirectory, int year, const ZoneClock& clock, TzZone& zone);

/// The zone an empty time-zone answer may keep.
struct TzDefault {
    bool set = false;            // TZ is set, whether or not it gives a zone
    bool given = false;          // TZ gives a zone
    TzZone zone;                 // when given; a zone file's is looked up by standardTime
    std::string zoneDirectory;   // where zone files are looked for (TZDIR; empty: the system's)
    std::string text;            // TZ's value as it is, when given: the zone's clock
};

/// Looks up the standard time of a zone file's zone for year, once the year
/// is known (standardTime, through clock); when it cannot be used, TZ gives
/// no zone from then on. Returns fromTz.given: whether an empty answer keeps
/// a zone.
bool resolveTzDefault(TzDefault& fromTz, int year, const ZoneClock& clock);

/// Reads TZ's value (nullptr: TZ unset) as parseTz does, zone files under
/// zoneDirectory (TZDIR's value; nullptr or empty: /usr/share/zoneinfo).
TzDefault zoneFromTz(const char* tzValue, const char* zoneDirectory);

/// The zone of a place found by name: its zone-database name (zoneName, as
/// "Asia/Jerusalem") read as a zone file under zoneDirectory is, its standard
/// time looked up by resolveTzDefault once the year is known and its clock
/// the zone file's. An empty name gives no zone.
TzDefault zoneFromPlace(const char* zoneName, const char* zoneDirectory);

#endif
