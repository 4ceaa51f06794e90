#ifndef KORVEX_PLACES_DECOMPOSITIONS_H
#define KORVEX_PLACES_DECOMPOSITIONS_H

namespace korvex {

// The full canonical decompositions of the Latin letters with marks, and of
// every other character that has one, written into decompositions.cpp from
// UnicodeData.txt by tools/places/make_decompositions.py. A row lists the
// characters, base letter first, and ends at the first 0; an empty row is a
// character with no decomposition.

constexpr char32_t LATIN_FIRST = 0x00C0;                // Latin-1 letters ..
constexpr char32_t LATIN_LAST = 0x024F;                 // .. to Latin Extended-B
constexpr char32_t LATIN_EXTENDED_ADDITIONAL_FIRST = 0x1E00;
constexpr char32_t LATIN_EXTENDED_ADDITIONAL_LAST = 0x1EFF;
/// Longest decomposition of any character, in characters.
constexpr int DECOMPOSITION_CAPACITY = 4;

extern const char32_t LATIN_DECOMPOSITIONS[LATIN_LAST - LATIN_FIRST + 1][DECOMPOSITION_CAPACITY];
extern const char32_t LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS
    [LATIN_EXTENDED_ADDITIONAL_LAST - LATIN_EXTENDED_ADDITIONAL_FIRST + 1][DECOMPOSITION_CAPACITY];

/// The decomposition of a character outside both ranges.
struct CharacterDecomposition {
    char32_t codePoint;                       // the character
    char32_t parts[DECOMPOSITION_CAPACITY];   // its full canonical decomposition, 0 after the last
};
/// Rows of OTHER_DECOMPOSITIONS: every character outside both ranges with a
/// canonical decomposition (UnicodeData.txt of Debian's unicode-data).
constexpr int OTHER_DECOMPOSITION_COUNT = 1564;
/// In order of code point.
extern const CharacterDecomposition OTHER_DECOMPOSITIONS[OTHER_DECOMPOSITION_COUNT];

/// The full canonical decomposition of c, ending at the first 0 or after
/// DECOMPOSITION_CAPACITY characters; nullptr when c has none.
[[nodiscard]] const char32_t* canonicalDecomposition(char32_t c);

}  // namespace korvex

#endif
