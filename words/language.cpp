/*
 * Turns locale strings and a command-line code into one language, and answers two questions about
 * character sets. A single table maps codes to languages in both directions. An explicit option is
 * matched against it whole, while locale names are first cut down to their language part and then
 * go through the same lookup. The functions keep no state and read nothing but their arguments, so
 * they can be called in any order.
 */
#include "words/language.h"

#include <cstring>

namespace korvex {

namespace {

struct LanguageName {
    Language language;
    const char* code;  // ISO 639-1, lower case
};

constexpr LanguageName LANGUAGE_NAMES[] = {
    {Language::English, "en"},  {Language::Persian, "fa"}, {Language::Spanish, "es"},
    {Language::French, "fr"},   {Language::Portuguese, "pt"}, {Language::German, "de"},
    {Language::Swahili, "sw"},  {Language::Hindi, "hi"},   {Language::Vietnamese, "vi"},
};

/// The language part of a locale's name: what comes before its territory,
/// codeset and modifier ("pt" of "pt_BR.UTF-8@euro").
[[nodiscard]] std::string languagePart(const std::string& localeName) {
    // With none of the three marks present, find_first_of gives npos and substr keeps the whole
    // name, so a bare "pt" passes through unchanged.
    return localeName.substr(0, localeName.find_first_of("_.@"));
}

/// Says whether a messages' locale is the C library's own, English.
[[nodiscard]] bool isPlainLocale(const std::string& localeName) {
    const std::string part = languagePart(localeName);
    // Testing the cut part makes "C.UTF-8" count as plain too.
    return part.empty() || part == "C" || part == "POSIX";
}

/// Reads the language of a locale's name or of one LANGUAGE entry. Returns
/// whether it is one we have; writes language only then.
[[nodiscard]] bool readLocaleLanguage(const std::string& localeName, Language& language) {
    return readLanguageCode(languagePart(localeName), language);
}

/// Chooses the environment's language.
[[nodiscard]] Language environmentLanguage(const LanguageInputs& inputs) {
    const std::string& messages = !inputs.lcAll.empty()        ? inputs.lcAll
                                  : !inputs.lcMessages.empty() ? inputs.lcMessages
                                                               : inputs.lang;
    // Must come before the list is read: with a plain locale, a list of "fr" still gives English.
    if (isPlainLocale(messages)) return Language::English;
    Language language = Language::English;
    std::size_t start = 0;
    // With "fr_CA:de" the entries start at 0 and 6; start then becomes 9, past the size of 8, and
    // the loop ends. An empty entry matches no code and is skipped.
    while (start <= inputs.languageList.size()) {
        std::size_t end = inputs.languageList.find(':', start);
        if (end == std::string::npos) end = inputs.languageList.size();
        if (readLocaleLanguage(inputs.languageList.substr(start, end - start), language)) return language;
        start = end + 1;
    }
    if (readLocaleLanguage(messages, language)) return language;
    return Language::English;
}

}  // namespace

bool readLanguageCode(const std::string& code, Language& language) {
    for (const LanguageName& name : LANGUAGE_NAMES) {
        if (code == name.code) {
            language = name.language;
            return true;
        }
    }
    return false;
}

const char* languageCode(Language language) {
    for (const LanguageName& name : LANGUAGE_NAMES) {
        if (name.language == language) return name.code;
    }
    return "en";
}

LanguageChoice chooseLanguage(const LanguageInputs& inputs) {
    LanguageChoice choice;
    // A match writes choice.language and leaves the outcome at its default, Chosen.
    if (inputs.option.has_value() && readLanguageCode(*inputs.option, choice.language)) return choice;
    choice.language = environmentLanguage(inputs);
    // An option still present here failed the lookup, an empty one included.
    if (inputs.option.has_value()) {
        choice.outcome = LanguageOutcome::UnknownCode;
        choice.unknownCode = *inputs.option;
    }
    return choice;
}

bool namesUtf8(const std::string& localeName) {
    const std::size_t at = localeName.find('@');
    const std::string name = localeName.substr(0, at);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string codeset = name.substr(dot + 1);
    for (char& c : codeset) {
        // Folds ASCII letters by hand, so the result does not depend on the C library's current
        // locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return codeset == "utf-8" || codeset == "utf8";
}

bool codePage437HasLetters(Language language) {
    switch (language) {
        case Language::Persian:
        case Language::Hindi:
        case Language::Vietnamese:
            return false;
        case Language::English:
        case Language::Spanish:
        case Language::French:
        case Language::Portuguese:
        case Language::German:
        case Language::Swahili:
            break;
    }
    return true;
}

}  // namespace korvex
