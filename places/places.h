#ifndef KORVEX_PLACES_PLACES_H
#define KORVEX_PLACES_PLACES_H

#include <cstdint>
#include <string>

#include "encoding/utf8.h"

// Places by name, from GeoNames' list of places with 15,000 people or more
// (as Debian's libgeonames has it; data CC BY 4.0), embedded in the program.
//
// Names are compared by a key, made the same way for a typed line and for
// the table's names: the text is decoded as UTF-8, or as code page 437 when
// it is not well-formed UTF-8, a byte order mark at its start dropped. Each
// Latin letter of U+00C0..U+024F and U+1E00..U+1EFF is taken to its
// canonical decomposition, the combining marks U+0300..U+036F are dropped,
// and then ß becomes ss, æ ae, œ oe, ø o, ł l, đ and ð d, þ th, ı i and ħ h
// (capitals too), and A..Z become a..z. The apostrophes ' ` ‘ ’ ʻ ʼ are
// dropped; every run of the other ASCII characters that are not letters or
// digits is one blank, and blanks at both ends go. Any other character
// stays as it is. "Zürich" and "ZURICH" have the key "zurich", "St. John's"
// has "st johns".
//
// A place line is split at its first comma into a name and a qualifier. The
// places whose name has the name's key are the candidates; when the
// qualifier's key is not empty and some candidates' state, country or
// country code has that key, only they stay. The candidate with the most
// people is found, the first in the table on a tie.

/// Longest key kept, in bytes of UTF-8: longer than every key of the table
/// (the build fails otherwise), so that a longer key cannot match.
constexpr int PLACE_KEY_CAPACITY = 128;

/// A place of the table. The texts are UTF-8, NUL-terminated, and live as
/// long as the program.
struct Place {
    const char* name = "";         // English name, as the library has it
    const char* state = "";        // state or region; may be empty or the name itself
    const char* country = "";      // English name of the country
    const char* countryCode = "";  // ISO 3166 code, two capital letters
    const char* zoneName = "";     // zone-database name, such as "Asia/Jerusalem"
    double latitude = 0.0;         // degrees, north positive, -90..90
    double longitude = 0.0;        // degrees, east positive (unlike RunSettings), -180..180
    std::uint32_t population = 0;  // people
};

/// A key part way through its text.
struct PlaceKeyText {
    char bytes[PLACE_KEY_CAPACITY] = {};  // the key so far, UTF-8, not NUL-terminated
    int length = 0;                       // 0..PLACE_KEY_CAPACITY
    bool blankPending = false;            // separators seen after the last kept character
    bool tooLong = false;                 // the key has outgrown PLACE_KEY_CAPACITY: it matches nothing
};

/// A place line part way through, fed one byte at a time in bounded space
/// however long the line: whether it is UTF-8 is known only at its end, so
/// the keys of both readings are kept.
struct PlaceQuery {
    PlaceKeyText utf8Name;          // key of the text before the first comma, read as UTF-8
    PlaceKeyText utf8Qualifier;     // key of the text after it, read as UTF-8
    PlaceKeyText cp437Name;         // the same two, read as code page 437
    PlaceKeyText cp437Qualifier;
    bool afterComma = false;        // the first comma has been seen
    Utf8Decoder utf8;               // the line read as UTF-8 so far
    int lineBytes = 0;              // bytes fed, counted up to 3 (for the byte order mark)
    int heldBytes = 0;              // 0..2: leading bytes that may start a byte order mark
};

/// Takes the next byte of the place line: every byte of it, its line end
/// (and a CR before it) excluded.
void feedPlaceQuery(PlaceQuery& query, unsigned char byte);

/// Finds the place that the line fed so far names. Returns false, place
/// untouched, when no place has the name's key.
bool findPlace(const PlaceQuery& query, Place& place);

/// Writes the key of a whole text (no split at a comma) into key; returns
/// false when the key is longer than PLACE_KEY_CAPACITY.
bool placeKey(const std::string& text, std::string& key);

#endif
