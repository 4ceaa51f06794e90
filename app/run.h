#ifndef KORVEX_APP_RUN_H
#define KORVEX_APP_RUN_H

#include "app/file_replace.h"
#include "core/observation.h"
#include "core/events.h"
#include "core/run_settings.h"
#include "dialogue/console.h"
#include "listing/calendar.h"
#include "listing/clock_note.h"

namespace korvex {

/// Exit statuses of a run.
constexpr int EXIT_RUN_OK = 0;
constexpr int EXIT_RUN_FAILED = 1;
/// An error of the command line, or an answer given as an option refused.
constexpr int EXIT_RUN_REFUSED = 2;

/// Writes the listing under fileName among the run's files (see
/// writeFileSafely): a failed write never leaves a partial listing or harms
/// an earlier one. Returns whether it was written; false after reporting
/// "Unable to open listing file" or "Unable to write listing file", with the
/// system's reason. shown is the year as the listing shows it (shownDays).
[[nodiscard]] bool writeListingFile(const Console& console, RunFiles& files, const char* fileName,
                                    const RunSettings& settings, const ShownDays& shown);

/// Writes the calendar file under fileName among the run's files, with the
/// same care as writeListingFile: the days of table, shown as the listing
/// shows them, stamped stampSeconds. Returns whether it was written; false
/// after reporting "Unable to write calendar file", with the system's reason.
/// With remindMinutes 0..240 each timed event carries its alarms.
[[nodiscard]] bool writeCalendarFile(const Console& console, RunFiles& files, const char* fileName,
                                     const RunSettings& settings, const EventTable& table, const ShownDays& shown,
                                     long long stampSeconds, int remindMinutes = -1);

/// Writes the page under fileName among the run's files, with the same
/// care as writeListingFile: the year as the listing shows it (shown) as an
/// HTML page (see page/page.h). Returns whether it was written; false after
/// reporting "Unable to write page file", with the system's reason.
[[nodiscard]] bool writePageFile(const Console& console, RunFiles& files, const char* fileName,
                                 const RunSettings& settings, const RunOptions& options, const ShownDays& shown);

/// The calendar's stamp: SOURCE_DATE_EPOCH's value (nullptr: unset) when it
/// is ASCII digits only and at most LAST_CALENDAR_STAMP_SECONDS, the
/// reproducible-builds convention; otherwise clockSeconds, the time of the run.
[[nodiscard]] long long calendarStampSeconds(const char* sourceDateEpoch, long long clockSeconds);

/// What the search looks at: the place, the year and the zone of the answers.
[[nodiscard]] Observation observationFor(const RunSettings& settings);

/// Refuses, with status EXIT_RUN_REFUSED and before anything is asked, an
/// options.outputDirectory that is not a folder the run can write in:
/// "Unable to use the output folder DIR: REASON". Then asks, with tzValue as
/// TZ, zoneDirectory as TZDIR and temporaryDirectory as TMPDIR (nullptr:
/// unset; used only when absolute, for a zone's bytes handed to the C library),
/// the answers given as options taken in their turn, then for each year
/// asked computes and writes the listing, shows the clock's note, if any, on
/// the console, and then, when options ask for them, writes the calendar
/// file stamped calendarStamp (seconds since 1970), the CSV and the JSON
/// files and the page, all into options.outputDirectory; returns the exit
/// status: EXIT_RUN_REFUSED when an answer given as an option was refused.
[[nodiscard]] int run(const Console& console, const RunOptions& options, const char* tzValue, const char* zoneDirectory,
                      const char* temporaryDirectory, long long calendarStamp);

}  // namespace korvex

#endif
