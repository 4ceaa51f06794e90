#include "app/run.h"

#include <cstdio>
#include <string>

#include "app/file_replace.h"
#include "app/zone_clock.h"
#include "dialogue/dialogue.h"
#include "listing/calendar.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
#include "page/page.h"
#include "solar/search.h"

bool writeListingFile(const Console& console, RunFiles& files, const char* fileName, const RunSettings& settings,
                      const RunOptions& options, const EventTable& table, const DayClocks& clocks) {
    const FileWriteResult result = writeFileSafely(
        console, files, fileName, "Writing sunrise/sunset times to %s...\n",
        [&](std::FILE* stream) { return writeListing(stream, settings, options, table, clocks); });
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
                       const EventTable& table, const ShownDays& shown, long long stampSeconds) {
    const FileWriteResult result =
        writeFileSafely(console, files, fileName, "Writing calendar to %s...\n", [&](std::FILE* stream) {
            std::string text;
            if (!calendarText(settings, table, shown, stampSeconds, text)) return false;
            return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        });
    if (result.outcome == FileWrite::Written) return true;
    // Whether or not it was created.
    reportError(console, withReason("Unable to write calendar file", result.error).c_str());
    return false;
}

bool writePageFile(const Console& console, RunFiles& files, const char* fileName, const RunSettings& settings,
                   const RunOptions& options, const EventTable& table, const DayClocks& clocks) {
    const FileWriteResult result =
        writeFileSafely(console, files, fileName, "Writing page to %s...\n", [&](std::FILE* stream) {
            std::string text;
            if (!pageText(settings, options, table, clocks, text)) return false;
            return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        });
    if (result.outcome == FileWrite::Written) return true;
    // Whether or not it was created.
    reportError(console, withReason("Unable to write page file", result.error).c_str());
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

    // The run's files, renamed into place together when there are more than one.
    RunFiles files(1 + (options.calendarFile ? 1 : 0) + (options.pageFile ? 1 : 0));
    const std::string fileName = listingFileName(settings.year);
    const DayClocks clocks = zoneDayClocks(settings, table, zoneDirectory, clock);
    if (!writeListingFile(console, files, fileName.c_str(), settings, options, table, clocks)) return EXIT_RUN_FAILED;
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
        return writePageFile(console, files, pageName.c_str(), settings, options, table, clocks) ? EXIT_RUN_OK
                                                                                            : EXIT_RUN_FAILED;
    };
    if (!options.calendarFile) return writePageIfAsked();

    // The calendar comes only once the listing is in place.
    const std::string calendarName = calendarFileName(settings.year);
    const ShownDays shown = shownDays(settings, options, table, clocks);
    if (!writeCalendarFile(console, files, calendarName.c_str(), settings, table, shown, calendarStamp)) {
        return EXIT_RUN_FAILED;
    }
    return writePageIfAsked();
}
