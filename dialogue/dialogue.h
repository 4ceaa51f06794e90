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
    char name[ZONE_NAME_CAPACITY + 1] = {};      // first three characters of the value
};

/// Reads "NAME[-|+]hh[:mm[:ss]]..." (EST5EDT, IST-5:30); an empty value is
/// PST, 480. Returns 1 with zone set, 0 when the value gives no zone: fewer
/// than three characters, no offset after the name, or more than 24 hours.
int parseTz(const char* value, TzZone& zone);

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
/// and sets the record's zone and the settings' zone name when it gives one.
int zoneFromTz(ObservationRecord& record, RunSettings& settings, const char* tzValue);

/// The greeting line and the hint to ask for help.
void showBanner(const Console& console);
/// Reads the place name; any text, empty included, is accepted. Returns 0
/// only after a read error.
int askLocation(const Console& console, RunSettings& settings);
int askYear(const Console& console, ObservationRecord& record);
/// An empty reply, or the end of input, keeps a zone taken from TZ.
int askTimeZone(const Console& console, ObservationRecord& record, RunSettings& settings);

#endif
