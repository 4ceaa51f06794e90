#ifndef KORVEX_PLACES_DECOMPOSITIONS_H
#define KORVEX_PLACES_DECOMPOSITIONS_H

namespace korvex {

// The full canonical decompositions of the Latin letters with marks, and of
// every other character that has one, and the data of canonical composition,
// written into decompositions.cpp from UnicodeData.txt and
// CompositionExclusions.txt by tools/places/make_decompositions.py. A row lists the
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

/// Looks up the full canonical decomposition of c. Returns its characters,
/// ending at the first 0 or after DECOMPOSITION_CAPACITY characters, or
/// nullptr when c has none.
[[nodiscard]] const char32_t* canonicalDecomposition(char32_t c);

/// A character's canonical combining class, when it is not 0.
struct CombiningClass {
    char32_t codePoint;
    unsigned char combiningClass;  // 1..254
};
/// Rows of COMBINING_CLASSES: every character whose class is not 0.
constexpr int COMBINING_CLASS_COUNT = 922;
/// In order of code point.
extern const CombiningClass COMBINING_CLASSES[COMBINING_CLASS_COUNT];

/// A primary composite and the two characters it is made of.
struct CanonicalComposite {
    char32_t first;      // a starter
    char32_t second;     // what follows it
    char32_t composite;  // the one character they compose to
};
/// Rows of CANONICAL_COMPOSITES: every canonical decomposition into two
/// characters that canonical composition (NFC) makes again, that is all
/// but the full composition exclusions (CompositionExclusions.txt, the
/// singletons such as U+212B ANGSTROM SIGN, and those that start with a
/// mark). Hangul syllables compose by their arithmetic (canonicalComposite).
constexpr int CANONICAL_COMPOSITE_COUNT = 941;
/// In order of first, then second.
extern const CanonicalComposite CANONICAL_COMPOSITES[CANONICAL_COMPOSITE_COUNT];

/// Below it, no character has a combining class or is the second of a
/// composite (the tables' first rows are U+0300).
constexpr char32_t FIRST_COMPOSITE_SECOND = 0x0300;

/// Looks up the canonical combining class of c. Returns it, 0 for a
/// starter.
[[nodiscard]] int combiningClass(char32_t c);

/// Composes first and second as canonical composition does, Hangul
/// syllables included. Returns their primary composite, or 0 when they
/// compose to none.
[[nodiscard]] char32_t canonicalComposite(char32_t first, char32_t second);

}  // namespace korvex

#endif
