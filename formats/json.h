#ifndef KORVEX_FORMATS_JSON_H
#define KORVEX_FORMATS_JSON_H

#include <string>

#include "formats/format_options.h"
#include "shown/shown_year.h"

namespace korvex {
namespace json {

/// Writes the JSON file (UTF-8) for a website into text, keys in this
/// order, two blanks of indentation and a final newline: place (UTF-8,
/// shown.namedPlace), found (the place found by name, or null), latitude
/// and longitude (decimal degrees, north and east positive, to 6
/// decimals), zone (the header's zone text), time_zone (the zone-database
/// name of a zone file's zone, else null), year, badi_year, clock_times
/// (the rows follow the zone's clock) and days: for each, day, date,
/// weekday, sunrise, sunset (ISO 8601 local times with the day's offset,
/// dated on the instant's own date, or null) and zone. Its keys and
/// weekdays are English whatever options.language, for scripts. Returns
/// false, text empty, when it could not be formatted.
[[nodiscard]] bool text(const ShownYear& shown, const FormatOptions& options, std::string& text);

}  // namespace json
}  // namespace korvex

#endif
