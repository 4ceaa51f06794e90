#include "app/run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
    reportError(console, writeFailureMessage(failureMessage, fileName, files, result).c_str());
    return false;
}

/// Reports, once a run, that no zone could be handed to the C library;
/// context is the run's Console.
void reportHandOver(void* context, int error) {
    const Console& console = *static_cast<const Console*>(context);
    reportError(console, withReason("Unable to hand the zone to the C library", error).c_str());
}

/// The system's error (errno) that keeps the run from writing its files in
/// directory, or 0: it is a folder the run may search and write in.
[[nodiscard]] int outputDirectoryError(const std::string& directory) {
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) return ENOTDIR;
    return access(directory.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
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

/// One year of the run as it is computed: its zone (the year's standard
/// time), its table and its days' clocks.
struct ListedYear {
    Zone zone;
    EventTable table;
    DayClocks clocks;
};

/// year of the run with zone as the first year's zone (settings.year):
/// the year's standard time, its table, and the zone's clock read at the
/// listed days.
[[nodiscard]] ListedYear listedYear(const RunSettings& settings, const Zone& zone, int year, const ZoneClock& clock) {
    RunSettings yearSettings = settings;
    yearSettings.year = year;
    yearSettings.zone = zone;
    // Should a later year's standard time not be readable, the first year's zone stays.
    if (year != settings.year) zoneForYear(yearSettings.zone, year, clock);
    ListedYear listed;
    listed.zone = yearSettings.zone;
    listed.table = computeEventTable(observationFor(yearSettings));
    listed.clocks = readDayClocks(yearSettings, listed.table, clock);
    return listed;
}

/// True when a and b are one zone, as the dialogue took it.
[[nodiscard]] bool sameZone(const Zone& a, const Zone& b) {
    return a.minutes == b.minutes && a.name == b.name && a.yearlyStandard == b.yearlyStandard &&
           a.clock == b.clock && a.fileName == b.fileName && a.fileBytes == b.fileBytes && a.rules == b.rules;
}

/// The zones with a clock that the dialogue took, each with the years of the
/// run as its clock was read for them, so that the listing uses those
/// readings and reads nothing twice.
struct CheckedZones {
    const RunSettings* settings = nullptr;  // the dialogue's, its year, years and coordinates asked
    ZoneClock clock;                        // the C library's, for reading
    struct Checked {
        Zone zone;
        std::vector<ListedYear> years;  // settings->year on, in order
    };
    std::vector<Checked> checked;
};

/// Whether the run may take zone: its clock on every day of every year the
/// run lists is within the zone limits, as a typed zone must be. A clock
/// beyond them (RFC 8536 allows 25 hours) would give offsets and dates a
/// day off. context is the CheckedZones, which keeps the readings.
[[nodiscard]] bool acceptZone(void* context, const Zone& zone) {
    CheckedZones& zones = *static_cast<CheckedZones*>(context);
    const RunSettings& settings = *zones.settings;
    const int lastYear = settings.lastYear > settings.year ? settings.lastYear : settings.year;
    CheckedZones::Checked checked;
    checked.zone = zone;
    for (int year = settings.year; year <= lastYear; ++year) {
        checked.years.push_back(listedYear(settings, zone, year, zones.clock));
        for (const DayClock& day : checked.years.back().clocks.days) {
            if (!withinZoneLimits(-static_cast<long long>(day.reading.offsetSeconds))) return false;
        }
    }
    zones.checked.push_back(checked);
    return true;
}

/// Every file of one year of the run, in order: the listing (and its notes
/// on the screen), the calendar, the CSV and the JSON files,
/// and the page. Returns false after reporting the first that could not be
/// written.
[[nodiscard]] bool writeYearFiles(const Console& console, RunFiles& files, const RunOptions& options,
                                  const RunSettings& settings, const ListedYear& listed, long long calendarStamp) {
    const EventTable& table = listed.table;
    const DayClocks& clocks = listed.clocks;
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
        case FileWrite::AclNotKept:
            break;
    }
    reportError(console, writeFailureMessage("Unable to write listing file", fileName, files, result).c_str());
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
        const char* temporaryDirectory, long long calendarStamp) {
    // A folder the files cannot go into is refused before anything is asked.
    if (!options.outputDirectory.empty()) {
        const int error = outputDirectoryError(options.outputDirectory);
        if (error != 0) {
            const std::string message = "Unable to use the output folder " + shownName(options.outputDirectory);
            reportError(console, withReason(message.c_str(), error).c_str());
            return EXIT_RUN_REFUSED;
        }
    }
    // One clock of the C library's for the run: the dialogue reads a zone
    // file's standard time with it, and the days' clocks are read as the
    // zone is taken, all from the bytes of the zone file read and checked
    // in the dialogue.
    LibraryClock library;
    if (temporaryDirectory != nullptr && temporaryDirectory[0] == '/') library.temporaryDirectory = temporaryDirectory;
    library.report = reportHandOver;
    library.reportContext = const_cast<Console*>(&console);
    RunSettings settings;
    CheckedZones zones;
    zones.settings = &settings;
    zones.clock = libraryZoneClock(library);
    ZoneClock clock = zones.clock;
    clock.accepts = acceptZone;
    clock.acceptContext = &zones;
    DialogueInputs inputs;
    inputs.answers = options.answers;
    inputs.tzValue = tzValue;
    inputs.zoneDirectory = zoneDirectory;
    inputs.clock = clock;
    bool refused = false;
    if (!askRunSettings(console, inputs, settings, &refused)) return refused ? EXIT_RUN_REFUSED : EXIT_RUN_FAILED;

    writeOut(console, "\n\nWorking...\n");
    // Each year of a range gets its own files, in year order, with the same
    // answers; a zone named by a zone file gets each year's standard time.
    const int firstYear = settings.year;
    const int lastYear = settings.lastYear > firstYear ? settings.lastYear : firstYear;
    // The years as the zone was checked when it was taken, when it has a clock.
    const std::vector<ListedYear>* checkedYears = nullptr;
    for (const CheckedZones::Checked& checked : zones.checked) {
        if (sameZone(checked.zone, settings.zone)) checkedYears = &checked.years;
    }
    // The run's files, renamed into place under one lock on their directory
    // when there are more than one.
    RunFiles files(filesPerYear(options) * (lastYear - firstYear + 1), options.outputDirectory);
    for (int year = firstYear; year <= lastYear; ++year) {
        const ListedYear listed = checkedYears != nullptr ? (*checkedYears)[static_cast<std::size_t>(year - firstYear)]
                                                          : listedYear(settings, settings.zone, year, zones.clock);
        RunSettings yearSettings = settings;
        yearSettings.year = year;
        yearSettings.zone = listed.zone;
        if (!writeYearFiles(console, files, options, yearSettings, listed, calendarStamp)) return EXIT_RUN_FAILED;
    }
    return EXIT_RUN_OK;
}

}  // namespace korvex
