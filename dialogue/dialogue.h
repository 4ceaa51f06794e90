#ifndef KORVEX_DIALOGUE_DIALOGUE_H
#define KORVEX_DIALOGUE_DIALOGUE_H

#include "core/record.h"
#include "core/types.h"
#include "dialogue/console.h"

// The place, year and time-zone prompts and the default zone from TZ. Each
// ask function returns 1 with a valid answer stored, or 0 when the dialogue
// must stop (the input ended or could not be read; already reported).

/// Outcome of a year reply.
enum class YearCheck { Accepted, NotANumber, TooEarly, TooLate };
/// Outcome of a time-zone reply.
enum class ZoneCheck { Accepted, NotANumber, OutOfRange };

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
/// offset is more than 12 hours from Greenwich (the zone must be typed).
int standardTime(int year, TzZone& zone);

/// Gregorian 1980..2080 or Bahá'í 136..236, from the leading integer of
/// reply; year is written only when Accepted.
YearCheck parseYear(const char* reply, int& year);

/// Hours west of Greenwich, -12..12, from the start of reply: a number with
/// fractions ("5.5", or "5,5" with a decimal comma), or hours and minutes
/// as TZ writes them ("-5:30", "5:45:00"; minutes and seconds below 60, the
/// sign for the whole). Trailing text is ignored. zoneMinutes (truncated
/// toward zero) is written only when Accepted.
ZoneCheck parseZone(const char* reply, int& zoneMinutes);

/// Takes the default zone from a TZ value (nullptr: TZ unset). Returns 1
/// and sets the record's zone and the settings' zone name when it gives one;
/// for a zone-database name it only marks the settings zoneFromDatabase, and
/// askTimeZone looks the zone up once the year is known.
int zoneFromTz(ObservationRecord& record, RunSettings& settings, const char* tzValue);

/// The greeting line and the hint to ask for help.
void showBanner(const Console& console);
/// Reads the place name into code page 437 (see readPlaceLine); any text,
/// empty included, is accepted. Returns 0 only after a read error.
int askLocation(const Console& console, RunSettings& settings);
int askYear(const Console& console, ObservationRecord& record);
/// An empty reply, or the end of input, keeps a zone taken from TZ. A zone
/// named by a zone file is looked up then, for record.year (standardTime);
/// when it cannot be used, the reply is refused and the zone must be typed.
int askTimeZone(const Console& console, ObservationRecord& record, RunSettings& settings);

#endif
