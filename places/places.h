#ifndef KORVEX_PLACES_PLACES_H
#define KORVEX_PLACES_PLACES_H

#include <cstdint>
#include <string>

#include "encoding/utf8.h"

namespace korvex {

// Places by name, from GeoNames' list of places with 15,000 people or more
// and their names in the languages of its catalogues (as Debian's
// libgeonames has them; data CC BY 4.0), with the codes of ISO 3166 (as
// Debian's iso-codes has them, LGPL-2.1+), embedded in the program.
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
// A place line is split at its first comma into a name and a qualifier, and
// the qualifier at its further commas into parts. The places whose English
// name key (their name's, or the part's before a comma of the name's own)
// is the name's key are the candidates; when there are none, or when the
// line has a qualifier and none of them fits it, the places whose name in
// another language (libgeonames' catalogues) has that key are. A place fits
// a qualifier when each of its parts with a key names, keys compared with
// their blanks removed, the place's state or country in any language, one
// of their ISO 3166 codes (US-ME's "ME", "USA", "US", and "UK" for GB), or
// the part after a comma of the place's own name. A qualifier is binding:
// when no candidate fits it, no place is found. The candidate with the most
// people is found, the first in the table on a tie.
//
// A line not found whole is read again, as people write names, and the
// first reading that finds a place wins: without a comma, split before its
// last word as a name and a qualifier ("Portland ME" as "Portland, ME"),
// then, with three words or more, before its last two; then with every ae,
// oe and ue (any case) read as ä, ö and ü, the line whole ("Koeln,
// Germany"), then, without a comma, split as before ("Muenchen Germany").
// Words are separated by blanks (spaces and tabs).
//
// When no place is found, the names close to the line as typed are: the
// places the name matched when the qualifier fitted none of them; else, at
// most PLACE_CLOSE_CAPACITY in all, each place once, first the places whose
// English name key is within an optimal string alignment distance of 1 of
// the name's key (of 2 when that has more than 4 characters), by distance,
// then the most people, then the table's order; then the places one of
// whose English name keys begins with the name's key and a blank
// ("Hofheim" offers "Hofheim am Taunus"), by the most people, then the
// table's order. Of each of the two groups, those that fit the qualifier
// alone are kept when some do.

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

/// Parts of a qualifier kept; a qualifier with more parts that have a key fits no place.
constexpr int PLACE_QUALIFIER_CAPACITY = 6;

/// The keys of one reading of a place line.
struct PlaceLineKeys {
    PlaceKeyText name;  // key of the text before the first comma
    // Keys of the qualifier's parts, one after each comma; a part without a
    // key is written over by the next. The last holds any part beyond the
    // capacity.
    PlaceKeyText qualifiers[PLACE_QUALIFIER_CAPACITY + 1];
    int part = 0;       // the part being read: 0..PLACE_QUALIFIER_CAPACITY
};

/// Bytes of a place line kept for reading it again (the retries below); a
/// longer line is read as typed alone.
constexpr int PLACE_LINE_TEXT_CAPACITY = 4 * PLACE_KEY_CAPACITY;

/// A place line part way through, fed one byte at a time in bounded space
/// however long the line: whether it is UTF-8 is known only at its end, so
/// the keys of both readings are kept.
struct PlaceQuery {
    PlaceLineKeys utf8;             // the line read as UTF-8
    PlaceLineKeys cp437;            // the line read as code page 437
    bool afterComma = false;        // the first comma has been seen
    Utf8Decoder decoder;            // the line read as UTF-8 so far
    int lineBytes = 0;              // bytes fed, counted up to 3 (for the byte order mark)
    int heldBytes = 0;              // 0..2: leading bytes that may start a byte order mark
    char text[PLACE_LINE_TEXT_CAPACITY] = {};  // the line's first bytes, as fed
    int textLength = 0;             // 0..PLACE_LINE_TEXT_CAPACITY
    bool textCut = false;           // the line is longer than text
};

/// Takes the next byte of the place line into query: every byte of it, its
/// line end (and a CR before it) excluded.
void feedPlaceQuery(PlaceQuery& query, unsigned char byte);

/// Names close to a name that was not found, at most this many.
constexpr int PLACE_CLOSE_CAPACITY = 5;

/// What a place line finds.
struct PlaceLookup {
    bool named = false;    // the name has a key: when nothing is found, that is worth saying
    bool found = false;    // place holds the place found
    Place place;
    int closeCount = 0;    // 0..PLACE_CLOSE_CAPACITY, when nothing is found
    Place close[PLACE_CLOSE_CAPACITY];  // the names close to it, the closest first
};

/// Looks up the place that the line fed so far names. Returns it when it is
/// found, else the names close to it; the query is left as it was, so
/// feeding may go on.
[[nodiscard]] PlaceLookup lookUpPlace(const PlaceQuery& query);

/// Makes the key of a whole text (no split at a comma) into key. Returns
/// true, or false when the key is longer than PLACE_KEY_CAPACITY.
[[nodiscard]] bool placeKey(const std::string& text, std::string& key);

}  // namespace korvex

#endif
