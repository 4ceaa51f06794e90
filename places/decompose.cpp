/*
 * Finds a character's canonical decomposition by direct index in two Latin tables, or by binary
 * search in a sorted table.
 */
#include "places/decompositions.h"

#include <algorithm>

namespace korvex {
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
        // The search gives the first row not below c: U+0041 lands on U+0340's row and U+10FFFF on
        // end, so neither matches.
        if (row != end && row->codePoint == c) parts = row->parts;
    }
    // Latin rows can be empty: U+00F8 reads row 0x38, whose first part is 0.
    return parts != nullptr && parts[0] != 0 ? parts : nullptr;
}

}  // namespace korvex
