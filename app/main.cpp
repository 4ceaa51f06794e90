#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/entry.h"
#include "app/process.h"
#include "app/run.h"

int main(int argc, char** argv) {
    bool outputWasClosed = false;
    if (!openClosedStandardFds(outputWasClosed)) return EXIT_RUN_FAILED;
    const EntryChoice choice = chooseEntry(argc, argv);
    const ScreenCharset screen = screenCharsetFromLocale();
    if (choice.help) {
        // The help text is the only result: lost, on a closed or full output, is failed.
        return writeHelp(stdout, screen) && !outputWasClosed ? EXIT_RUN_OK : EXIT_RUN_FAILED;
    }
    const Console console{stdin, stdout, stderr, screen};
    // The calendar's stamp is read once, and the clock only when there is a calendar.
    const long long calendarStamp =
        choice.options.calendarFile
            ? calendarStampSeconds(std::getenv("SOURCE_DATE_EPOCH"), static_cast<long long>(std::time(nullptr)))
            : 0;
    return run(console, choice.options, std::getenv("TZ"), std::getenv("TZDIR"), calendarStamp);
}
