#include "app/run.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/process.h"
#include "app/zone_clock.h"
#include "dialogue/dialogue.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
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

}  // namespace

int writeListingFile(const Console& console, const char* fileName, const RunSettings& settings,
                     const RunOptions& options, const EventTable& table, const DayClocks& clocks) {
    // From its creation to its rename, a signal that ends the run removes the
    // temporary file first: the directory holds the earlier listing or the
    // complete new one, and nothing else.
    std::string temporaryName;
    holdExitSignals();
    std::FILE* stream = createTemporary(fileName, temporaryName);
    if (stream != nullptr) armTemporaryRemoval(temporaryName.c_str());
    releaseExitSignals();
    if (stream == nullptr) {
        reportError(console, "Unable to open listing file");
        return 0;
    }
    std::fprintf(console.out, "Writing sunrise/sunset times to %s...\n", fileName);
    std::fflush(console.out);

    const bool formatted = writeListing(stream, settings, options, table, clocks) == 1;
    // Synced before the rename, so that after a crash the name holds the old
    // listing or the new one, never an empty file.
    const bool written = formatted && std::fflush(stream) == 0 && std::ferror(stream) == 0 &&
                         syncDescriptor(fileno(stream)) == 1;
    const bool closed = std::fclose(stream) == 0;
    holdExitSignals();
    const bool renamed = written && closed && std::rename(temporaryName.c_str(), fileName) == 0;
    if (!renamed) std::remove(temporaryName.c_str());
    disarmTemporaryRemoval();
    releaseExitSignals();  // a signal held over the rename ends the run only now
    if (!renamed) {
        reportError(console, "Unable to write listing file");
        return 0;
    }
    syncCurrentDirectory();  // makes the rename itself durable
    return 1;
}

Observation observationFor(const RunSettings& settings) {
    Observation observation;
    observation.year = settings.year;
    observation.zoneMinutes = settings.zoneMinutes;
    observation.latitude = settings.latitude;
    observation.longitude = settings.longitude;
    return observation;
}

int run(const Console& console, const RunOptions& options, const char* tzValue, const char* zoneDirectory) {
    RunSettings settings;
    if (askRunSettings(console, tzValue, zoneDirectory, settings) == 0) return EXIT_RUN_FAILED;

    std::fputs("\n\nWorking...\n", console.out);
    std::fflush(console.out);
    const EventTable table = computeEventTable(observationFor(settings));

    const DayClocks clocks = zoneDayClocks(settings, table, zoneDirectory);

    const std::string fileName = listingFileName(settings.year);
    if (writeListingFile(console, fileName.c_str(), settings, options, table, clocks) == 0) return EXIT_RUN_FAILED;
    // The note goes to the screen too, once the listing is in place, for the one at the keyboard.
    for (const std::string& line : clockNoteLines(settings, options, clocks)) {
        std::fprintf(console.out, "%s\n", line.c_str());
    }
    std::fflush(console.out);
    return EXIT_RUN_OK;
}
