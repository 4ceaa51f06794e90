/*
 * Tests the UTF-8 decoder at the limits of its ranges, its refusal to recover after a bad byte,
 * and the encoder by decoding what it wrote. The decode helper feeds a string through one
 * Utf8Decoder and gathers the characters with the final verdict, so the tests can compare both at
 * once.
 */
#include "encoding/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

/// Decodes text byte by byte: the characters it yields, and whether it is
/// well-formed to its end.
struct Decoded {
    std::u32string characters;
    bool wellFormed = false;
};

Decoded decode(const std::string& text) {
    Decoded decoded;
    Utf8Decoder decoder;
    for (const char c : text) {
        char32_t character = 0;
        if (decodeUtf8Byte(decoder, static_cast<unsigned char>(c), character)) decoded.characters += character;
    }
    // Asked only after the last byte: for E2 82 no byte is wrong, and only the continuation byte
    // still expected makes the text ill-formed.
    decoded.wellFormed = endsWellFormed(decoder);
    return decoded;
}

TEST(Utf8, TheEdgesOfEveryWellFormedRange) {
    // The Unicode standard's table 3-7: each lead byte with the first and
    // last continuation byte it allows, and the one just outside.
    struct Row {
        // Read up to the terminating NUL by both functions under test, so U+0000 cannot be a row
        // here.
        const char* bytes;
        bool wellFormed;
        char32_t character;  // when well-formed
        const char* why;
    };
    const Row rows[] = {
        {"\x7F", true, 0x7F, "the last ASCII byte"},
        {"\xC2\x80", true, 0x80, "the first two-byte character"},
        {"\xDF\xBF", true, 0x7FF, "the last two-byte character"},
        {"\xC0\x80", false, 0, "C0 leads only overlong forms"},
        {"\xC1\xBF", false, 0, "C1 likewise"},
        {"\xE0\xA0\x80", true, 0x800, "the first three-byte character"},
        {"\xE0\x9F\xBF", false, 0, "E0 9F is an overlong form of U+07FF"},
        {"\xE0\x80\x80", false, 0, "E0 80 is overlong too"},
        {"\xED\x9F\xBF", true, 0xD7FF, "just below the surrogates"},
        {"\xED\xA0\x80", false, 0, "a surrogate"},
        {"\xEF\xBF\xBF", true, 0xFFFF, "the last three-byte character"},
        {"\xF0\x90\x80\x80", true, 0x10000, "the first four-byte character"},
        {"\xF0\x8F\xBF\xBF", false, 0, "F0 8F is overlong"},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, "the last character"},
        {"\xF4\x90\x80\x80", false, 0, "past U+10FFFF"},
        {"\xF5\x80\x80\x80", false, 0, "F5 leads nothing"},
        {"\x80", false, 0, "a continuation byte alone"},
        {"\xE2\x82", false, 0, "a character cut short at the end"},
        {"\xC3\x41", false, 0, "a lead byte followed by ASCII"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Decoded decoded = decode(row.bytes);
        EXPECT_EQ(decoded.wellFormed, row.wellFormed);
        // The same verdict through the NUL-terminated entry point, which stops at the first bad
        // byte while decode feeds the rest too.
        EXPECT_EQ(isWellFormedUtf8(row.bytes), row.wellFormed);
        // Ill-formed rows hold 0 as a filler, so their characters are not compared.
        if (row.wellFormed) {
            EXPECT_EQ(decoded.characters, std::u32string(1, row.character));
        }
    }
}

// The broken literal is written in two pieces because b is a hex digit and would otherwise become
// part of the \xFF escape. The b must not appear in the result, although it is valid ASCII by
// itself.
TEST(Utf8, BrokenOnceBrokenForGoodAndEncodingRoundTrips) {
    // After the first bad byte nothing more is decoded, not even ASCII.
    const Decoded broken = decode("a\xFF" "b");
    EXPECT_FALSE(broken.wellFormed);
    EXPECT_EQ(broken.characters, U"a");

    // These take 1, 2, 2, 3 and 4 bytes, so each branch of encodeUtf8 is run.
    for (const char32_t c : {char32_t{0x41}, char32_t{0xFC}, char32_t{0x2BB}, char32_t{0x20AC}, char32_t{0x1F600}}) {
        SCOPED_TRACE(static_cast<unsigned long>(c));
        char bytes[UTF8_CHARACTER_MAX];
        const int length = encodeUtf8(c, bytes);
        // The length goes along because encodeUtf8 writes no terminating NUL; a wrong length would
        // leave a character cut short or add stray bytes, and the checks below would fail.
        const Decoded back = decode(std::string(bytes, static_cast<std::size_t>(length)));
        EXPECT_TRUE(back.wellFormed);
        EXPECT_EQ(back.characters, std::u32string(1, c));
    }
}

}  // namespace

}  // namespace korvex
