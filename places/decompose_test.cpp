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

}  // namespace

}  // namespace korvex
