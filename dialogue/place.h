#ifndef KORVEX_DIALOGUE_PLACE_H
#define KORVEX_DIALOGUE_PLACE_H

#include <string>

#include "core/run_settings.h"
#include "dialogue/console.h"
#include "encoding/utf8.h"
#include "places/places.h"

namespace korvex {

// The place name, the only text a user puts into the listing, turned into
// code page 437. A line that is well-formed UTF-8 throughout and not plain
// ASCII is decoded (a leading byte order mark dropped), each character
// becoming its code page 437 byte, typographic quotes, dashes and the
// ellipsis their plain forms, and "?" any other character that code page 437
// lacks. Letters typed decomposed (u and a combining diaeresis) are composed
// first, as canonical composition (NFC) composes them, so that they take
// their code page 437 form whole. Any other line (ASCII, or bytes already in
// code page 437 or in no encoding at all) keeps its bytes. Control bytes (0x00..0x1F, 0x7F) then
// become blanks, and the first LOCATION_CAPACITY characters are kept.
//
// The calendar file is UTF-8 and gets the same place in UTF-8: the
// characters as typed when the line is well-formed UTF-8 (a leading byte
// order mark dropped, controls blanked, the first LOCATION_CAPACITY code
// points kept), and otherwise the listing's bytes read as code page 437.

/// A starter and the marks after it, held until the next starter so that
/// they are composed in canonical order; longer runs of marks than this go
/// on uncomposed (Unicode's stream-safe text has at most 30).
constexpr int HELD_CHARACTER_CAPACITY = 32;

/// The code page 437 form of a UTF-8 line so far.
struct Cp437Name {
    char bytes[LOCATION_CAPACITY] = {};  // first characters, composed, in code page 437
    int length = 0;                      // 0..LOCATION_CAPACITY
    int lostCharacters = 0;              // characters of bytes shown as "?": code page 437 lacks them
    char32_t held[HELD_CHARACTER_CAPACITY] = {};  // the last starter and its marks, not yet composed
    int heldCount = 0;                   // 0..HELD_CHARACTER_CAPACITY
    bool heldStarter = false;            // held[0] is a starter (else marks alone, at the line's start)
};

/// A place line part way through: whether it is UTF-8 is known only at its
/// end, so both readings of its start are kept, in bounded space.
struct PlaceLine {
    char asBytes[LOCATION_CAPACITY] = {};   // first bytes as read, controls blanked
    int asBytesLength = 0;                  // 0..LOCATION_CAPACITY
    Cp437Name decoded;                      // the line decoded to code page 437
    char utf8[LOCATION_UTF8_CAPACITY] = {};  // first characters as typed, in UTF-8, controls blanked
    int utf8Length = 0;                      // bytes, 0..LOCATION_UTF8_CAPACITY
    int utf8Characters = 0;                  // code points in utf8, 0..LOCATION_CAPACITY
    Utf8Decoder decoder;                    // the line read as UTF-8 so far
    bool nonAscii = false;                  // a byte of 0x80 or above was seen
    bool atStart = true;                    // no character decoded yet: a BOM here is dropped
    PlaceQuery query;                       // every byte of the line, for finding the place by name
};

/// Takes the next byte of the line (its line end excluded), for the name and
/// for the query.
void feedPlaceLine(PlaceLine& line, unsigned char byte);

/// Writes the name the listing gets, NUL-terminated, into name (room for
/// LOCATION_CAPACITY characters and the NUL); returns its length.
int finishPlaceLine(const PlaceLine& line, char* name);

/// How many of the characters of the name that finishPlaceLine writes stand
/// for characters code page 437 lacks (the "?" of the rule above, not a "?"
/// typed as such); 0 for a line kept as bytes.
[[nodiscard]] int lostCharacterCount(const PlaceLine& line);

/// Reads the place line, LF or CR LF ended, into name as finishPlaceLine
/// writes it, discarding the rest of a long line; a last line without its
/// line end counts, its CR dropped. line is left as the whole line made it.
/// Returns Line with the name's length (a long line is cut, never TooLong),
/// or, with an empty name, EndOfInput when the input has ended before the
/// line, or ReadError after reporting READ_ERROR.
[[nodiscard]] Reply readPlaceLine(const Console& console, char* name, PlaceLine& line);

/// Writes the name the calendar gets, in UTF-8 and NUL-terminated, into
/// name (room for LOCATION_UTF8_CAPACITY bytes and the NUL); returns its
/// length in bytes.
int finishPlaceLineUtf8(const PlaceLine& line, char* name);

/// A UTF-8 text (well-formed, NUL-ended) in the screen's charset: as it is on
/// a UTF-8 screen, otherwise in code page 437 by the rule of the listing's
/// name (plain quotes and dashes, "?" for what code page 437 lacks), however
/// long the text.
[[nodiscard]] std::string screenTextFromUtf8(const char* text, ScreenCharset screen);

}  // namespace korvex

#endif
