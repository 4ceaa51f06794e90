#include "places/places.h"

#include "places/decompositions.h"
#include "places/key_internal.h"

namespace {

constexpr unsigned char BYTE_ORDER_MARK[3] = {0xEF, 0xBB, 0xBF};  // U+FEFF in UTF-8
constexpr int BYTE_ORDER_MARK_BYTES = 3;

constexpr char32_t FIRST_COMBINING_MARK = 0x0300;
constexpr char32_t LAST_COMBINING_MARK = 0x036F;

// Code page 437's bytes 0x80..0xFF as Unicode, after the standard mapping
// table (bytes below 0x80 are ASCII).
constexpr char16_t CP437_HIGH_HALF[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

char32_t cp437CodePoint(unsigned char byte) {
    return byte < 0x80 ? byte : CP437_HIGH_HALF[byte - 0x80];
}

/// Appends bytes to the key, or marks it too long once they do not fit.
void keep(PlaceKeyText& key, const char* bytes, int count) {
    if (key.length + count > PLACE_KEY_CAPACITY) {
        key.tooLong = true;
        return;
    }
    for (int i = 0; i < count; ++i) key.bytes[key.length++] = bytes[i];
}

bool isApostrophe(char32_t c) {
    return c == U'\'' || c == U'`' || c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

/// Keeps one folded character: A..Z lower-cased, apostrophes dropped, runs
/// of other ASCII punctuation, blanks and controls one blank between kept
/// characters, anything else in UTF-8.
void keepFolded(PlaceKeyText& key, char32_t c) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (isApostrophe(c)) return;
    if (c < 0x80 && !isAsciiLetterOrDigit(c)) {
        if (key.length > 0) key.blankPending = true;  // none at the start: trimmed
        return;
    }
    if (key.blankPending) {
        key.blankPending = false;
        keep(key, " ", 1);
    }
    char utf8[4];
    int count = 0;
    if (c < 0x80) {
        utf8[count++] = static_cast<char>(c);
    } else if (c < 0x800) {
        utf8[count++] = static_cast<char>(0xC0 | (c >> 6));
        utf8[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8[count++] = static_cast<char>(0xE0 | (c >> 12));
        utf8[count++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8[count++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8[count++] = static_cast<char>(0xF0 | (c >> 18));
        utf8[count++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        utf8[count++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8[count++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    keep(key, utf8, count);
}

/// The plain letters of the Latin letters that have no decomposition, or
/// nullptr for any other character.
const char* plainLetters(char32_t c) {
    switch (c) {
        case 0x00DF: return "ss";                // ß
        case 0x00C6: case 0x00E6: return "ae";   // Æ æ
        case 0x0152: case 0x0153: return "oe";   // Œ œ
        case 0x00D8: case 0x00F8: return "o";    // Ø ø
        case 0x0141: case 0x0142: return "l";    // Ł ł
        case 0x0110: case 0x0111:                // Đ đ
        case 0x00D0: case 0x00F0: return "d";    // Ð ð
        case 0x00DE: case 0x00FE: return "th";   // Þ þ
        case 0x0131: return "i";                 // ı
        case 0x0126: case 0x0127: return "h";    // Ħ ħ
        default: return nullptr;
    }
}

/// One character of a decomposition: combining marks dropped, the plain
/// letters of the letters that have them.
void keepBase(PlaceKeyText& key, char32_t c) {
    if (c >= FIRST_COMBINING_MARK && c <= LAST_COMBINING_MARK) return;
    const char* plain = plainLetters(c);
    if (plain == nullptr) {
        keepFolded(key, c);
        return;
    }
    for (; *plain != '\0'; ++plain) keepFolded(key, static_cast<char32_t>(*plain));
}

const char32_t* decomposition(char32_t c) {
    if (c >= LATIN_FIRST && c <= LATIN_LAST) return LATIN_DECOMPOSITIONS[c - LATIN_FIRST];
    if (c >= LATIN_EXTENDED_ADDITIONAL_FIRST && c <= LATIN_EXTENDED_ADDITIONAL_LAST) {
        return LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS[c - LATIN_EXTENDED_ADDITIONAL_FIRST];
    }
    return nullptr;
}

/// Adds one decoded character of the text to its key.
void keepCharacter(PlaceKeyText& key, char32_t c) {
    if (key.tooLong) return;
    const char32_t* parts = decomposition(c);
    if (parts == nullptr || parts[0] == 0) {
        keepBase(key, c);
        return;
    }
    for (int i = 0; i < DECOMPOSITION_CAPACITY && parts[i] != 0; ++i) keepBase(key, parts[i]);
}

/// Starts a UTF-8 character at its lead byte, after the well-formed byte
/// sequences of the Unicode standard (its table 3-7): no overlong forms, no
/// surrogates, nothing above U+10FFFF. Returns false for a byte that cannot
/// lead one.
bool startUtf8(PlaceQuery& query, unsigned char byte) {
    query.lowest = 0x80;
    query.highest = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        query.codePoint = byte & 0x1F;
        query.continuationBytes = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        query.codePoint = byte & 0x0F;
        query.continuationBytes = 2;
        if (byte == 0xE0) query.lowest = 0xA0;   // below: overlong
        if (byte == 0xED) query.highest = 0x9F;  // above: surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        query.codePoint = byte & 0x07;
        query.continuationBytes = 3;
        if (byte == 0xF0) query.lowest = 0x90;   // below: overlong
        if (byte == 0xF4) query.highest = 0x8F;  // above: past U+10FFFF
    } else {
        return false;  // a continuation byte, C0, C1 or F5..FF
    }
    return true;
}

void decodeUtf8(PlaceQuery& query, PlaceKeyText& key, unsigned char byte) {
    if (query.continuationBytes == 0) {
        if (byte < 0x80) {
            keepCharacter(key, byte);
        } else if (!startUtf8(query, byte)) {
            query.wellFormed = false;
        }
        return;
    }
    if (byte < query.lowest || byte > query.highest) {
        query.wellFormed = false;
        return;
    }
    query.codePoint = (query.codePoint << 6) | (byte & 0x3Fu);
    query.lowest = 0x80;
    query.highest = 0xBF;
    if (--query.continuationBytes == 0) keepCharacter(key, query.codePoint);
}

/// One byte of the text after its byte order mark, in both readings.
void decodeByte(PlaceQuery& query, unsigned char byte, bool splitAtComma) {
    if (splitAtComma && byte == ',' && !query.afterComma) {
        query.afterComma = true;
        if (query.continuationBytes != 0) query.wellFormed = false;  // a character cut short
        return;
    }
    keepCharacter(query.afterComma ? query.cp437Qualifier : query.cp437Name, cp437CodePoint(byte));
    if (query.wellFormed) decodeUtf8(query, query.afterComma ? query.utf8Qualifier : query.utf8Name, byte);
}

}  // namespace

void feedQueryByte(PlaceQuery& query, unsigned char byte, bool splitAtComma) {
    // Up to three leading bytes are held while they may be a byte order mark,
    // dropped once they are one, and read as text once they are not.
    if (query.lineBytes < BYTE_ORDER_MARK_BYTES && query.heldBytes == query.lineBytes) {
        ++query.lineBytes;
        if (byte == BYTE_ORDER_MARK[query.heldBytes]) {
            if (++query.heldBytes == BYTE_ORDER_MARK_BYTES) query.heldBytes = 0;
            return;
        }
        releaseHeldBytes(query, splitAtComma);
    }
    decodeByte(query, byte, splitAtComma);
}

void releaseHeldBytes(PlaceQuery& query, bool splitAtComma) {
    const int held = query.heldBytes;
    query.heldBytes = 0;
    for (int i = 0; i < held; ++i) decodeByte(query, BYTE_ORDER_MARK[i], splitAtComma);
}

bool readAsUtf8(const PlaceQuery& query) {
    return query.wellFormed && query.continuationBytes == 0;
}

void feedPlaceQuery(PlaceQuery& query, unsigned char byte) {
    feedQueryByte(query, byte, true);
}

bool placeKey(const std::string& text, std::string& key) {
    PlaceQuery query;
    for (const char c : text) feedQueryByte(query, static_cast<unsigned char>(c), false);
    releaseHeldBytes(query, false);
    const PlaceKeyText& whole = readAsUtf8(query) ? query.utf8Name : query.cp437Name;
    if (whole.tooLong) return false;
    key.assign(whole.bytes, static_cast<std::size_t>(whole.length));
    return true;
}
