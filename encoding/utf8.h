#ifndef KORVEX_ENCODING_UTF8_H
#define KORVEX_ENCODING_UTF8_H

namespace korvex {

// UTF-8, read a byte at a time and written a character at a time. Every text
// rule of the program that decodes UTF-8 (the place line, the calendar's
// place, the keys of place names, the coordinate replies) reads it here, so
// that all of them agree on what is well-formed.

/// Bytes of the longest character in UTF-8.
constexpr int UTF8_CHARACTER_MAX = 4;

/// A UTF-8 text part way through. Well-formed means the byte sequences of
/// the Unicode standard's table 3-7: no overlong forms, no surrogates,
/// nothing above U+10FFFF.
struct Utf8Decoder {
    bool wellFormed = true;       // false from the first byte that breaks UTF-8, for good
    char32_t codePoint = 0;       // character being decoded
    int continuationBytes = 0;    // 0..3 still expected for codePoint
    unsigned char lowest = 0x80;  // range allowed for the next continuation byte
    unsigned char highest = 0xBF;
};

/// Takes the next byte. Returns true with character set when the byte ends
/// a character; false while a character is under way, and for every byte
/// from the first that breaks UTF-8 on (wellFormed is then false).
bool decodeUtf8Byte(Utf8Decoder& decoder, unsigned char byte, char32_t& character);

/// Tells whether the bytes taken so far are well-formed UTF-8 and end on a
/// character's last byte. Returns true when they are and do.
[[nodiscard]] bool endsWellFormed(const Utf8Decoder& decoder);

/// Tells whether text (NUL-terminated) is well-formed UTF-8 throughout.
/// Returns true when it is.
[[nodiscard]] bool isWellFormedUtf8(const char* text);

/// Writes codePoint (at most U+10FFFF, not a surrogate) in UTF-8 into bytes
/// (room for UTF8_CHARACTER_MAX). Returns how many bytes it took, 1..4.
[[nodiscard]] int encodeUtf8(char32_t codePoint, char* bytes);

}  // namespace korvex

#endif
