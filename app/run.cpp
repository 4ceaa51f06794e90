#include "app/run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/file_replace.h"
#include "core/text_format.h"
#include "dialogue/dialogue.h"
#include "formats/formats.h"
#include "formats/ics.h"
#include "formats/lst.h"
#include "formats/wording.h"
#include "solar/search.h"
#include "words/output.h"
#include "words/program.h"
#include "zone/library_clock.h"
#include "zone/tz.h"

namespace korvex {
namespace {

/// Where the C library's clock reports that it could not take a zone.
struct HandOverFailure {
    const Console* console = nullptr;
    Language language = Language::English;
};

/// Reports, once a run, that no zone could be handed to the C library;
/// context is the run's HandOverFailure.
void reportHandOver(void* context, int error) {
    const HandOverFailure& report = *static_cast<const HandOverFailure*>(context);
    reportError(*report.console, withReason(say(report.language, ZONE_NOT_HANDED_OVER), error).c_str());
}

/// The system's error (errno) that keeps the run from writing its files in
/// directory, or 0: it is a folder the run may search and write in.
[[nodiscard]] int outputDirectoryError(const std::string& directory) {
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) return ENOTDIR;
    return access(directory.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

/// Counts the files each year of the run writes. Returns the count.
[[nodiscard]] int filesPerYear(const RunOptions& options) {
    int count = 0;
    for (std::size_t row = 0; row < FILE_FORMAT_COUNT; ++row) count += hasFormat(options.formats, row) ? 1 : 0;
    return count;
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

/// Writes every file of one year of the run, in the formats' order: the
/// listing (and its notes on the screen), then each other format asked
/// for. Returns false after reporting the first that could not be written.
[[nodiscard]] bool writeYearFiles(const Console& console, RunFiles& files, const RunOptions& options,
                                  const RunSettings& settings, const ListedYear& listed, const FormatOptions& format) {
    // The year as it is shown, made once for every file and the screen.
    const ShownYear shown = makeShownYear(settings, options, listed.table, listed.clocks);
    for (std::size_t row = 0; row < FILE_FORMAT_COUNT; ++row) {
        if (!hasFormat(options.formats, row)) continue;
        if (!writeFormatFile(console, files, row, shown, format)) return false;
        if (row != LISTING_FORMAT) continue;
        if (listingLanguage(format.language) != format.language) {
            const std::string note = std::string("  ") + say(console.language, LISTING_STAYS_ENGLISH_NOTE);
            for (const std::string& line : wrapNoteLine(note)) writeOut(console, (line + "\n").c_str());
        }
        // The notes go to the screen too, once the listing is in place, for the one at the keyboard.
        std::vector<std::string> notes;
        if (noteLines(shown, console.language, notes)) {
            for (const std::string& line : notes) writeOut(console, (line + "\n").c_str());
        }
        if (shown.clockTimesUnavailable) {  // kept under --quiet
            writeWarning(console, (std::string("  ") + say(console.language, NOTE_CLOCK_TIMES_NEED_A_NAME) + "\n").c_str());
        }
    }
    return true;
}

}  // namespace

bool writeFormatFile(const Console& console, RunFiles& files, std::size_t row, const ShownYear& shown,
                     const FormatOptions& options) {
    const FileFormat& format = FILE_FORMATS[row];
    const std::string fileName = formatFileName(shown, row);
    const FileWriteResult result =
        writeFileSafely(console, files, fileName.c_str(), say(console.language, *format.progress), [&](std::FILE* stream) {
            std::string text;
            if (!format.write(shown, options, text)) return false;
            return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        });
    if (result.outcome == FileWrite::Written) return true;
    const bool opened = result.outcome != FileWrite::Refused && result.outcome != FileWrite::NotCreated;
    if (!opened && format.notOpened != nullptr) {
        reportError(console, withReason(say(console.language, *format.notOpened), result.error).c_str());
        return false;
    }
    reportError(console, writeFailureMessage(console.language, say(console.language, *format.failure), fileName.c_str(),
                                             files, result)
                             .c_str());
    return false;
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

int run(const Console& console, const RunOptions& options, Language language, const char* tzValue,
        const char* zoneDirectory, const char* temporaryDirectory, long long calendarStamp) {
    // A folder the files cannot go into is refused before anything is asked.
    if (!options.outputDirectory.empty()) {
        const int error = outputDirectoryError(options.outputDirectory);
        if (error != 0) {
            std::string message;
            const std::string folder = shownName(options.outputDirectory);
            if (!formatText(message, say(console.language, OUTPUT_FOLDER_UNUSABLE), folder.c_str())) message = folder;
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
    HandOverFailure handOver{&console, console.language};
    library.reportContext = &handOver;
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

    writeOut(console, (std::string("\n\n") + say(console.language, WORKING) + "\n").c_str());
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
    FormatOptions format;
    format.language = language;
    format.twelveHourClock = options.twelveHourClock;
    format.remindMinutes = options.remindMinutes;
    format.stampSeconds = calendarStamp;
    for (int year = firstYear; year <= lastYear; ++year) {
        const ListedYear listed = checkedYears != nullptr ? (*checkedYears)[static_cast<std::size_t>(year - firstYear)]
                                                          : listedYear(settings, settings.zone, year, zones.clock);
        RunSettings yearSettings = settings;
        yearSettings.year = year;
        yearSettings.zone = listed.zone;
        if (!writeYearFiles(console, files, options, yearSettings, listed, format)) return EXIT_RUN_FAILED;
    }
    return EXIT_RUN_OK;
}

}  // namespace korvex
