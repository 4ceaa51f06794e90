#include "app/run.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/process.h"
#include "app/zone_clock.h"
#include "dialogue/dialogue.h"
#include "dialogue/tz.h"
#include "listing/calendar.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
#include "solar/search.h"
#include "tables/tables.h"

namespace {

constexpr int TEMPORARY_NAME_TRIES = 100;

/// Creates a new file beside fileName, never one that exists already ("x":
/// exclusive creation), so that two runs at once each write their own.
/// Returns the open stream and its name, or nullptr.
std::FILE* createTemporary(const char* fileName, std::string& temporaryName) {
    static constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed ^= reinterpret_cast<std::uintptr_t>(&temporaryName);
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;  // a linear congruential step
        temporaryName = std::string(fileName) + ".tmp";
        std::uint64_t bits = seed >> 16;
        for (int i = 0; i < 6; ++i, bits /= 36) temporaryName += DIGITS[bits % 36];
        std::FILE* stream = std::fopen(temporaryName.c_str(), "wbx");
        if (stream != nullptr) return stream;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

/// How writing a file of the run ended.
enum class FileWrite { Written, NotCreated, NotWritten };

/// Writes the file fileName through writeContent (true: all of it formatted)
/// into a new temporary file beside it, synced and renamed over fileName
/// (see writeListingFile), and shows writingFormat (%s: the name) once the
/// new file is open.
FileWrite writeFileSafely(const Console& console, const char* fileName, const char* writingFormat,
                          const std::function<bool(std::FILE*)>& writeContent) {
    // From its creation to its rename, a signal that ends the run removes the
    // temporary file first: the directory holds the earlier file or the
    // complete new one, and nothing else.
    std::string temporaryName;
    holdExitSignals();
    std::FILE* stream = createTemporary(fileName, temporaryName);
    if (stream != nullptr) armTemporaryRemoval(temporaryName.c_str());
    releaseExitSignals();
    if (stream == nullptr) return FileWrite::NotCreated;
    if (!console.quiet) {
        std::fprintf(console.out, writingFormat, fileName);
        std::fflush(console.out);
    }

    const bool formatted = writeContent(stream);
    // Synced before the rename, so that after a crash the name holds the old
    // file or the new one, never an empty file.
    const bool written = formatted && std::fflush(stream) == 0 && std::ferror(stream) == 0 &&
                         syncDescriptor(fileno(stream));
    const bool closed = std::fclose(stream) == 0;
    holdExitSignals();
    const bool renamed = written && closed && std::rename(temporaryName.c_str(), fileName) == 0;
    if (!renamed) std::remove(temporaryName.c_str());
    disarmTemporaryRemoval();
    releaseExitSignals();  // a signal held over the rename ends the run only now
    if (!renamed) return FileWrite::NotWritten;
    syncDirectoryOf(fileName);  // makes the rename itself durable
    return FileWrite::Written;
}

/// Writes the text that formatText gives (true: formatted whole) as the
/// file fileName, safely (writeFileSafely); failureMessage reports any
/// failure, whether or not the file was created.
bool writeTextFile(const Console& console, const char* fileName, const char* writingFormat,
                   const char* failureMessage, const std::function<bool(std::string&)>& formatText) {
    const FileWrite outcome = writeFileSafely(console, fileName, writingFormat, [&](std::FILE* stream) {
        std::string text;
        if (!formatText(text)) return false;
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
    if (outcome == FileWrite::Written) return true;
    reportError(console, failureMessage);
    return false;
}

/// Whether the rows follow the zone's clock: clock times asked, and a zone
/// whose clock the C library reads.
bool rowsFollowClock(const RunSettings& settings, const RunOptions& options, const char* zoneDirectory) {
    std::string tzValue;
    return options.clockTimes && zoneGivesClock(settings.clockZone.c_str(), zoneDirectory, tzValue);
}

/// Every file of one year of the run, in order: the listing (and the
/// clock's note on the screen), the calendar, the CSV and the JSON files.
/// Returns false after reporting the first that could not be written.
bool writeYearFiles(const Console& console, const RunOptions& options, const RunSettings& settings,
                    const char* zoneDirectory, const ZoneClock& clock, long long calendarStamp) {
    const EventTable table = computeEventTable(observationFor(settings));
    const DayClocks clocks = zoneDayClocks(settings, table, zoneDirectory, clock);
    const std::string& directory = options.outputDirectory;
    const std::string listingName = outputPath(directory, listingFileName(settings.year));
    if (!writeListingFile(console, listingName.c_str(), settings, options, table, clocks)) return false;
    // The note goes to the screen too, once the listing is in place, for the one at the keyboard.
    if (!console.quiet) {
        for (const std::string& line : clockNoteLines(settings, options, clocks)) {
            std::fprintf(console.out, "%s\n", line.c_str());
        }
        std::fflush(console.out);
    }

    // The other files come only once the listing is in place.
    const ShownDays shown = shownDays(settings, options, table, clocks);
    if (options.calendarFile) {
        const std::string calendarName = outputPath(directory, calendarFileName(settings.year));
        if (!writeCalendarFile(console, calendarName.c_str(), settings, table, shown, calendarStamp,
                               options.remindMinutes)) {
            return false;
        }
    }
    const bool clockTimes = rowsFollowClock(settings, options, zoneDirectory);
    const std::string tableName = outputPath(directory, tableFileName(settings.year));
    if (options.tableFile &&
        !writeTextFile(console, tableName.c_str(), "Writing table to %s...\n", "Unable to write table file",
                       [&](std::string& text) { return tableText(settings, shown, clocks, clockTimes, text); })) {
        return false;
    }
    const std::string dataName = outputPath(directory, dataFileName(settings.year));
    if (options.dataFile &&
        !writeTextFile(console, dataName.c_str(), "Writing data to %s...\n", "Unable to write data file",
                       [&](std::string& text) {
                           return dataText(settings, options, table, shown, clocks, clockTimes, text);
                       })) {
        return false;
    }
    // The page (options.pageFile) follows here.
    return true;
}

}  // namespace

bool writeListingFile(const Console& console, const char* fileName, const RunSettings& settings,
                      const RunOptions& options, const EventTable& table, const DayClocks& clocks) {
    const FileWrite outcome =
        writeFileSafely(console, fileName, "Writing sunrise/sunset times to %s...\n", [&](std::FILE* stream) {
            return writeListing(stream, settings, options, table, clocks);
        });
    switch (outcome) {
        case FileWrite::Written:
            return true;
        case FileWrite::NotCreated:
            reportError(console, "Unable to open listing file");
            return false;
        case FileWrite::NotWritten:
            break;
    }
    reportError(console, "Unable to write listing file");
    return false;
}

std::string outputPath(const std::string& directory, const std::string& fileName) {
    if (directory.empty()) return fileName;
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

bool writeCalendarFile(const Console& console, const char* fileName, const RunSettings& settings,
                       const EventTable& table, const ShownDays& shown, long long stampSeconds, int remindMinutes) {
    const FileWrite outcome = writeFileSafely(console, fileName, "Writing calendar to %s...\n", [&](std::FILE* stream) {
        std::string text;
        if (!calendarText(settings, table, shown, stampSeconds, text, remindMinutes)) return false;
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
    if (outcome == FileWrite::Written) return true;
    reportError(console, "Unable to write calendar file");  // whether or not it was created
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
    observation.zoneMinutes = settings.zoneMinutes;
    observation.latitude = settings.latitude;
    observation.longitude = settings.longitude;
    return observation;
}

int run(const Console& console, const RunOptions& options, const char* tzValue, const char* zoneDirectory,
        long long calendarStamp) {
    // One clock of the C library's for the run: the dialogue reads a zone
    // file's standard time with it, and the days' clocks are read after.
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
    for (int year = firstYear; year <= lastYear; ++year) {
        RunSettings yearSettings = settings;
        yearSettings.year = year;
        // Should a later year's standard time not be readable, the first year's zone stays.
        if (year != firstYear) zoneForYear(zoneDirectory, clock, year, yearSettings);
        if (!writeYearFiles(console, options, yearSettings, zoneDirectory, clock, calendarStamp)) {
            return EXIT_RUN_FAILED;
        }
    }
    return EXIT_RUN_OK;
}
