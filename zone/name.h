#ifndef KORVEX_ZONE_NAME_H
#define KORVEX_ZONE_NAME_H

#include <cstddef>
#include <string>

#include "core/clock_reading.h"
#include "core/zone.h"
#include "words/words.h"

namespace korvex {

// How a zone is named wherever the program shows one: the listing's header,
// the zone prompt's default, the days' zones in clock times and the
// daylight-saving notes. Nothing else names a zone.

/// Tells whether name is fewest to most letters A to Z and nothing else, as
/// the listing's zone names (three) and a clock's own name in the notes
/// (two to six) must be. Returns true when it is.
[[nodiscard]] bool allCapitals(const std::string& name, std::size_t fewest, std::size_t most);

/// Names a zone by its GMT offset, east positive as the world writes it.
/// Returns GMT at offset 0, else GMT, the sign and the hours without a
/// leading zero, and the minutes in two digits after a colon when there are
/// any.
[[nodiscard]] std::string zoneLabel(int zoneMinutes);

/// Chooses the name shown for a zone whose own name is name (from TZ or a
/// zone file's abbreviation). Returns name itself when it is exactly three
/// letters A to Z and is not GMT or UTC away from offset 0, otherwise
/// zoneLabel of the offset: nothing of name but those three letters is ever
/// shown.
[[nodiscard]] std::string zoneDisplayName(const std::string& name, int zoneMinutes);

/// Chooses the name shown for zone, as the listing's header and the zone
/// prompt show it. Returns zoneDisplayName of its name and minutes.
[[nodiscard]] std::string zoneDisplayName(const Zone& zone);

/// Chooses the name shown for the zone a clock reads, as the listing shows
/// a day's zone in clock times. Returns zoneDisplayName of its abbreviation
/// and offset.
[[nodiscard]] std::string clockZoneName(const ClockReading& reading);

/// Chooses the clock's name in the daylight-saving notes. Returns its own
/// name when that is two to six letters A to Z, otherwise (a numeric one
/// such as "-03" among them) zoneLabel of its offset.
[[nodiscard]] std::string clockNoteName(const ClockReading& reading);

/// Says a length of time as the notes and messages write it, in language:
/// hours, then minutes, each only when not 0 (DURATION_HOURS,
/// DURATION_MINUTES, joined by DURATION_HOURS_AND_MINUTES); the sign of
/// minutes is left out. Returns the text, empty for 0 or when a word could
/// not be formatted.
[[nodiscard]] std::string durationText(int minutes, Language language);

}  // namespace korvex

#endif
