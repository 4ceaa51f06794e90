#include "app/entry.h"

#include <clocale>
#include <cstring>
#include <string>

#include <langinfo.h>

#include "core/version.h"

namespace {

constexpr const char* CLOCK_SWITCHES[] = {"/24", "-24", "24"};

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
    "\n"
    "  See the file KORVEX.TXT for more details.\n"
    "\n";

}  // namespace

EntryChoice chooseEntry(int argc, const char* const* argv) {
    if (argc < 2) return EntryChoice::TwelveHourRun;
    for (const char* clockSwitch : CLOCK_SWITCHES) {
        if (std::strcmp(argv[1], clockSwitch) == 0) return EntryChoice::TwentyFourHourRun;
    }
    return EntryChoice::Help;
}

ScreenCharset screenCharsetFromLocale() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return ScreenCharset::Cp437;  // no such locale: C stays
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 ? ScreenCharset::Utf8 : ScreenCharset::Cp437;
}

int writeHelp(std::FILE* stream, ScreenCharset screen) {
    const bool written = std::fputs(screenText(HELP_TEXT, screen).c_str(), stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0 ? 1 : 0;
}
