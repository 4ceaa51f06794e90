/*
 * Decodes UTF-8 one byte at a time and encodes single characters. All progress lives in the
 * caller's Utf8Decoder: a lead byte sets how many continuation bytes must follow and the range
 * allowed for the first of them, and each continuation byte then adds six bits. Once a byte breaks
 * the rules the decoder stays broken, so a new text needs a new decoder.
 */
#include "encoding/utf8.h"

namespace korvex {
namespace {

constexpr unsigned char CONTINUATION_LOWEST = 0x80;
constexpr unsigned char CONTINUATION_HIGHEST = 0xBF;

/// Starts a character at its lead byte. Returns false for a byte that
/// cannot lead one: a continuation byte, C0, C1 or F5..FF.
[[nodiscard]] bool startCharacter(Utf8Decoder& decoder, unsigned char byte) {
    // Set for every lead byte first; only E0, ED, F0 and F4 narrow one end of the range below.
    decoder.lowest = CONTINUATION_LOWEST;
    decoder.highest = CONTINUATION_HIGHEST;
    if (byte >= 0xC2 && byte <= 0xDF) {
        decoder.codePoint = byte & 0x1Fu;
        decoder.continuationBytes = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        decoder.codePoint = byte & 0x0Fu;
        decoder.continuationBytes = 2;
        if (byte == 0xE0) decoder.lowest = 0xA0;   // below: overlong
        if (byte == 0xED) decoder.highest = 0x9F;  // above: surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        decoder.codePoint = byte & 0x07u;
        decoder.continuationBytes = 3;
        if (byte == 0xF0) decoder.lowest = 0x90;   // below: overlong
        if (byte == 0xF4) decoder.highest = 0x8F;  // above: past U+10FFFF
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool decodeUtf8Byte(Utf8Decoder& decoder, unsigned char byte, char32_t& character) {
    if (!decoder.wellFormed) return false;
    if (decoder.continuationBytes == 0) {
        if (byte < 0x80) {
            character = byte;
            return true;
        }
        if (!startCharacter(decoder, byte)) decoder.wellFormed = false;
        return false;
    }
    // The offending byte is not tried again as the start of a new character: C3 41 yields nothing,
    // not even the A.
    if (byte < decoder.lowest || byte > decoder.highest) {
        decoder.wellFormed = false;
        return false;
    }
    // E2 82 AC, for instance: the lead leaves 0x2, then 0x2 << 6 | 0x02 is 0x82, and 0x82 << 6 |
    // 0x2C is 0x20AC.
    decoder.codePoint = (decoder.codePoint << 6) | (byte & 0x3Fu);
    // The narrowed range holds for the second byte only; without this reset E0 A0 80 would fail at
    // its last byte.
    decoder.lowest = CONTINUATION_LOWEST;
    decoder.highest = CONTINUATION_HIGHEST;
    if (--decoder.continuationBytes != 0) return false;
    character = decoder.codePoint;
    return true;
}

bool endsWellFormed(const Utf8Decoder& decoder) {
    return decoder.wellFormed && decoder.continuationBytes == 0;
}

bool isWellFormedUtf8(const char* text) {
    Utf8Decoder decoder;
    char32_t character = 0;
    // A character cut short by the NUL leaves wellFormed true but continuationBytes above 0, so
    // the verdict comes from endsWellFormed. An empty text is well-formed.
    for (; *text != '\0' && decoder.wellFormed; ++text) decodeUtf8Byte(decoder, static_cast<unsigned char>(*text), character);
    return endsWellFormed(decoder);
}

int encodeUtf8(char32_t codePoint, char* bytes) {
    if (codePoint < 0x80) {
        bytes[0] = static_cast<char>(codePoint);
        return 1;
    }
    // Two bytes carry 5 + 6 bits: U+00FC gives 0xC0 | 3 = C3 and 0x80 | 0x3C = BC.
    if (codePoint < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        bytes[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        bytes[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        bytes[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    bytes[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    bytes[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

}  // namespace korvex
