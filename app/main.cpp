#include <cstdio>
#include <cstdlib>

#include "app/entry.h"
#include "app/run.h"

int main(int argc, char** argv) {
    const EntryChoice choice = chooseEntry(argc, argv);
    const ScreenCharset screen = screenCharsetFromLocale();
    if (choice == EntryChoice::Help) {
        writeHelp(stdout, screen);
        return EXIT_RUN_OK;
    }
    RunSettings settings;
    settings.twelveHourClock = choice == EntryChoice::TwelveHourRun;
    const Console console{stdin, stdout, stderr, screen};
    return run(console, settings, std::getenv("TZ"));
}
