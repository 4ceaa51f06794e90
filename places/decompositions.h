#ifndef KORVEX_PLACES_DECOMPOSITIONS_H
#define KORVEX_PLACES_DECOMPOSITIONS_H

// The full canonical decompositions of the Latin letters with marks, written
// into decompositions.cpp from UnicodeData.txt by
// tools/places/make_decompositions.py. A row lists the characters, base
// letter first, and ends at the first 0; an empty row is a character with no
// decomposition.

constexpr char32_t LATIN_FIRST = 0x00C0;                // Latin-1 letters ..
constexpr char32_t LATIN_LAST = 0x024F;                 // .. to Latin Extended-B
constexpr char32_t LATIN_EXTENDED_ADDITIONAL_FIRST = 0x1E00;
constexpr char32_t LATIN_EXTENDED_ADDITIONAL_LAST = 0x1EFF;
/// Longest decomposition in either range, in characters.
constexpr int DECOMPOSITION_CAPACITY = 4;

extern const char32_t LATIN_DECOMPOSITIONS[LATIN_LAST - LATIN_FIRST + 1][DECOMPOSITION_CAPACITY];
extern const char32_t LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS
    [LATIN_EXTENDED_ADDITIONAL_LAST - LATIN_EXTENDED_ADDITIONAL_FIRST + 1][DECOMPOSITION_CAPACITY];

#endif
