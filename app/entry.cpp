#include "app/entry.h"

#include <clocale>
#include <cstring>
#include <string>

#include <langinfo.h>

#include "core/version.h"

namespace korvex {
namespace {

/// What an option or switch does to the run.
enum class Effect {
    TwentyFourHours,
    StandardTime,
    ClockTimes,
    Calendar,
    Table,
    Data,
    Page,
    Quiet,
    Help,
    Version,
    Place,
    Latitude,
    Longitude,
    Year,
    Zone,
    Remind,
    OutputDirectory,
};

/// Each DOS switch; compared without regard to case.
struct Switch {
    const char* text;
    Effect effect;
};
constexpr Switch SWITCHES[] = {
    {"/24", Effect::TwentyFourHours}, {"-24", Effect::TwentyFourHours}, {"24", Effect::TwentyFourHours},
    {"/std", Effect::StandardTime},   {"-std", Effect::StandardTime},   {"/dst", Effect::ClockTimes},
    {"-dst", Effect::ClockTimes},     {"/ics", Effect::Calendar},       {"-ics", Effect::Calendar},
    {"/csv", Effect::Table},          {"-csv", Effect::Table},          {"/json", Effect::Data},
    {"-json", Effect::Data},          {"/html", Effect::Page},          {"-html", Effect::Page},
};

/// Each long option, its full name without the "--".
struct LongOption {
    const char* name;
    Effect effect;
    bool takesValue;
};
constexpr LongOption LONG_OPTIONS[] = {
    {"place", Effect::Place, true},
    {"latitude", Effect::Latitude, true},
    {"longitude", Effect::Longitude, true},
    {"year", Effect::Year, true},
    {"zone", Effect::Zone, true},
    {"24", Effect::TwentyFourHours, false},
    {"std", Effect::StandardTime, false},
    {"dst", Effect::ClockTimes, false},
    {"ics", Effect::Calendar, false},
    {"csv", Effect::Table, false},
    {"json", Effect::Data, false},
    {"html", Effect::Page, false},
    {"remind", Effect::Remind, true},
    {"output-dir", Effect::OutputDirectory, true},
    {"quiet", Effect::Quiet, false},
    {"help", Effect::Help, false},
    {"version", Effect::Version, false},
};

/// The short options, each alone: no clusters.
constexpr Switch SHORT_OPTIONS[] = {{"-h", Effect::Help}, {"-V", Effect::Version}, {"-q", Effect::Quiet}};

/// The longest reminder, in minutes: four hours.
constexpr int REMIND_MINUTES_LIMIT = 240;

[[nodiscard]] bool sameIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a + ('a' - 'A')) : *a;
        if (x != *b) return false;  // b is lower case
    }
    return *a == *b;
}

/// The long option that name (up to its end, or its '=') names: the one of
/// that full name, else the only one it is a prefix of; nullptr for none or two.
const LongOption* findLongOption(const std::string& name) {
    const LongOption* prefixOf = nullptr;
    int prefixCount = 0;
    for (const LongOption& option : LONG_OPTIONS) {
        if (name == option.name) return &option;
        if (std::strncmp(option.name, name.c_str(), name.size()) == 0) {
            prefixOf = &option;
            ++prefixCount;
        }
    }
    return prefixCount == 1 ? prefixOf : nullptr;
}

/// The minutes of a reminder: digits only (leading zeros too), 0..240.
[[nodiscard]] bool parseRemindMinutes(const std::string& text, int& minutes) {
    if (text.empty()) return false;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > REMIND_MINUTES_LIMIT) return false;  // also before it could overflow
    }
    minutes = static_cast<int>(value);
    return true;
}

/// The argument as an error message shows it: control bytes as '?'.
[[nodiscard]] std::string shownArgument(const char* argument) {
    std::string shown = argument;
    for (char& c : shown) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return shown;
}

/// Applies an effect that takes no value. Returns the action that ends the
/// reading (Help, Version) or Run to go on.
[[nodiscard]] EntryAction applyFlag(Effect effect, RunOptions& options) {
    switch (effect) {
        case Effect::TwentyFourHours:
            options.twelveHourClock = false;
            break;
        case Effect::StandardTime:
            options.clockTimes = false;
            options.clockTimesAsked = false;
            break;
        case Effect::ClockTimes:
            options.clockTimes = true;
            options.clockTimesAsked = true;
            break;
        case Effect::Calendar:
            options.calendarFile = true;
            break;
        case Effect::Table:
            options.tableFile = true;
            break;
        case Effect::Data:
            options.dataFile = true;
            break;
        case Effect::Page:
            options.pageFile = true;
            break;
        case Effect::Quiet:
            options.quiet = true;
            break;
        case Effect::Help:
            return EntryAction::OptionsHelp;
        case Effect::Version:
            return EntryAction::Version;
        default:
            break;  // the options with a value are applied by applyValue
    }
    return EntryAction::Run;
}

/// Applies an option's value; false when the value is refused (a reminder).
[[nodiscard]] bool applyValue(Effect effect, const std::string& value, RunOptions& options) {
    GivenAnswers& answers = options.answers;
    GivenAnswer* answer = nullptr;
    switch (effect) {
        case Effect::Place:
            answer = &answers.place;
            break;
        case Effect::Latitude:
            answer = &answers.latitude;
            break;
        case Effect::Longitude:
            answer = &answers.longitude;
            break;
        case Effect::Year:
            answer = &answers.year;
            break;
        case Effect::Zone:
            answer = &answers.zone;
            break;
        case Effect::Remind:
            if (!parseRemindMinutes(value, options.remindMinutes)) return false;
            options.calendarFile = true;
            return true;
        case Effect::OutputDirectory:
            options.outputDirectory = value;
            return true;
        default:
            return true;
    }
    answer->given = true;
    answer->text = value;
    return true;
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

// After the help text under --help; no line over 79 characters.
constexpr const char* OPTIONS_TEXT =
    "  Options (a name may be shortened while it names one option only):\n"
    "\n"
    "    --place=TEXT      the place, as typed at the Location prompt\n"
    "    --latitude=TEXT   the latitude, as typed at its prompt: 32 49 6 N\n"
    "    --longitude=TEXT  the longitude, as typed at its prompt: 34 59 19 E\n"
    "    --year=TEXT       the year, or a range of years: 2027, 183, 2027-2030\n"
    "    --zone=TEXT       the time zone, as typed at its prompt: 5, UTC+2, CST\n"
    "                      (North America's, 6 hours west), Europe/Berlin\n"
    "    --24              times in 24-hour format (/24)\n"
    "    --std             standard time where clocks change (/std)\n"
    "    --dst             clock times with daylight saving time (/dst)\n"
    "    --ics             a calendar file FASTyyy.ics as well (/ics)\n"
    "    --csv             the table as CSV, FASTyyy.csv, as well (/csv)\n"
    "    --json            the table as JSON, FASTyyy.json, as well (/json)\n"
    "    --html            a page FASTyyy.html for printers and screens (/html)\n"
    "    --remind=MINUTES  the calendar with alarms MINUTES before sunrise, sunset\n"
    "    --output-dir=DIR  every file into the folder DIR\n"
    "    -q, --quiet       show nothing but the questions still asked\n"
    "    -h, --help        show this text\n"
    "    -V, --version     show the version\n"
    "\n"
    "  A value may also be the next argument: --year 2027. An answer given as\n"
    "  an option is not asked; with any, every default is taken unasked.\n"
    "  MINUTES is 0 to 240.\n"
    "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
    "  A latitude may be followed by its longitude, as maps copy them:\n"
    "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
    "  Errors of the command line and refused answers end with status 2.\n"
    "  A --name that names no option is such an error, wherever it stands.\n"
    "\n";

}  // namespace

EntryChoice chooseEntry(int argc, const char* const* argv) {
    EntryChoice choice;
    RunOptions& options = choice.options;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "?") == 0) {
            choice.action = EntryAction::Help;
            return choice;
        }
        const Switch* known = nullptr;
        for (const Switch& candidate : SWITCHES) {
            if (sameIgnoringCase(argument, candidate.text)) known = &candidate;
        }
        for (const Switch& candidate : SHORT_OPTIONS) {
            if (std::strcmp(argument, candidate.text) == 0) known = &candidate;
        }
        if (known != nullptr) {
            choice.action = applyFlag(known->effect, options);
            if (choice.action != EntryAction::Run) return choice;
            continue;
        }
        const LongOption* option = nullptr;
        const char* equals = nullptr;
        if (std::strncmp(argument, "--", 2) == 0 && argument[2] != '\0' && argument[2] != '=') {
            equals = std::strchr(argument + 2, '=');
            const std::string name =
                equals != nullptr ? std::string(argument + 2, equals) : std::string(argument + 2);
            option = findLongOption(name);
            if (option != nullptr && !option->takesValue && equals != nullptr) option = nullptr;
        }
        if (option == nullptr) {
            // A mistyped long option is an error wherever it stands, so that a
            // script's typo does not look like success; any other first word
            // asks for the help text, as a first argument always has.
            const bool longForm = std::strncmp(argument, "--", 2) == 0 && argument[2] != '\0';
            if (i == 1 && !longForm) {
                choice.action = EntryAction::Help;
            } else {
                choice.action = EntryAction::Refused;
                choice.error = "Unknown option: " + shownArgument(argument);
            }
            return choice;
        }
        if (!option->takesValue) {
            choice.action = applyFlag(option->effect, options);
            if (choice.action != EntryAction::Run) return choice;
            continue;
        }
        std::string value;
        if (equals != nullptr) {
            value = equals + 1;
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            choice.action = EntryAction::Refused;
            choice.error = std::string("Missing value for --") + option->name;
            return choice;
        }
        // A line end would cut the value short where it is read as a reply.
        if (value.find_first_of("\r\n") != std::string::npos) {
            choice.action = EntryAction::Refused;
            choice.error = std::string("Line end in the value of --") + option->name;
            return choice;
        }
        if (!applyValue(option->effect, value, options)) {
            choice.action = EntryAction::Refused;
            choice.error = "Bad value for reminder minutes (--remind)";
            return choice;
        }
    }
    return choice;
}

ScreenCharset screenCharsetFromLocale() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return ScreenCharset::Cp437;  // no such locale: C stays
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 ? ScreenCharset::Utf8 : ScreenCharset::Cp437;
}

bool writeHelp(std::FILE* stream, ScreenCharset screen, bool withOptions) {
    bool written = std::fputs(screenText(HELP_TEXT, screen).c_str(), stream) >= 0;
    if (withOptions) written = std::fputs(OPTIONS_TEXT, stream) >= 0 && written;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0;
}

bool writeVersion(std::FILE* stream) {
    const bool written = std::fprintf(stream, "korvex %s\n", korvexVersionNumber().c_str()) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0;
}

}  // namespace korvex
