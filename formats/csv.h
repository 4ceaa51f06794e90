#ifndef KORVEX_FORMATS_CSV_H
#define KORVEX_FORMATS_CSV_H

#include <string>

#include "formats/format_options.h"
#include "shown/shown_year.h"

namespace korvex {

/// Writes an offset east of Greenwich into text as ISO 8601 writes it:
/// "+02:00", "-04:00", "+05:30", and "+00:00" at Greenwich. Returns false,
/// text unchanged, when it could not be formatted.
[[nodiscard]] bool offsetText(int minutesEast, std::string& text);

namespace csv {

/// Writes the CSV file (RFC 4180, UTF-8) for a spreadsheet into text: the
/// header "day,date,weekday,sunrise,sunset,zone,utc_offset", then a row a
/// day, "1,2027-03-02,Tuesday,06:07,17:38,IST,+02:00": the shown times as
/// 24-hour HH:MM, empty for none, the day's zone and its offset. Its header
/// and weekdays are English whatever options.language, for scripts. Every
/// line ends with CR LF; a field is quoted only where RFC 4180 requires it.
/// Returns false, text empty, when a line could not be formatted.
[[nodiscard]] bool text(const ShownYear& shown, const FormatOptions& options, std::string& text);

}  // namespace csv
}  // namespace korvex

#endif
