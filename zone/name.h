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

/// True when name is fewest to most letters A to Z, and nothing else: the
/// listing's zone names (three), a clock's own name in the notes (two to six).
[[nodiscard]] bool allCapitals(const std::string& name, std::size_t fewest, std::size_t most);

/// The zone as a GMT offset, east positive as the world writes it: 420
/// minutes west gives GMT-7, -330 GMT+5:30, 359 GMT-5:59, -30 GMT+0:30 and
/// 0 GMT. Hours carry no leading zero; minutes, when there are any, two digits.
[[nodiscard]] std::string zoneLabel(int zoneMinutes);

/// The name shown for a zone whose own name is name (from TZ or a zone
/// file's abbreviation): name itself when it is exactly three letters A to
/// Z and is not GMT or UTC away from offset 0; otherwise zoneLabel of the
/// offset. Nothing of name but those three letters is ever shown.
[[nodiscard]] std::string zoneDisplayName(const std::string& name, int zoneMinutes);

/// The name shown for zone, as the listing's header and the zone prompt
/// show it: zoneDisplayName of its name and minutes.
[[nodiscard]] std::string zoneDisplayName(const Zone& zone);

/// The name shown for the zone a clock reads, as the listing shows a day's
/// zone in clock times: zoneDisplayName of its abbreviation and offset.
[[nodiscard]] std::string clockZoneName(const ClockReading& reading);

/// The clock's name in the daylight-saving notes: its own when it is two to
/// six letters A to Z (EDT, AEDT, NZDT); otherwise, a numeric one such as
/// "-03" among them, zoneLabel of its offset.
[[nodiscard]] std::string clockNoteName(const ClockReading& reading);

/// Says a length of time as the notes and messages write it, in language:
/// hours, then minutes, each only when not 0 (DURATION_HOURS,
/// DURATION_MINUTES, joined by DURATION_HOURS_AND_MINUTES); the sign of
/// minutes is left out. Returns the text, empty for 0 or when a word could
/// not be formatted.
[[nodiscard]] std::string durationText(int minutes, Language language = Language::English);

}  // namespace korvex

#endif
