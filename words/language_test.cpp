/*
 * Checks how a language is picked from the --lang option and the locale variables, how codes map
 * to languages and back, and which locale names declare UTF-8. The first and last tests walk
 * tables of rows, so a new case is one more row. The middle one sends each code through
 * readLanguageCode and back through languageCode. The tests share no state and can run in any
 * order.
 */
#include "words/language.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(LanguageTest, ChosenByTheOptionElseTheEnvironment) {
    struct Row {
        // Initialised in the order option, LC_ALL, LC_MESSAGES, LANG, LANGUAGE.
        LanguageInputs inputs;
        LanguageOutcome outcome;
        // With UnknownCode this is still checked: it is the language the environment gives, in
        // which the error is said.
        Language expected;
        const char* why;
    };
    // An absent option, distinct from an empty one: absent leaves the choice to the environment,
    // empty is an unknown code.
    const std::optional<std::string> none;
    // The first set of LC_ALL, LC_MESSAGES and LANG is the locale; LANGUAGE counts only if that is
    // set and is not C or POSIX. With LANG=fr_FR.UTF-8, "nl:it_IT:vi_VN" passes over nl and it and
    // gives Vietnamese, while "nl::it" runs out and falls back to French.
    const Row rows[] = {
        {{none, "", "", "", ""}, LanguageOutcome::Chosen, Language::English, "nothing set"},
        {{"fa", "", "", "", ""}, LanguageOutcome::Chosen, Language::Persian, "--lang alone"},
        {{"en", "de_DE.UTF-8", "", "", ""}, LanguageOutcome::Chosen, Language::English, "--lang before the locale"},
        {{"vi", "C", "", "", "fr"}, LanguageOutcome::Chosen, Language::Vietnamese, "--lang under LC_ALL=C"},
        {{"xx", "de_DE.UTF-8", "", "", ""}, LanguageOutcome::UnknownCode, Language::German,
         "an unknown code: the error is said in the environment's language"},
        {{"FR", "", "", "", ""}, LanguageOutcome::UnknownCode, Language::English, "codes are lower case"},
        {{"pt_BR", "", "", "", ""}, LanguageOutcome::UnknownCode, Language::English, "a code, not a locale"},
        {{"", "", "", "", ""}, LanguageOutcome::UnknownCode, Language::English, "an empty --lang"},
        {{none, "fa_IR.UTF-8", "", "", ""}, LanguageOutcome::Chosen, Language::Persian, "LC_ALL's language"},
        {{none, "", "", "pt_BR", ""}, LanguageOutcome::Chosen, Language::Portuguese, "LANG with a territory"},
        {{none, "", "", "de", ""}, LanguageOutcome::Chosen, Language::German, "LANG, a language alone"},
        {{none, "", "", "sr_RS.UTF-8@latin", ""}, LanguageOutcome::Chosen, Language::English, "one we lack"},
        {{none, "", "sw_KE.UTF-8", "fr_FR.UTF-8", ""}, LanguageOutcome::Chosen, Language::Swahili,
         "LC_MESSAGES before LANG"},
        {{none, "es_ES.UTF-8", "sw_KE", "fr_FR", ""}, LanguageOutcome::Chosen, Language::Spanish,
         "LC_ALL before LC_MESSAGES"},
        {{none, "", "", "fr_FR.UTF-8", "hi:vi"}, LanguageOutcome::Chosen, Language::Hindi,
         "LANGUAGE's first before the locale's"},
        {{none, "", "", "fr_FR.UTF-8", "nl:it_IT:vi_VN"}, LanguageOutcome::Chosen, Language::Vietnamese,
         "LANGUAGE's first that we have"},
        {{none, "", "", "fr_FR.UTF-8", "nl::it"}, LanguageOutcome::Chosen, Language::French,
         "none in LANGUAGE: the locale's"},
        {{none, "", "", "de_DE.UTF-8", "en:de"}, LanguageOutcome::Chosen, Language::English,
         "English in LANGUAGE is one we have"},
        {{none, "C", "", "de_DE.UTF-8", ""}, LanguageOutcome::Chosen, Language::English, "LC_ALL=C"},
        {{none, "C.UTF-8", "", "", "fa"}, LanguageOutcome::Chosen, Language::English,
         "C.UTF-8 is English, and LANGUAGE is not read"},
        {{none, "POSIX", "", "", "fa"}, LanguageOutcome::Chosen, Language::English, "POSIX"},
        {{none, "", "", "", "fa"}, LanguageOutcome::Chosen, Language::English,
         "no locale: English, and LANGUAGE is not read"},
        {{none, "", "C", "vi_VN", ""}, LanguageOutcome::Chosen, Language::English, "LC_MESSAGES=C before LANG"},
        {{none, "", "", "Fr_FR.UTF-8", ""}, LanguageOutcome::Chosen, Language::English, "names are case-sensitive"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const LanguageChoice choice = chooseLanguage(row.inputs);
        EXPECT_EQ(choice.outcome, row.outcome);
        EXPECT_EQ(choice.language, row.expected);
        // The option is dereferenced only for UnknownCode, so such a row must hold one; a Chosen
        // row must leave unknownCode empty.
        EXPECT_EQ(choice.unknownCode, row.outcome == LanguageOutcome::UnknownCode ? *row.inputs.option : "");
    }
}

TEST(LanguageTest, EveryCodeReadsBackAsItsLanguage) {
    const char* codes[] = {"en", "fa", "es", "fr", "pt", "de", "sw", "hi", "vi"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        // For codes other than en, a read that returned true without storing its result would
        // leave English here and fail the comparison below.
        Language language = Language::English;
        // ASSERT ends the test at the first code not read, since the language would then mean
        // nothing.
        ASSERT_TRUE(readLanguageCode(code, language));
        EXPECT_STREQ(languageCode(language), code);
    }
}

TEST(LanguageTest, LocaleNamesThatSayUtf8) {
    struct Row {
        const char* name;
        bool utf8;
    };
    // The part after the dot, up to any @, must be utf8 or utf-8 as a whole, in either case:
    // "utf8x" and "utf-8.bak" fail, as does "UTF-8" with no dot before it.
    const Row rows[] = {
        {"fa_IR.UTF-8", true},  {"de_DE.utf8", true},     {"C.UTF-8", true},       {"en_US.Utf-8", true},
        {"pt_BR.UTF8", true},   {"sr_RS.UTF-8@latin", true}, {"C", false},        {"POSIX", false},
        {"", false},            {"de_DE", false},         {"de_DE.ISO-8859-1", false}, {"en_US.UTF-16", false},
        {"UTF-8", false},       {"xx.utf8x", false},      {"de_DE@euro", false},  {"vi_VN.utf-8.bak", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(namesUtf8(row.name), row.utf8);
    }
}

}  // namespace
}  // namespace korvex
