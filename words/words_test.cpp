/*
 * Checks say() against the real catalogues, so the expected strings here change whenever a
 * translation does. Two table-driven tests look up single words and counted plurals, including the
 * fallbacks to English. A third walks the catalogues themselves and looks each entry up by its own
 * key, since the binary search in findEntry() works only on entries sorted the way it compares
 * them.
 */
#include "words/words.h"

#include <gtest/gtest.h>

#include <string>

#include "words/catalogue.h"

namespace korvex {
namespace {

// Listed by hand: a language added to the enum is left out of the catalogue test until it is added
// here too.
constexpr Language TRANSLATED[] = {Language::Persian, Language::Spanish, Language::French,
                                   Language::Portuguese, Language::German, Language::Swahili,
                                   Language::Hindi,   Language::Vietnamese};

TEST(SayTest, WordsInEachLanguageAsTheirCataloguesHaveThem) {
    struct Row {
        Language language;
        Word w;
        const char* expected;
        const char* why;
    };
    // The French literal is split after \xA9 because a hex escape takes every hex digit that
    // follows, and the "e" of "Année" would be read as one.
    const Row rows[] = {
        {Language::English, word("Year: "), "Year: ", "English is the word itself"},
        {Language::Spanish, word("Year: "), "A\xC3\xB1o: ", "a prompt, with its UTF-8 letter"},
        {Language::French, word("Year: "), "Ann\xC3\xA9" "e : ", "French puts a space before the colon"},
        {Language::Persian, word("Year: "), "\xD8\xB3\xD8\xA7\xD9\x84: ", "Persian letters"},
        {Language::Vietnamese, word("Year: "), "N\xC4\x83m: ", "Vietnamese letters"},
        {Language::German, wordIn("listing column", "Sunrise"), "Aufgang", "the listing's narrow head"},
        {Language::German, wordIn("page column", "Sunrise"), "Sonnenaufgang", "the page's head, same English"},
        {Language::German, word("Sunrise"), "Sunrise", "no context is not any context"},
        {Language::German, wordIn("no such context", "Sunrise"), "Sunrise", "an unknown context"},
        {Language::French, word("A text no catalogue has"), "A text no catalogue has", "untranslated: English"},
        {Language::French, word("%d hour"), "%d hour", "a plural's entry does not answer a word"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Compares the characters: say() returns a pointer, and EXPECT_EQ would compare addresses.
        EXPECT_STREQ(say(row.language, row.w), row.expected);
    }
}

TEST(SayTest, PluralsFollowEachLanguagesRule) {
    // The singular text alone is the search key; say() returns the form with its %d still
    // unfilled.
    const PluralWord hours = plural("%d hour", "%d hours");
    const PluralWord alarm = PluralWord{"alarm", "Sunrise in %d minute", "Sunrise in %d minutes"};
    struct Row {
        Language language;
        PluralWord w;
        long count;
        const char* expected;
        const char* why;
    };
    // For -1, English compares the signed count with 1 and takes `other`, while a catalogue's rule
    // gets it as the largest unsigned long, so French n > 1 holds and picks the second form.
    const Row rows[] = {
        {Language::English, hours, 1, "%d hour", "English: one"},
        {Language::English, hours, 0, "%d hours", "English: zero is plural"},
        {Language::English, hours, -1, "%d hours", "English: minus one is not one"},
        {Language::German, hours, 1, "%d Stunde", "German: one"},
        {Language::German, hours, 0, "%d Stunden", "German: zero is plural (n != 1)"},
        {Language::German, hours, 2, "%d Stunden", "German: two"},
        {Language::French, hours, 0, "%d heure", "French: zero is singular (n > 1)"},
        {Language::French, hours, 1, "%d heure", "French: one"},
        {Language::French, hours, 2, "%d heures", "French: two"},
        {Language::French, hours, -1, "%d heures", "French: minus one read unsigned, as the C library does"},
        {Language::Vietnamese, hours, 1, "%d gi\xE1\xBB\x9D", "Vietnamese: one form"},
        {Language::Vietnamese, hours, 7, "%d gi\xE1\xBB\x9D", "Vietnamese: the same form for any count"},
        {Language::German, alarm, 1, "Sonnenaufgang in %d Minute", "a plural with a context"},
        {Language::German, alarm, 10, "Sonnenaufgang in %d Minuten", "a plural with a context, other"},
        {Language::German, plural("%d fortnight", "%d fortnights"), 3, "%d fortnights", "untranslated: English"},
        {Language::German, plural("Year: ", "Years: "), 1, "Year: ", "a word's entry does not answer a plural"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_STREQ(say(row.language, row.w, row.count), row.expected);
    }
}

TEST(CatalogueTest, EveryEntryIsFoundWhereTheSearchLooks) {
    // The generator's order and the search's must agree, or a word is said
    // in English though it is translated.
    for (const Language language : TRANSLATED) {
        const Catalogue* catalogue = catalogueOf(language);
        // Fatal, because the lines below dereference the pointer; a failure also ends the test
        // before the remaining languages.
        ASSERT_NE(catalogue, nullptr);
        SCOPED_TRACE(static_cast<int>(language));
        // Keeps an empty or truncated catalogue from passing, as the loop below would then check
        // little or nothing.
        EXPECT_GT(catalogue->entryCount, 100u);
        for (std::size_t i = 0; i < catalogue->entryCount; ++i) {
            const CatalogueEntry& entry = catalogue->entries[i];
            // Compares addresses, so a duplicate key fails as well: lower_bound stops at the first
            // of two equal entries, and the second is never returned.
            EXPECT_EQ(findEntry(*catalogue, entry.context, entry.english), &entry) << entry.english;
        }
    }
    EXPECT_EQ(catalogueOf(Language::English), nullptr);
}

}  // namespace
}  // namespace korvex
