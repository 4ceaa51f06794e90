#include "places/decompositions.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvex {
namespace {

std::vector<char32_t> partsOf(char32_t c) {
    std::vector<char32_t> parts;
    const char32_t* found = canonicalDecomposition(c);
    for (int i = 0; found != nullptr && i < DECOMPOSITION_CAPACITY && found[i] != 0; ++i) parts.push_back(found[i]);
    return parts;
}

// Expected parts from UnicodeData.txt, read by hand.
TEST(CanonicalDecomposition, AnyCharacterThatHasOne) {
    struct Row {
        char32_t c;
        std::vector<char32_t> parts;  // empty: none
    };
    const Row rows[] = {
        {0x00E3, {0x0061, 0x0303}},                  // ã, in the first Latin range
        {0x1E08, {0x0043, 0x0327, 0x0301}},          // Ḉ, every step taken
        {0x03AC, {0x03B1, 0x0301}},                  // Greek ά
        {0x1F82, {0x03B1, 0x0313, 0x0300, 0x0345}},  // ᾂ, four parts
        {0x0340, {0x0300}},                          // the first character past the ranges with one
        {0x2FA1D, {0x2A600}},                        // the last
        {0x0419, {0x0418, 0x0306}},                  // Cyrillic Й
        {0x0041, {}},                                // A
        {0x00F8, {}},                                // ø has none
        {0x02BB, {}},                                // ʻ
        {0xAC00, {}},                                // Hangul syllables decompose by rule, not by table
        {0x10FFFF, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.c));
        EXPECT_EQ(partsOf(row.c), row.parts);
    }
}

TEST(CanonicalDecomposition, TheOtherCharactersAreInOrderForTheSearch) {
    for (int i = 1; i < OTHER_DECOMPOSITION_COUNT; ++i) {
        ASSERT_LT(OTHER_DECOMPOSITIONS[i - 1].codePoint, OTHER_DECOMPOSITIONS[i].codePoint) << i;
    }
}

// Expected composites and classes from UnicodeData.txt and
// CompositionExclusions.txt, read by hand.
TEST(CanonicalComposite, ThePrimaryCompositesAndNoneOfTheExcluded) {
    struct Row {
        char32_t first;
        char32_t second;
        char32_t composite;  // 0: none
    };
    const Row rows[] = {
        {0x0075, 0x0308, 0x00FC},  // u and the diaeresis: ü
        {0x0041, 0x030A, 0x00C5},  // Å, never the singleton U+212B ANGSTROM SIGN
        {0x00FC, 0x0304, 0x01D6},  // ü and the macron: ǖ, a composite of a composite
        {0x0915, 0x093C, 0},       // क and the nukta: U+0958 is excluded by name
        {0x0308, 0x0301, 0},       // U+0344 starts with a mark: excluded
        {0x0B47, 0x0B3E, 0x0B4B},  // two starters of Oriya
        {0x1100, 0x1161, 0xAC00},  // Hangul: a leading consonant and a vowel
        {0xAC00, 0x11A8, 0xAC01},  // and a trailing consonant after them
        {0xAC01, 0x11A8, 0},       // a syllable that has one takes no other
        {0x0071, 0x0308, 0},       // q has no diaeresis
        {0x0061, 0x0062, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.composite));
        EXPECT_EQ(canonicalComposite(row.first, row.second), row.composite);
    }
    EXPECT_EQ(combiningClass(0x0308), 230);
    EXPECT_EQ(combiningClass(0x0327), 202);  // the cedilla, below
    EXPECT_EQ(combiningClass(0x093C), 7);
    EXPECT_EQ(combiningClass(0x0075), 0);
    EXPECT_EQ(combiningClass(0x1161), 0);
}

TEST(CanonicalComposite, TheTablesAreInOrderAndStartAtTheFirstMark) {
    for (int i = 1; i < CANONICAL_COMPOSITE_COUNT; ++i) {
        const CanonicalComposite& a = CANONICAL_COMPOSITES[i - 1];
        const CanonicalComposite& b = CANONICAL_COMPOSITES[i];
        ASSERT_TRUE(a.first < b.first || (a.first == b.first && a.second < b.second)) << i;
    }
    for (const CanonicalComposite& row : CANONICAL_COMPOSITES) ASSERT_GE(row.second, FIRST_COMPOSITE_SECOND);
    for (int i = 1; i < COMBINING_CLASS_COUNT; ++i) {
        ASSERT_LT(COMBINING_CLASSES[i - 1].codePoint, COMBINING_CLASSES[i].codePoint) << i;
    }
    EXPECT_EQ(COMBINING_CLASSES[0].codePoint, FIRST_COMPOSITE_SECOND);
}

}  // namespace

}  // namespace korvex
