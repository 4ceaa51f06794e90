#include "app/entry.h"

#include <clocale>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <langinfo.h>

#include "app/file_replace.h"
#include "core/text_format.h"
#include "core/version.h"
#include "dialogue/place.h"
#include "formats/formats.h"
#include "formats/wording.h"
#include "words/language.h"
#include "words/program.h"

namespace korvex {
namespace {

/// What an option or switch does to the run.
enum class Effect {
    TwentyFourHours,
    StandardTime,
    ClockTimes,
    Format,  // a file of the formats' table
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
    Language,
};

/// Each DOS switch; compared without regard to case.
struct Switch {
    // Must be lower case in SWITCHES, since sameIgnoringCase folds the typed argument but not this
    // text. SHORT_OPTIONS is compared exactly, so "-V" may hold a capital there.
    const char* text;
    Effect effect;
};
constexpr Switch SWITCHES[] = {
    {"/24", Effect::TwentyFourHours}, {"-24", Effect::TwentyFourHours}, {"24", Effect::TwentyFourHours},
    {"/std", Effect::StandardTime},   {"-std", Effect::StandardTime},   {"/dst", Effect::ClockTimes},
    {"-dst", Effect::ClockTimes},
};

/// Each long option, its full name without the "--"; the formats' own
/// follow from their table.
struct LongOption {
    const char* name;
    Effect effect;
    bool takesValue;
    std::size_t formatRow = 0;  // Effect::Format: its row of FILE_FORMATS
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
    {"remind", Effect::Remind, true},
    {"output-dir", Effect::OutputDirectory, true},
    {"lang", Effect::Language, true},
    {"quiet", Effect::Quiet, false},
    {"help", Effect::Help, false},
    {"version", Effect::Version, false},
};

/// The short options, each alone: no clusters.
constexpr Switch SHORT_OPTIONS[] = {{"-h", Effect::Help}, {"-V", Effect::Version}, {"-q", Effect::Quiet}};

/// The longest reminder, in minutes: four hours.
constexpr int REMIND_MINUTES_LIMIT = 240;

// Folds A to Z by hand instead of with tolower, so the result does not depend on the locale.
[[nodiscard]] bool sameIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a + ('a' - 'A')) : *a;
        if (x != *b) return false;  // b is lower case
    }
    // The loop stops where the shorter string ends, so this is true only when both end together:
    // "/24x" against "/24" leaves 'x' against the terminator and fails.
    return *a == *b;
}

/// Finds the long option that name (up to its end, or its '=') names: the
/// one of that full name, else the only one it is a prefix of, among
/// LONG_OPTIONS and the formats' options. Returns whether there is one, with
/// found set to it; false for none or two.
[[nodiscard]] bool findLongOption(const std::string& name, LongOption& found) {
    std::vector<LongOption> options(std::begin(LONG_OPTIONS), std::end(LONG_OPTIONS));
    for (std::size_t row = 0; row < FILE_FORMAT_COUNT; ++row) {
        if (FILE_FORMATS[row].longOption != nullptr) {
            options.push_back({FILE_FORMATS[row].longOption, Effect::Format, false, row});
        }
    }
    const LongOption* prefixOf = nullptr;
    int prefixCount = 0;
    for (const LongOption& option : options) {
        if (name == option.name) {
            found = option;
            return true;
        }
        if (std::strncmp(option.name, name.c_str(), name.size()) == 0) {
            prefixOf = &option;
            ++prefixCount;
        }
    }
    if (prefixCount != 1) return false;
    found = *prefixOf;
    return true;
}

/// Finds the format whose DOS switch argument is (/ics or -ics, in any
/// case). Returns whether there is one, with row set to its row.
[[nodiscard]] bool findFormatSwitch(const char* argument, std::size_t& row) {
    if (argument[0] != '/' && argument[0] != '-') return false;
    for (std::size_t i = 0; i < FILE_FORMAT_COUNT; ++i) {
        const char* dosSwitch = FILE_FORMATS[i].dosSwitch;
        if (dosSwitch != nullptr && sameIgnoringCase(argument + 1, dosSwitch)) {
            row = i;
            return true;
        }
    }
    return false;
}

/// The minutes of a reminder: digits only (leading zeros too), 0..240.
[[nodiscard]] bool parseRemindMinutes(const std::string& text, int& minutes) {
    if (text.empty()) return false;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // value is at most 240 before a digit is added, so it cannot pass 2409 here, however many
        // digits follow. Leading zeros do no harm: "0240" goes 0, 2, 24, 240.
        if (value > REMIND_MINUTES_LIMIT) return false;  // also before it could overflow
    }
    // Written only once the whole text is accepted; a refused text leaves the caller's number as
    // it was.
    minutes = static_cast<int>(value);
    return true;
}

/// Applies an effect that takes no value (a format's: its row of
/// FILE_FORMATS). Returns the action that ends the reading (Help, Version)
/// or Run to go on.
[[nodiscard]] EntryAction applyFlag(Effect effect, RunOptions& options, std::size_t formatRow = 0) {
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
        case Effect::Format:
            addFormat(options.formats, formatRow);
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
            addFormat(options.formats, CALENDAR_FORMAT);
            return true;
        case Effect::OutputDirectory:
            options.outputDirectory = value;
            return true;
        case Effect::Language:
            return true;  // read before the line is (givenLanguageCode)
        default:
            return true;
    }
    answer->given = true;
    answer->text = value;
    return true;
}

// The help's first line: the program's name, version and date.
constexpr const char* HELP_BANNER = "\n  KORVEX  " KORVEX_VERSION_TEXT "  (27 Mar 96)\n\n";
constexpr const char* HELP_GAP = "\n";
// An option's line: its name in a column this wide after four blanks, then
// its words, carried on to the next line at that column past the width.
constexpr const char* OPTION_LINE_FORMAT = "    %-18s%s\n";
constexpr std::size_t OPTION_NAME_COLUMN = 22;
constexpr std::size_t OPTION_LINE_WIDTH = 79;

/// One line of --help's options: its name as written there, and its words.
struct OptionHelp {
    const char* name;
    const Word* words;
};
// The options before the formats' and after them.
constexpr OptionHelp OPTIONS_BEFORE_FORMATS[] = {
    {"--place=TEXT", &OPTION_PLACE}, {"--latitude=TEXT", &OPTION_LATITUDE}, {"--longitude=TEXT", &OPTION_LONGITUDE},
    {"--year=TEXT", &OPTION_YEAR},   {"--zone=TEXT", &OPTION_ZONE},         {"--24", &OPTION_24},
    {"--std", &OPTION_STD},          {"--dst", &OPTION_DST},
};
constexpr OptionHelp OPTIONS_AFTER_FORMATS[] = {
    {"--remind=MINUTES", &OPTION_REMIND}, {"--output-dir=DIR", &OPTION_OUTPUT_DIR}, {"--lang=CODE", &OPTION_LANG},
    {"-q, --quiet", &OPTION_QUIET},       {"-h, --help", &OPTION_HELP},             {"-V, --version", &OPTION_VERSION},
};

/// Writes one option's line, its words cut at the last blank that keeps the
/// line within OPTION_LINE_WIDTH columns of the screen and carried on at
/// OPTION_NAME_COLUMN.
/// Returns the lines.
[[nodiscard]] std::string optionLines(const std::string& name, const std::string& words) {
    const std::size_t room = OPTION_LINE_WIDTH - OPTION_NAME_COLUMN;
    std::string rest = words;
    std::string lines;
    std::string first = name;
    for (std::size_t cut = cutAtColumns(rest, room); cut != std::string::npos; cut = cutAtColumns(rest, room)) {
        std::string line;
        if (formatText(line, OPTION_LINE_FORMAT, first.c_str(), rest.substr(0, cut).c_str())) lines += line;
        rest = rest.substr(cut + 1);
        first = "";
    }
    std::string line;
    if (formatText(line, OPTION_LINE_FORMAT, first.c_str(), rest.c_str())) lines += line;
    return lines;
}

/// Says the help text in language, UTF-8. Returns it.
[[nodiscard]] std::string helpText(Language language) {
    return std::string(HELP_BANNER) + say(language, HELP_ABOUT) + HELP_GAP + say(language, HELP_EXAMPLE) + HELP_GAP +
           say(language, HELP_FILE) + HELP_GAP + say(language, HELP_SWITCHES) + HELP_GAP + say(language, HELP_MORE) +
           HELP_GAP;
}

/// Says the options block that follows the help text under --help in
/// language, a line for each option and format. Returns it.
[[nodiscard]] std::string optionsText(Language language) {
    std::string text = std::string(say(language, HELP_OPTIONS)) + HELP_GAP;
    for (const OptionHelp& option : OPTIONS_BEFORE_FORMATS) text += optionLines(option.name, say(language, *option.words));
    for (std::size_t row = 0; row < FILE_FORMAT_COUNT; ++row) {
        const FileFormat& format = FILE_FORMATS[row];
        if (format.help != nullptr) text += optionLines(std::string("--") + format.longOption, say(language, *format.help));
    }
    for (const OptionHelp& option : OPTIONS_AFTER_FORMATS) text += optionLines(option.name, say(language, *option.words));
    return text + HELP_GAP + say(language, HELP_OPTIONS_NOTES) + HELP_GAP;
}

/// Says an error of the command line with its one argument. Returns the message.
[[nodiscard]] std::string errorText(Language language, Word message, const std::string& argument) {
    std::string text;
    return formatText(text, say(language, message), argument.c_str()) ? text : argument;
}

/// Takes a long option's value: after its '=' when equals points at one,
/// else the next argument (i moves on to it). Returns false when the line
/// ends before a value.
[[nodiscard]] bool takeValue(int argc, const char* const* argv, const char* equals, int& i, std::string& value) {
    if (equals != nullptr) {
        value = equals + 1;
        return true;
    }
    if (i + 1 >= argc) return false;
    value = argv[++i];
    return true;
}

/// Finds --lang's value anywhere on the line, reading the arguments as
/// chooseEntry does (an option's value as the next argument is no option
/// itself). Returns the last one given, or nothing.
[[nodiscard]] std::optional<std::string> givenLanguageCode(int argc, const char* const* argv) {
    std::optional<std::string> code;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, "--", 2) != 0 || argument[2] == '\0' || argument[2] == '=') continue;
        const char* equals = std::strchr(argument + 2, '=');
        const std::string name = equals != nullptr ? std::string(argument + 2, equals) : std::string(argument + 2);
        LongOption option{};
        if (!findLongOption(name, option) || !option.takesValue) continue;
        std::string value;
        if (!takeValue(argc, argv, equals, i, value)) continue;
        if (option.effect == Effect::Language) code = value;
    }
    return code;
}

}  // namespace

Language screenLanguage(Language language, ScreenCharset screen) {
    if (screen == ScreenCharset::Utf8 || codePage437HasLetters(language)) return language;
    return Language::English;
}

EntryChoice chooseEntry(int argc, const char* const* argv, const LanguageInputs& environment, ScreenCharset screen) {
    EntryChoice choice;
    LanguageInputs inputs = environment;
    inputs.option = givenLanguageCode(argc, argv);
    const LanguageChoice language = chooseLanguage(inputs);
    choice.language = language.language;
    choice.screenLanguage = screenLanguage(language.language, screen);
    RunOptions& options = choice.options;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "?") == 0) {
            choice.action = EntryAction::Help;
            return choice;
        }
        std::size_t formatRow = 0;
        if (findFormatSwitch(argument, formatRow)) {
            addFormat(options.formats, formatRow);
            continue;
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
        LongOption found{};
        const LongOption* option = nullptr;
        const char* equals = nullptr;
        if (std::strncmp(argument, "--", 2) == 0 && argument[2] != '\0' && argument[2] != '=') {
            equals = std::strchr(argument + 2, '=');
            const std::string name =
                equals != nullptr ? std::string(argument + 2, equals) : std::string(argument + 2);
            if (findLongOption(name, found)) option = &found;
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
                choice.error = errorText(choice.screenLanguage, UNKNOWN_OPTION, shownName(argument));
            }
            return choice;
        }
        if (!option->takesValue) {
            choice.action = applyFlag(option->effect, options, option->formatRow);
            if (choice.action != EntryAction::Run) return choice;
            continue;
        }
        std::string value;
        if (!takeValue(argc, argv, equals, i, value)) {
            choice.action = EntryAction::Refused;
            choice.error = errorText(choice.screenLanguage, MISSING_VALUE, std::string("--") + option->name);
            return choice;
        }
        // A line end would cut the value short where it is read as a reply.
        if (value.find_first_of("\r\n") != std::string::npos) {
            choice.action = EntryAction::Refused;
            choice.error = errorText(choice.screenLanguage, LINE_END_IN_VALUE, std::string("--") + option->name);
            return choice;
        }
        if (option->effect == Effect::Language && language.outcome == LanguageOutcome::UnknownCode) {
            choice.action = EntryAction::Refused;
            choice.error = errorText(choice.screenLanguage, UNKNOWN_LANGUAGE, shownName(language.unknownCode));
            return choice;
        }
        if (!applyValue(option->effect, value, options)) {
            choice.action = EntryAction::Refused;
            choice.error = say(choice.screenLanguage, BAD_REMIND_MINUTES);
            return choice;
        }
    }
    return choice;
}

ScreenCharset screenCharsetFromLocale(const std::string& characterTypeLocale) {
    // A name that says UTF-8 is a UTF-8 terminal's, installed or not; loading
    // it (or failing to, through the alias file) would cost a tenth of a run
    // and tell nothing more, since nothing else reads the character type.
    if (namesUtf8(characterTypeLocale)) return ScreenCharset::Utf8;
    if (std::setlocale(LC_CTYPE, "") == nullptr) return ScreenCharset::Cp437;  // no such locale: C stays
    const char* codeset = nl_langinfo(CODESET);
    return std::strcmp(codeset, "UTF-8") == 0 ? ScreenCharset::Utf8 : ScreenCharset::Cp437;
}

bool writeHelp(std::FILE* stream, ScreenCharset screen, Language language, bool withOptions) {
    std::string text = helpText(language);
    if (withOptions) text += optionsText(language);
    text = screenTextFromUtf8(text.c_str(), screen);
    bool written = std::fputs(text.c_str(), stream) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0;
}

bool writeVersion(std::FILE* stream) {
    const bool written = std::fprintf(stream, "korvex %s\n", korvexVersionNumber().c_str()) >= 0;
    const bool flushed = std::fflush(stream) == 0;
    return written && flushed && std::ferror(stream) == 0;
}

}  // namespace korvex
