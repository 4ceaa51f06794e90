#ifndef KORVEX_APP_ENTRY_H
#define KORVEX_APP_ENTRY_H

#include <cstdio>
#include <string>

#include "core/run_settings.h"
#include "encoding/cp437.h"
#include "words/language.h"
#include "words/words.h"

namespace korvex {

/// What the command line asks for.
enum class EntryAction {
    Run,          // a run with its options
    Help,         // the help text: "?", or a first argument that is nothing known
    OptionsHelp,  // the help text and the options block: --help, -h
    Version,      // "korvex 2.13": --version, -V
    Refused,      // an error of the command line: its message, status 2
};

/// The command line read.
struct EntryChoice {
    EntryAction action = EntryAction::Run;
    RunOptions options;  // for a run
    Language language = Language::English;        // what the run's files say: --lang's, else the environment's
    Language screenLanguage = Language::English;  // what the screen says: language, or English where the
                                                  // screen's code page lacks its letters
    std::string error;   // when Refused: the message, UNKNOWN_OPTION of "--bogus" and the like
};

/// Reads the arguments left to right, each once, and stops at the first
/// that ends the run (help, version or an error). Returns the choice:
///  - a DOS switch, in any case: /24, -24, 24, /std, -std, /dst, -dst, and
///    each format's of the formats' table (/ics, -ics, /csv, -csv, /json,
///    -json, /html, -html); of /std and /dst the later wins;
///  - a long option, --name or --name=VALUE, the name shortened to any
///    prefix that names one option only; a value after '=' or as the next
///    argument, whatever it looks like; an option without a value given one
///    is unknown;
///  - the short options -h, -V and -q;
///  - "?": the help text.
/// An argument of "--" and more that names no long option able to take
/// its form (a misspelling, a prefix of two, a value for a switch) is
/// UNKNOWN_OPTION of it (control bytes as ?) wherever it stands; any other
/// argument that is none of these asks for the help text when it is the
/// first, and is UNKNOWN_OPTION when it is a later one. A value missing at
/// the end is MISSING_VALUE of its option ("--place"); a value that holds a
/// line feed or a carriage return, before any other check of it,
/// LINE_END_IN_VALUE; a reminder that is not 0..240 in digits,
/// BAD_REMIND_MINUTES. --remind implies a calendar file. The messages are
/// said in the choice's screen language. --lang=CODE, given anywhere on
/// the line, chooses the language (chooseLanguage, with environment's
/// variables); an unknown code is UNKNOWN_LANGUAGE where --lang stands,
/// said in the environment's language.
[[nodiscard]] EntryChoice chooseEntry(int argc, const char* const* argv, const LanguageInputs& environment,
                                      ScreenCharset screen);

/// Says which language a screen shows of language: itself on a UTF-8
/// screen; on a code page 437 screen English for Persian, Hindi and
/// Vietnamese, whose letters it lacks, and the language itself for the
/// others (their letters plain where code page 437 lacks them).
[[nodiscard]] Language screenLanguage(Language language, ScreenCharset screen);

/// Tells how the console shows its letters: in UTF-8 when
/// characterTypeLocale (LC_ALL, else LC_CTYPE, else LANG) names UTF-8,
/// whether that locale is installed or not; else, the character type (and
/// only it, so that numbers are read alike in every locale) set from the
/// environment, in UTF-8 when that is its codeset; otherwise as code page
/// 437 bytes.
[[nodiscard]] ScreenCharset screenCharsetFromLocale(const std::string& characterTypeLocale);

/// Writes the help text in language to stream, its accented letters as
/// screen shows them, followed by the options block when withOptions (a
/// line for each option, the formats' from their table), and flushes it.
/// Returns false when writing or flushing failed.
[[nodiscard]] bool writeHelp(std::FILE* stream, ScreenCharset screen, Language language, bool withOptions = false);

/// Writes "korvex 2.13\n" and flushes it; false when that failed.
[[nodiscard]] bool writeVersion(std::FILE* stream);

}  // namespace korvex

#endif
