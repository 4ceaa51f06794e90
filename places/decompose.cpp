/*
 * Answers three Unicode normalization questions for one character or a pair: what a character
 * decomposes to, its combining class, and what two characters compose to. Decomposition indexes
 * directly into the two Latin tables and otherwise halves a sorted one; the other two lookups
 * halve sorted tables as well, so row order is a precondition. Hangul pairs are composed by
 * arithmetic before the composite table is searched. Nothing here changes state, and the calls
 * need no order.
 */
#include "places/decompositions.h"

#include <algorithm>

namespace korvex {
// The result points into the constant tables, so the caller frees nothing. Hangul syllables get
// nullptr here, although canonicalComposite does build them.
const char32_t* canonicalDecomposition(char32_t c) {
    const char32_t* parts = nullptr;
    if (c >= LATIN_FIRST && c <= LATIN_LAST) {
        parts = LATIN_DECOMPOSITIONS[c - LATIN_FIRST];
    } else if (c >= LATIN_EXTENDED_ADDITIONAL_FIRST && c <= LATIN_EXTENDED_ADDITIONAL_LAST) {
        parts = LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS[c - LATIN_EXTENDED_ADDITIONAL_FIRST];
    } else {
        const CharacterDecomposition* end = OTHER_DECOMPOSITIONS + OTHER_DECOMPOSITION_COUNT;
        const CharacterDecomposition* row = std::lower_bound(
            OTHER_DECOMPOSITIONS, end, c,
            [](const CharacterDecomposition& entry, char32_t wanted) { return entry.codePoint < wanted; });
        if (row != end && row->codePoint == c) parts = row->parts;
    }
    // An empty row in a Latin table starts with 0 and becomes nullptr, the same answer as a
    // character missing from the sorted table.
    return parts != nullptr && parts[0] != 0 ? parts : nullptr;
}

namespace {
// Hangul syllables, as Unicode's chapter 3.12 composes them.
constexpr char32_t HANGUL_SYLLABLE_FIRST = 0xAC00;
constexpr char32_t HANGUL_LEADING_FIRST = 0x1100;
constexpr char32_t HANGUL_VOWEL_FIRST = 0x1161;
constexpr char32_t HANGUL_TRAILING_FIRST = 0x11A7;  // one before the first trailing consonant
constexpr char32_t HANGUL_LEADING_COUNT = 19;
constexpr char32_t HANGUL_VOWEL_COUNT = 21;
constexpr char32_t HANGUL_TRAILING_COUNT = 28;
constexpr char32_t HANGUL_SYLLABLES_PER_LEADING = HANGUL_VOWEL_COUNT * HANGUL_TRAILING_COUNT;
constexpr char32_t HANGUL_SYLLABLE_COUNT = HANGUL_LEADING_COUNT * HANGUL_SYLLABLES_PER_LEADING;

// Takes one step at a time: U+1102 and U+1162 give 0xAC00 + 2 * 588 + 1 * 28 = U+B0B4, and a
// second call can add a trailing consonant to that. Returns 0 when the pair is neither step.
[[nodiscard]] char32_t hangulComposite(char32_t first, char32_t second) {
    if (first >= HANGUL_LEADING_FIRST && first < HANGUL_LEADING_FIRST + HANGUL_LEADING_COUNT &&
        second >= HANGUL_VOWEL_FIRST && second < HANGUL_VOWEL_FIRST + HANGUL_VOWEL_COUNT) {
        return HANGUL_SYLLABLE_FIRST + (first - HANGUL_LEADING_FIRST) * HANGUL_SYLLABLES_PER_LEADING +
               (second - HANGUL_VOWEL_FIRST) * HANGUL_TRAILING_COUNT;
    }
    // Syllables lie in blocks of 28, the first of each having no trailing consonant, so a
    // remainder of 0 means there is still room for one.
    const bool syllableWithoutTrailing = first >= HANGUL_SYLLABLE_FIRST &&
                                         first < HANGUL_SYLLABLE_FIRST + HANGUL_SYLLABLE_COUNT &&
                                         (first - HANGUL_SYLLABLE_FIRST) % HANGUL_TRAILING_COUNT == 0;
    // The comparison is strict because offset 0 stands for no trailing consonant; accepting it
    // would return first unchanged and lose second.
    if (syllableWithoutTrailing && second > HANGUL_TRAILING_FIRST &&
        second < HANGUL_TRAILING_FIRST + HANGUL_TRAILING_COUNT) {
        return first + (second - HANGUL_TRAILING_FIRST);
    }
    return 0;
}
}  // namespace

int combiningClass(char32_t c) {
    if (c < FIRST_COMPOSITE_SECOND) return 0;
    const CombiningClass* end = COMBINING_CLASSES + COMBINING_CLASS_COUNT;
    const CombiningClass* row = std::lower_bound(
        COMBINING_CLASSES, end, c, [](const CombiningClass& entry, char32_t wanted) { return entry.codePoint < wanted; });
    return row != end && row->codePoint == c ? row->combiningClass : 0;
}

char32_t canonicalComposite(char32_t first, char32_t second) {
    if (second < FIRST_COMPOSITE_SECOND) return 0;  // two letters of ASCII, most often
    const char32_t hangul = hangulComposite(first, second);
    if (hangul != 0) return hangul;
    const CanonicalComposite* end = CANONICAL_COMPOSITES + CANONICAL_COMPOSITE_COUNT;
    // The pairs are sorted by first, then second, so the comparison must use both; the search
    // stops at the first pair not below the wanted one, which may be a different pair.
    const CanonicalComposite* row =
        std::lower_bound(CANONICAL_COMPOSITES, end, first, [second](const CanonicalComposite& entry, char32_t wanted) {
            return entry.first < wanted || (entry.first == wanted && entry.second < second);
        });
    return row != end && row->first == first && row->second == second ? row->composite : 0;
}

}  // namespace korvex
