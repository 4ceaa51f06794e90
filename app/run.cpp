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
#include "listing/calendar.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
#include "page/page.h"
#include "solar/search.h"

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
    std::fprintf(console.out, writingFormat, fileName);
    std::fflush(console.out);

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
    syncCurrentDirectory();  // makes the rename itself durable
    return FileWrite::Written;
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

bool writeCalendarFile(const Console& console, const char* fileName, const RunSettings& settings,
                       const EventTable& table, const ShownDays& shown, long long stampSeconds) {
    const FileWrite outcome = writeFileSafely(console, fileName, "Writing calendar to %s...\n", [&](std::FILE* stream) {
        std::string text;
        if (!calendarText(settings, table, shown, stampSeconds, text)) return false;
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
    if (outcome == FileWrite::Written) return true;
    reportError(console, "Unable to write calendar file");  // whether or not it was created
    return false;
}

bool writePageFile(const Console& console, const char* fileName, const RunSettings& settings,
                   const RunOptions& options, const EventTable& table, const DayClocks& clocks) {
    const FileWrite outcome = writeFileSafely(console, fileName, "Writing page to %s...\n", [&](std::FILE* stream) {
        std::string text;
        if (!pageText(settings, options, table, clocks, text)) return false;
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    });
    if (outcome == FileWrite::Written) return true;
    reportError(console, "Unable to write page file");  // whether or not it was created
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
    inputs.tzValue = tzValue;
    inputs.zoneDirectory = zoneDirectory;
    inputs.clock = clock;
    RunSettings settings;
    if (!askRunSettings(console, inputs, settings)) return EXIT_RUN_FAILED;

    std::fputs("\n\nWorking...\n", console.out);
    std::fflush(console.out);
    const EventTable table = computeEventTable(observationFor(settings));

    const std::string fileName = listingFileName(settings.year);
    const DayClocks clocks = zoneDayClocks(settings, table, zoneDirectory, clock);
    if (!writeListingFile(console, fileName.c_str(), settings, options, table, clocks)) return EXIT_RUN_FAILED;
    // The note goes to the screen too, once the listing is in place, for the one at the keyboard.
    for (const std::string& line : clockNoteLines(settings, options, clocks)) {
        std::fprintf(console.out, "%s\n", line.c_str());
    }
    const std::string unavailable = clockTimesUnavailableLine(options, clocks);
    if (!unavailable.empty()) std::fprintf(console.out, "%s\n", unavailable.c_str());
    std::fflush(console.out);
    // The page comes last, once the other files are in place.
    const auto writePageIfAsked = [&] {
        if (!options.pageFile) return EXIT_RUN_OK;
        const std::string pageName = pageFileName(settings.year);
        return writePageFile(console, pageName.c_str(), settings, options, table, clocks) ? EXIT_RUN_OK
                                                                                            : EXIT_RUN_FAILED;
    };
    if (!options.calendarFile) return writePageIfAsked();

    // The calendar comes only once the listing is in place.
    const std::string calendarName = calendarFileName(settings.year);
    const ShownDays shown = shownDays(settings, options, table, clocks);
    if (!writeCalendarFile(console, calendarName.c_str(), settings, table, shown, calendarStamp)) {
        return EXIT_RUN_FAILED;
    }
    return writePageIfAsked();
}
