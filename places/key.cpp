#include "places/places.h"

#include "encoding/cp437.h"
#include "encoding/utf8.h"

#include "places/decompositions.h"
#include "places/key_internal.h"

namespace korvex {
namespace {

constexpr unsigned char BYTE_ORDER_MARK[3] = {0xEF, 0xBB, 0xBF};  // U+FEFF in UTF-8
constexpr int BYTE_ORDER_MARK_BYTES = 3;

constexpr char32_t FIRST_COMBINING_MARK = 0x0300;
constexpr char32_t LAST_COMBINING_MARK = 0x036F;

/// Appends bytes to the key, or marks it too long once they do not fit.
void keep(PlaceKeyText& key, const char* bytes, int count) {
    if (key.length + count > PLACE_KEY_CAPACITY) {
        key.tooLong = true;
        return;
    }
    for (int i = 0; i < count; ++i) key.bytes[key.length++] = bytes[i];
}

[[nodiscard]] bool isApostrophe(char32_t c) {
    return c == U'\'' || c == U'`' || c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC;
}

[[nodiscard]] bool isAsciiLetterOrDigit(char32_t c) {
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
    char utf8[UTF8_CHARACTER_MAX];
    const int count = encodeUtf8(c, utf8);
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

/// The key that the text's next character goes to, in one reading.
[[nodiscard]] PlaceKeyText& keyBeingRead(PlaceLineKeys& keys, bool afterComma) {
    return afterComma ? keys.qualifiers[keys.part] : keys.name;
}

/// A comma after the first ends a part of the qualifier; a part without a
/// key is read again.
void endQualifierPart(PlaceLineKeys& keys) {
    const PlaceKeyText& part = keys.qualifiers[keys.part];
    if ((part.length > 0 || part.tooLong) && keys.part < PLACE_QUALIFIER_CAPACITY) {
        ++keys.part;
    } else {
        keys.qualifiers[keys.part].blankPending = false;
    }
}

/// One byte of the text after its byte order mark, in both readings.
void decodeByte(PlaceQuery& query, unsigned char byte, bool splitAtComma) {
    if (splitAtComma && byte == ',') {
        if (query.decoder.continuationBytes != 0) query.decoder.wellFormed = false;  // a character cut short
        if (query.afterComma) {
            endQualifierPart(query.utf8);
            endQualifierPart(query.cp437);
        }
        query.afterComma = true;
        return;
    }
    keepCharacter(keyBeingRead(query.cp437, query.afterComma), codePointFromCp437(byte));
    char32_t character = 0;
    if (decodeUtf8Byte(query.decoder, byte, character)) {
        keepCharacter(keyBeingRead(query.utf8, query.afterComma), character);
    }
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
    return endsWellFormed(query.decoder);
}

void feedPlaceQuery(PlaceQuery& query, unsigned char byte) {
    if (query.textLength < PLACE_LINE_TEXT_CAPACITY) {
        query.text[query.textLength++] = static_cast<char>(byte);
    } else {
        query.textCut = true;
    }
    feedQueryByte(query, byte, true);
}

bool placeKey(const std::string& text, std::string& key) {
    PlaceQuery query;
    for (const char c : text) feedQueryByte(query, static_cast<unsigned char>(c), false);
    releaseHeldBytes(query, false);
    const PlaceKeyText& whole = readAsUtf8(query) ? query.utf8.name : query.cp437.name;
    if (whole.tooLong) return false;
    key.assign(whole.bytes, static_cast<std::size_t>(whole.length));
    return true;
}

}  // namespace korvex
