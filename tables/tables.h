#ifndef KORVEX_TABLES_TABLES_H
#define KORVEX_TABLES_TABLES_H

#include <string>

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"
#include "listing/clock_note.h"

namespace korvex {

// The table for other programs: as CSV (RFC 4180) for a spreadsheet, and as
// JSON for a website. Both give each day's shown times, as the listing's
// rows show them, with the day's zone and UTC offset; both are UTF-8.

/// The listing's name with ".csv": FAST183.csv for 2027.
[[nodiscard]] std::string tableFileName(int year);
/// The listing's name with ".json": FAST183.json for 2027.
[[nodiscard]] std::string dataFileName(int year);

/// The UTC offset of day i's shown times, in minutes east of Greenwich:
/// the listing's zone, moved by the day's clock difference when the rows
/// are clock times (clockTimes).
[[nodiscard]] int shownOffsetMinutes(const RunSettings& settings, const DayClocks& clocks, bool clockTimes, int i);

/// Writes an offset east of Greenwich into text as ISO 8601 writes it:
/// "+02:00", "-04:00", "+05:30", and "+00:00" at Greenwich. Returns false,
/// text unchanged, when it could not be formatted.
[[nodiscard]] bool offsetText(int minutesEast, std::string& text);

/// The CSV file: the header "day,date,weekday,sunrise,sunset,zone,utc_offset",
/// then a row a day, "1,2027-03-02,Tuesday,06:07,17:38,IST,+02:00": the
/// shown times (shown) as 24-hour HH:MM, empty for none; the zone as the
/// calendar's description gives it; the offset of shownOffsetMinutes.
/// clockTimes: the rows follow the zone's clock. Every line ends with CR LF;
/// a field is quoted only where RFC 4180 requires it. Returns false, text
/// empty, when a line could not be formatted.
[[nodiscard]] bool tableText(const RunSettings& settings, const ShownDays& shown, const DayClocks& clocks,
                             bool clockTimes, std::string& text);

/// The JSON file, keys in this order, two blanks of indentation and a final
/// newline: place (UTF-8, as the calendar names it), found (the place
/// found by name, settings.foundPlace, or null), latitude and longitude
/// (decimal degrees, north and east positive, to 6 decimals), zone (the
/// listing's Time Zone text, shown.zoneText), time_zone (the zone-database
/// name of a zone file's zone, its fileName, else null), year, badi_year,
/// clock_times (clockTimes) and
/// days: for each, day, date, weekday, sunrise, sunset (ISO 8601 local times
/// with the day's offset, dated on the instant's own date, or null) and
/// zone. Returns false, text empty, when it could not be formatted.
[[nodiscard]] bool dataText(const RunSettings& settings, const EventTable& table, const ShownDays& shown,
                            const DayClocks& clocks, bool clockTimes, std::string& text);

}  // namespace korvex

#endif
