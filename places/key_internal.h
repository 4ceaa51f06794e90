#ifndef KORVEX_PLACES_KEY_INTERNAL_H
#define KORVEX_PLACES_KEY_INTERNAL_H

#include "places/places.h"

namespace korvex {

// What the lookup shares with the key's code, beyond places.h.

/// Takes the next byte of a text into query; splitAtComma: the first comma
/// ends the name and starts the qualifier (a place line), else it is
/// punctuation.
void feedQueryByte(PlaceQuery& query, unsigned char byte, bool splitAtComma);

/// Reads as text the leading bytes held as a possible byte order mark, at
/// the end of a text that is shorter than one.
void releaseHeldBytes(PlaceQuery& query, bool splitAtComma);

/// Tells whether the text fed so far, ended here, is well-formed UTF-8.
/// Returns true when it is.
[[nodiscard]] bool readAsUtf8(const PlaceQuery& query);

}  // namespace korvex

#endif
