#ifndef KORVEX_WORDS_CATALOGUE_H
#define KORVEX_WORDS_CATALOGUE_H

// The translations compiled into the program: one catalogue a language,
// written from po/LL.po by tools/po/make_catalogues.py into
// words/catalogue_LL.cpp (committed, so that building needs no gettext).
// A catalogue may hold words the program does not say (yet, or any more):
// they are never looked up.

#include <cstddef>

#include "words/words.h"

namespace korvex {

/// One translated message, keyed by its English text and its context.
struct CatalogueEntry {
    const char* english = "";       // the English text (a plural's form for one), UTF-8
    const char* context = nullptr;  // null: none
    const char* forms = "";         // the translation, UTF-8; a plural's forms one after another, each ended by NUL
    bool plural = false;            // whether forms holds one form for each of the rule's counts
};

/// One language's messages and its plural rule.
struct Catalogue {
    const CatalogueEntry* entries = nullptr;  // sorted bytewise by english, then context (none first)
    std::size_t entryCount = 0;
    int pluralCount = 1;                        // the plural rule's number of forms, 1..
    int (*pluralForm)(unsigned long n) = nullptr;  // the rule: the form for a count (0-based; may exceed the forms)
};

extern const Catalogue CATALOGUE_FA;
extern const Catalogue CATALOGUE_ES;
extern const Catalogue CATALOGUE_FR;
extern const Catalogue CATALOGUE_PT;
extern const Catalogue CATALOGUE_DE;
extern const Catalogue CATALOGUE_SW;
extern const Catalogue CATALOGUE_HI;
extern const Catalogue CATALOGUE_VI;

/// Finds the language's catalogue. Returns null for English, which has none.
[[nodiscard]] const Catalogue* catalogueOf(Language language);

/// Finds the entry of a message by its English text and context. Returns
/// null when the catalogue has none.
[[nodiscard]] const CatalogueEntry* findEntry(const Catalogue& catalogue, const char* context, const char* english);

}  // namespace korvex

#endif
