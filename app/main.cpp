#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>

#include "app/entry.h"
#include "app/process.h"
#include "app/run.h"
#include "formats/formats.h"

namespace korvex {
namespace {

/// Reads the first of names that is set and not empty. Returns its value,
/// or "" when none is.
[[nodiscard]] std::string firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

}  // namespace

int programMain(int argc, char** argv) {
    bool outputWasClosed = false;
    if (!openClosedStandardFds(outputWasClosed)) return EXIT_RUN_FAILED;
    const ScreenCharset screen = screenCharsetFromLocale(firstSet({"LC_ALL", "LC_CTYPE", "LANG"}));
    LanguageInputs languageInputs;
    languageInputs.lcAll = firstSet({"LC_ALL"});
    languageInputs.lcMessages = firstSet({"LC_MESSAGES"});
    languageInputs.lang = firstSet({"LANG"});
    languageInputs.languageList = firstSet({"LANGUAGE"});
    const EntryChoice choice = chooseEntry(argc, argv, languageInputs, screen);
    Console console{stdin, stdout, stderr, screen};
    console.language = choice.screenLanguage;
    switch (choice.action) {
        case EntryAction::Help:
        case EntryAction::OptionsHelp:
            // The help text is the only result: lost, on a closed or full output, is failed.
            return writeHelp(stdout, screen, choice.screenLanguage, choice.action == EntryAction::OptionsHelp) && !outputWasClosed
                       ? EXIT_RUN_OK
                       : EXIT_RUN_FAILED;
        case EntryAction::Version:
            return writeVersion(stdout) && !outputWasClosed ? EXIT_RUN_OK : EXIT_RUN_FAILED;
        case EntryAction::Refused:
            reportError(console, choice.error.c_str());
            return EXIT_RUN_REFUSED;
        case EntryAction::Run:
            break;
    }
    console.quiet = choice.options.quiet;
    // The calendar's stamp is read once, and the clock only when there is a calendar.
    const long long calendarStamp =
        hasFormat(choice.options.formats, CALENDAR_FORMAT)
            ? calendarStampSeconds(std::getenv("SOURCE_DATE_EPOCH"), static_cast<long long>(std::time(nullptr)))
            : 0;
    return run(console, choice.options, choice.language, std::getenv("TZ"), std::getenv("TZDIR"), std::getenv("TMPDIR"),
               calendarStamp);
}

}  // namespace korvex

int main(int argc, char** argv) {
    return korvex::programMain(argc, argv);
}
