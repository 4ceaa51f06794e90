#include "app/run.h"

#include <cstdio>
#include <functional>
#include <string>

#include "app/file_replace.h"
#include "dialogue/dialogue.h"
#include "listing/calendar.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
#include "page/page.h"
#include "solar/search.h"
#include "tables/tables.h"
#include "zone/library_clock.h"
#include "zone/tz.h"

namespace korvex {
namespace {

/// Writes the text that formatText gives (true: formatted whole) as the
/// file fileName among the run's files, safely (writeFileSafely);
/// failureMessage, with the system's reason, reports any failure, whether or
/// not the file was created.
[[nodiscard]] bool writeTextFile(const Console& console, RunFiles& files, const char* fileName,
                                 const char* writingFormat, const char* failureMessage,
                                 const std::function<bool(std::string&)>& formatText) {
    const FileWriteResult result = writeFileSafely(console, files, fileName, writingFormat, [&](std::FILE* stream) {
        std::string text;
        if (!formatText(text)) return false;
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
    if (result.outcome == FileWrite::Written) return true;
    reportError(console, withReason(failureMessage, result.error).c_str());
    return false;
}

/// Whether the rows follow the zone's clock: clock times asked, and a zone
/// with a clock of its own.
[[nodiscard]] bool rowsFollowClock(const RunSettings& settings, const RunOptions& options) {
    return options.clockTimes && settings.zone.clock != ClockSource::None;
}

/// How many files each year of the run writes.
[[nodiscard]] int filesPerYear(const RunOptions& options) {
    return 1 + (options.calendarFile ? 1 : 0) + (options.tableFile ? 1 : 0) + (options.dataFile ? 1 : 0) +
           (options.pageFile ? 1 : 0);
}

/// Every file of one year of the run, in order: the listing (and its notes
/// on the screen), the calendar, the CSV and the JSON files,
/// and the page. Returns false after reporting the first that could not be
/// written.
[[nodiscard]] bool writeYearFiles(const Console& console, RunFiles& files, const RunOptions& options,
                                  const RunSettings& settings, const ZoneClock& clock, long long calendarStamp) {
    const EventTable table = computeEventTable(observationFor(settings));
    const DayClocks clocks = readDayClocks(settings, table, clock);
    // What the listing shows of the year, made once for every file and the screen.
    const ShownDays shown = shownDays(settings, options, table, clocks);
    const std::string listingName = listingFileName(settings.year);
    if (!writeListingFile(console, files, listingName.c_str(), settings, shown)) return false;
    // The notes go to the screen too, once the listing is in place, for the one at the keyboard.
    for (const std::string& line : wrapNotes(shown.notes)) writeOut(console, (line + "\n").c_str());
    const std::string unavailable = clockTimesUnavailableLine(options, clocks);
    if (!unavailable.empty()) writeWarning(console, (unavailable + "\n").c_str());  // kept under --quiet

    // The other files come only once the listing is in place.
    if (options.calendarFile) {
        const std::string calendarName = calendarFileName(settings.year);
        if (!writeCalendarFile(console, files, calendarName.c_str(), settings, table, shown, calendarStamp,
                               options.remindMinutes)) {
            return false;
        }
    }
    const bool clockTimes = rowsFollowClock(settings, options);
    const std::string tableName = tableFileName(settings.year);
    if (options.tableFile &&
        !writeTextFile(console, files, tableName.c_str(), "Writing table to %s...\n", "Unable to write table file",
                       [&](std::string& text) { return tableText(settings, shown, clocks, clockTimes, text); })) {
        return false;
    }
    const std::string dataName = dataFileName(settings.year);
    if (options.dataFile &&
        !writeTextFile(console, files, dataName.c_str(), "Writing data to %s...\n", "Unable to write data file",
                       [&](std::string& text) {
                           return dataText(settings, table, shown, clocks, clockTimes, text);
                       })) {
        return false;
    }
    // The page comes last, once the other files are in place.
    const std::string pageName = pageFileName(settings.year);
    return !options.pageFile || writePageFile(console, files, pageName.c_str(), settings, options, shown);
}

}  // namespace

bool writeListingFile(const Console& console, RunFiles& files, const char* fileName, const RunSettings& settings,
                      const ShownDays& shown) {
    const FileWriteResult result =
        writeFileSafely(console, files, fileName, "Writing sunrise/sunset times to %s...\n",
                        [&](std::FILE* stream) { return writeListing(stream, settings, shown); });
    switch (result.outcome) {
        case FileWrite::Written:
            return true;
        case FileWrite::Refused:
        case FileWrite::NotCreated:
            reportError(console, withReason("Unable to open listing file", result.error).c_str());
            return false;
        case FileWrite::NotWritten:
            break;
    }
    reportError(console, withReason("Unable to write listing file", result.error).c_str());
    return false;
}

bool writeCalendarFile(const Console& console, RunFiles& files, const char* fileName, const RunSettings& settings,
                       const EventTable& table, const ShownDays& shown, long long stampSeconds, int remindMinutes) {
    return writeTextFile(console, files, fileName, "Writing calendar to %s...\n", "Unable to write calendar file",
                         [&](std::string& text) {
                             return calendarText(settings, table, shown, stampSeconds, text, remindMinutes);
                         });
}

bool writePageFile(const Console& console, RunFiles& files, const char* fileName, const RunSettings& settings,
                   const RunOptions& options, const ShownDays& shown) {
    return writeTextFile(console, files, fileName, "Writing page to %s...\n", "Unable to write page file",
                         [&](std::string& text) { return pageText(settings, options, shown, text); });
}

long long calendarStampSeconds(const char* sourceDateEpoch, long long clockSeconds) {
    if (sourceDateEpoch == nullptr || *sourceDateEpoch == '\0') return clockSeconds;
    long long seconds = 0;
    for (const char* p = sourceDateEpoch; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return clockSeconds;
        seconds = seconds * 10 + (*p - '0');
        if (seconds > LAST_CALENDAR_STAMP_SECONDS) return clockSeconds;  // also before it could overflow
    }
    return seconds;
}

Observation observationFor(const RunSettings& settings) {
    Observation observation;
    observation.year = settings.year;
    observation.zoneMinutes = settings.zone.minutes;
    observation.latitude = settings.latitude;
    observation.longitude = settings.longitude;
    return observation;
}

int run(const Console& console, const RunOptions& options, const char* tzValue, const char* zoneDirectory,
        long long calendarStamp) {
    // One clock of the C library's for the run: the dialogue reads a zone
    // file's standard time with it, and the days' clocks are read after,
    // all from the bytes of the zone file read and checked in the dialogue.
    LibraryClock library;
    const ZoneClock clock = libraryZoneClock(library);
    DialogueInputs inputs;
    inputs.answers = options.answers;
    inputs.tzValue = tzValue;
    inputs.zoneDirectory = zoneDirectory;
    inputs.clock = clock;
    RunSettings settings;
    bool refused = false;
    if (!askRunSettings(console, inputs, settings, &refused)) return refused ? EXIT_RUN_REFUSED : EXIT_RUN_FAILED;

    writeOut(console, "\n\nWorking...\n");
    // Each year of a range gets its own files, in year order, with the same
    // answers; a zone named by a zone file gets each year's standard time.
    const int firstYear = settings.year;
    const int lastYear = settings.lastYear > firstYear ? settings.lastYear : firstYear;
    // The run's files, renamed into place under one lock on their directory
    // when there are more than one.
    RunFiles files(filesPerYear(options) * (lastYear - firstYear + 1), options.outputDirectory);
    for (int year = firstYear; year <= lastYear; ++year) {
        RunSettings yearSettings = settings;
        yearSettings.year = year;
        // Should a later year's standard time not be readable, the first year's zone stays.
        if (year != firstYear) zoneForYear(yearSettings.zone, year, clock);
        if (!writeYearFiles(console, files, options, yearSettings, clock, calendarStamp)) {
            return EXIT_RUN_FAILED;
        }
    }
    return EXIT_RUN_OK;
}

}  // namespace korvex
