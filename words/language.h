#ifndef KORVEX_WORDS_LANGUAGE_H
#define KORVEX_WORDS_LANGUAGE_H

// Which language a run speaks, chosen from --lang and the environment's
// locale variables, and whether a locale's name says UTF-8. The values
// come in as parameters: the caller reads the environment.

#include <optional>
#include <string>

#include "words/words.h"

namespace korvex {

/// The command line's error for a --lang code the program does not speak,
/// written after the error prefix; %s is the code given.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). %s is the code given: "xx". --lang stays as it is.
inline constexpr Word UNKNOWN_LANGUAGE = word("Unknown language: %s (--lang)");

/// The values a language is chosen from. An unset variable and an empty one
/// are alike.
struct LanguageInputs {
    std::optional<std::string> option;  // --lang's value, when the line gives it (even empty)
    std::string lcAll;                  // LC_ALL
    std::string lcMessages;             // LC_MESSAGES
    std::string lang;                   // LANG
    std::string languageList;           // LANGUAGE: languages or locale names, colon-separated, first preferred
};

enum class LanguageOutcome {
    Chosen,       // the language is --lang's, or the environment's
    UnknownCode,  // --lang names no language we have: an error of the command line
};

/// The language chosen, and why.
struct LanguageChoice {
    LanguageOutcome outcome = LanguageOutcome::Chosen;
    Language language = Language::English;  // for UnknownCode, the environment's: its error is said in it
    std::string unknownCode;                // for UnknownCode, --lang's value as given
};

/// Chooses the language: --lang's code when given, else the environment's
/// (the first language we have in LANGUAGE, then the messages' locale's,
/// where the messages' locale is LC_ALL, else LC_MESSAGES, else LANG; a
/// locale unset, C or POSIX is English, and LANGUAGE is not read). Returns
/// the choice; an unknown --lang code gives UnknownCode with the
/// environment's language.
[[nodiscard]] LanguageChoice chooseLanguage(const LanguageInputs& inputs);

/// Reads a language code ("fa", "en"): exactly as --lang takes it, in lower
/// case. Returns whether the program speaks it; writes language only then.
[[nodiscard]] bool readLanguageCode(const std::string& code, Language& language);

/// Tells whether code page 437 has the letters of language's words (with
/// plain letters for the few it lacks): English, Spanish, French,
/// Portuguese, German and Swahili, not Persian, Hindi or Vietnamese.
/// Returns true when it has.
[[nodiscard]] bool codePage437HasLetters(Language language);

/// Names a language by its code: "en", "fa", ... Returns the ISO 639-1 code.
[[nodiscard]] const char* languageCode(Language language);

/// Says whether a locale's name names UTF-8 as its codeset: ".UTF-8" or
/// ".utf8", in any case, at its end or before its "@modifier"
/// ("fa_IR.UTF-8", "de_DE.utf8", "sr_RS.UTF-8@latin"), whether or not that
/// locale is installed. Returns true for those.
[[nodiscard]] bool namesUtf8(const std::string& localeName);

}  // namespace korvex

#endif
