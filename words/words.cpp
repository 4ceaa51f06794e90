#include "words/words.h"

#include <algorithm>
#include <cstring>

#include "words/catalogue.h"

namespace korvex {

namespace {

/// Orders an entry before a key: by English text, then context, none first,
/// bytewise (as the generator sorts them).
[[nodiscard]] int compareKey(const CatalogueEntry& entry, const char* context, const char* english) {
    const int byEnglish = std::strcmp(entry.english, english);
    if (byEnglish != 0) return byEnglish;
    if (entry.context == nullptr || context == nullptr) {
        return (entry.context != nullptr ? 1 : 0) - (context != nullptr ? 1 : 0);
    }
    return std::strcmp(entry.context, context);
}

/// The form-th of an entry's forms (each ended by NUL).
[[nodiscard]] const char* formAt(const CatalogueEntry& entry, int form) {
    const char* text = entry.forms;
    for (int i = 0; i < form; ++i) text += std::strlen(text) + 1;
    return text;
}

}  // namespace

const Catalogue* catalogueOf(Language language) {
    switch (language) {
        case Language::English: return nullptr;
        case Language::Persian: return &CATALOGUE_FA;
        case Language::Spanish: return &CATALOGUE_ES;
        case Language::French: return &CATALOGUE_FR;
        case Language::Portuguese: return &CATALOGUE_PT;
        case Language::German: return &CATALOGUE_DE;
        case Language::Swahili: return &CATALOGUE_SW;
        case Language::Hindi: return &CATALOGUE_HI;
        case Language::Vietnamese: return &CATALOGUE_VI;
    }
    return nullptr;
}

const CatalogueEntry* findEntry(const Catalogue& catalogue, const char* context, const char* english) {
    const CatalogueEntry* end = catalogue.entries + catalogue.entryCount;
    const CatalogueEntry* found = std::lower_bound(
        catalogue.entries, end, 0,
        [&](const CatalogueEntry& entry, int) { return compareKey(entry, context, english) < 0; });
    if (found == end || compareKey(*found, context, english) != 0) return nullptr;
    return found;
}

const char* say(Language language, Word w) {
    const Catalogue* catalogue = catalogueOf(language);
    if (catalogue == nullptr) return w.english;
    const CatalogueEntry* entry = findEntry(*catalogue, w.context, w.english);
    // A plural's entry is another word that shares this English text.
    if (entry == nullptr || entry->plural) return w.english;
    return entry->forms;
}

const char* say(Language language, PluralWord w, long count) {
    const char* english = count == 1 ? w.one : w.other;
    const Catalogue* catalogue = catalogueOf(language);
    if (catalogue == nullptr) return english;
    const CatalogueEntry* entry = findEntry(*catalogue, w.context, w.one);
    if (entry == nullptr || !entry->plural) return english;
    // As the C library's catalogues do: a count is unsigned, and a rule's
    // form past its forms is the first.
    int form = catalogue->pluralForm(static_cast<unsigned long>(count));
    if (form < 0 || form >= catalogue->pluralCount) form = 0;
    return formAt(*entry, form);
}

}  // namespace korvex
