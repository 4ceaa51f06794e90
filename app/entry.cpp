#include "app/entry.h"

#include <clocale>
#include <cstring>
#include <string>

#include <langinfo.h>

#include "core/version.h"

namespace {

/// Each switch and the option it sets.
struct Switch {
    const char* text;
    bool RunOptions::*option;
    bool value;
};
constexpr Switch SWITCHES[] = {
    {"/24", &RunOptions::twelveHourClock, false}, {"-24", &RunOptions::twelveHourClock, false},
    {"24", &RunOptions::twelveHourClock, false},  {"/dst", &RunOptions::clockTimes, true},
    {"-dst", &RunOptions::clockTimes, true},      {"/std", &RunOptions::clockTimes, false},
    {"-std", &RunOptions::clockTimes, false},     {"/ics", &RunOptions::calendarFile, true},
    {"-ics", &RunOptions::calendarFile, true},
};

/// The switches matched in any case, as DOS reads them: /HTML as /html.
constexpr Switch ANY_CASE_SWITCHES[] = {
    {"/html", &RunOptions::pageFile, true},
    {"-html", &RunOptions::pageFile, true},
};

/// True when text equals lowerCase (ASCII) but for the case of its letters.
bool equalsInAnyCase(const char* text, const char* lowerCase) {
    for (; *text != '\0' && *lowerCase != '\0'; ++text, ++lowerCase) {
        const char c = (*text >= 'A' && *text <= 'Z') ? static_cast<char>(*text - 'A' + 'a') : *text;
        if (c != *lowerCase) return false;
    }
    return *text == *lowerCase;
}

/// Applies argument to options when it is a switch; returns whether it is one.
bool applySwitch(const char* argument, RunOptions& options) {
    for (const Switch& candidate : SWITCHES) {
        if (std::strcmp(argument, candidate.text) == 0) {
            options.*candidate.option = candidate.value;
            // The later of /std and /dst decides; only /dst asks for clock times out loud.
            if (candidate.option == &RunOptions::clockTimes) options.clockTimesAsked = candidate.value;
            return true;
        }
    }
    for (const Switch& candidate : ANY_CASE_SWITCHES) {
        if (equalsInAnyCase(argument, candidate.text)) {
            options.*candidate.option = candidate.value;
            return true;
        }
    }
    return false;
}

constexpr const char* HELP_TEXT =
    "\n"
    "  KORVEX  " KORVEX_VERSION_TEXT "  (27 Mar 96)\n"
    "\n"
    "  KORVEX produces a listing of the sunrise/sunset times for the\n"
    "  Bah\xA0'\xA1 Fast. It needs to know your location name, latitude,\n"
    "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
    "  an example for Kalispell:\n"
    "\n"
    "     Location: Kalispell, MT\n"
    "     Latitude: 48 11 45 N\n"
    "     Longitude: 114 18 47 W\n"
    "     Time Zone: 7\n"
    "     Year: 1995\n"
    "\n"
    "  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bah\xA0'\xA1\n"
    "  year) containing the sunrise/sunset table. In the example above,\n"
    "  the file would be named FAST151.LST.\n"
    "\n"
    "  If you want times in 24-hour format, type KORVEX /24.\n"
    "  For standard time where clocks change, type KORVEX /std.\n"
    "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n"
    "\n"
    "  See the file KORVEX.TXT for more details.\n"
    "\n";

}  // namespace

EntryChoice chooseEntry(int argc, const char* const* argv) {
    EntryChoice choice;
    if (argc < 2) return choice;
    if (!applySwitch(argv[1], choice.options)) {
        choice.help = true;
        return choice;
    }
    for (int i = 2; i < argc; ++i) applySwitch(argv[i], choice.options);
    return choice;
}

ScreenCharset screenCharsetFromLocale() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return ScreenCharset::Cp437;  // no such locale: C stays
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 ? ScreenCharset::Utf8 : ScreenCharset::Cp437;
}

bool writeHelp(std::FILE* stream, ScreenCharset screen) {
    const bool written = std::fputs(screenText(HELP_TEXT, screen).c_str(), stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0;
}
