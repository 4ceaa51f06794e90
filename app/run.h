#ifndef KORVEX_APP_RUN_H
#define KORVEX_APP_RUN_H

#include "app/file_replace.h"
#include "core/observation.h"
#include "core/events.h"
#include "core/run_settings.h"
#include "dialogue/console.h"
#include "formats/format_options.h"
#include "shown/shown_year.h"
#include "words/words.h"

namespace korvex {

/// Exit statuses of a run.
constexpr int EXIT_RUN_OK = 0;
constexpr int EXIT_RUN_FAILED = 1;
/// An error of the command line, or an answer given as an option refused.
constexpr int EXIT_RUN_REFUSED = 2;

/// Writes row of FILE_FORMATS for shown under its name among the run's
/// files (see writeFileSafely): a failed write never leaves a partial file
/// or harms an earlier one. Returns whether it was written; false after
/// reporting the row's failure message in the console's language, with the
/// system's reason.
[[nodiscard]] bool writeFormatFile(const Console& console, RunFiles& files, std::size_t row, const ShownYear& shown,
                                   const FormatOptions& options);

/// Reads the calendar's stamp: SOURCE_DATE_EPOCH's value (nullptr: unset)
/// when it is ASCII digits only and at most LAST_CALENDAR_STAMP_SECONDS, the
/// reproducible-builds convention. Returns it, or else clockSeconds, the
/// time of the run.
[[nodiscard]] long long calendarStampSeconds(const char* sourceDateEpoch, long long clockSeconds);

/// Takes what the search looks at from the answers. Returns their place,
/// year and zone.
[[nodiscard]] Observation observationFor(const RunSettings& settings);

/// Runs korvex, its files in language and its screen and messages in the
/// console's language (after the listing's Writing line, for a language
/// whose letters code page 437 lacks, LISTING_STAYS_ENGLISH_NOTE). Refuses, with status
/// EXIT_RUN_REFUSED and before anything is asked, an
/// options.outputDirectory that is not a folder the run can write in
/// (OUTPUT_FOLDER_UNUSABLE, with the reason). Then asks, with tzValue as
/// TZ, zoneDirectory as TZDIR and temporaryDirectory as TMPDIR (nullptr:
/// unset; used only when absolute, for a zone's bytes handed to the C library),
/// the answers given as options taken in their turn, then for each year
/// asked makes the shown year once and writes the listing, shows the
/// clock's note, if any, on the console, and then each other format that
/// options ask for, in the formats' order (the calendar stamped
/// calendarStamp, seconds since 1970), all into options.outputDirectory.
/// Returns the exit status: EXIT_RUN_REFUSED when an answer given as an
/// option was refused.
[[nodiscard]] int run(const Console& console, const RunOptions& options, Language language, const char* tzValue,
                      const char* zoneDirectory, const char* temporaryDirectory, long long calendarStamp);

}  // namespace korvex

#endif
