/*
 * Checks the code page 437 mapping from Unicode to bytes, and the text conversion that goes the
 * other way for the console. The first test looks up single characters, both mapped and missing
 * ones; the second passes whole strings through screenText in both character sets.
 */
#include "encoding/cp437.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

// Every character of the table is checked against iconv end to end
// (tests/text.sh); these rows are the letters and edges the program relies on.
constexpr int NOT_IN_TABLE = -1;  // expected: code page 437 lacks the character

TEST(Cp437FromCodePoint, StandardTableAndCharactersItLacks) {
    struct Row {
        char32_t codePoint;
        // An int rather than a byte, so that NOT_IN_TABLE (-1) stays apart from all of 0x00..0xFF,
        // both ends of which are expected values here.
        int expected;
        const char* why;
    };
    const Row rows[] = {
        {U'A', 0x41, "ASCII stays"},
        {0x00, 0x00, "NUL is ASCII too; blanking is the place line's job"},
        {0x7F, 0x7F, "DEL likewise"},
        {U'\u00FC', 0x81, "u with diaeresis"},
        {U'\u00E1', 0xA0, "a acute, as in the banner"},
        {U'\u00ED', 0xA1, "i acute"},
        {U'\u00BA', 0xA7, "masculine ordinal, the listing's degree sign"},
        {U'\u00C7', 0x80, "first of the upper half"},
        {U'\u00A0', 0xFF, "no-break space, last of the upper half"},
        {U'\u00DF', 0xE1, "sharp s"},
        {U'\u00B5', 0xE6, "micro sign"},
        {U'\u20A7', 0x9E, "peseta sign"},
        {U'\u2500', 0xC4, "box drawing"},
        {U'\u03BC', NOT_IN_TABLE, "Greek mu is not the micro sign"},
        {U'\u00C0', NOT_IN_TABLE, "A grave"},
        {U'\u00E3', NOT_IN_TABLE, "a tilde"},
        {0x80, NOT_IN_TABLE, "a C1 control"},
        {U'\u263A', NOT_IN_TABLE, "the smiley of the glyph at 0x01 is not in the mapping"},
        {U'\u6771', NOT_IN_TABLE, "a CJK character"},
        {0x1F600, NOT_IN_TABLE, "beyond the basic plane"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        unsigned char byte = 0;
        const bool found = cp437FromCodePoint(row.codePoint, byte);
        // Found is compared before the byte: byte starts at 0, so for the NUL row a failed lookup
        // would otherwise look like the right answer.
        EXPECT_EQ(found, row.expected != NOT_IN_TABLE);
        if (found) {
            EXPECT_EQ(byte, row.expected);
        }
    }
}

TEST(ScreenText, Cp437BytesStayOrBecomeUtf8) {
    // The apostrophe and the blank also end the hex escapes, which would take in any hex digit
    // that followed.
    const char* banner = "for Bah\xA0'\xA1 Fast\n";
    EXPECT_EQ(screenText(banner, ScreenCharset::Cp437), banner);
    // 0xA0 stands for U+00E1, which UTF-8 writes as C3 A1; 0xA1 stands for U+00ED, written C3 AD.
    // ASCII bytes pass through as they are.
    EXPECT_EQ(screenText(banner, ScreenCharset::Utf8), "for Bah\xC3\xA1'\xC3\xAD Fast\n");
    EXPECT_EQ(screenText("\xC4\xFF", ScreenCharset::Utf8), "\xE2\x94\x80\xC2\xA0");  // U+2500, U+00A0
    EXPECT_EQ(screenText("", ScreenCharset::Utf8), "");
}

}  // namespace

}  // namespace korvex
