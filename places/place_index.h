#ifndef KORVEX_PLACES_PLACE_INDEX_H
#define KORVEX_PLACES_PLACE_INDEX_H

#include <cstdint>

// The keys of the places of place_table.h and the places sorted by the key
// of their names, written at build time by tools/places/make_index with the
// program's own placeKey, so that a lookup is a binary search and a run
// computes no key but the typed ones.

/// The keys of one place, as offsets into PLACE_KEY_TEXT.
struct PlaceKeys {
    std::uint32_t name;         // key of the name
    std::uint32_t state;        // key of the state
    std::uint32_t country;      // key of the country
    std::uint32_t countryCode;  // key of the country code: its lower case
};

/// The keys, each NUL-terminated UTF-8 (a key holds no NUL).
extern const char PLACE_KEY_TEXT[];
/// The keys of each place, PLACE_COUNT of them, in the table's order.
extern const PlaceKeys PLACE_KEYS[];
/// Every place's index, PLACE_COUNT of them, sorted by the bytes of its
/// name's key; places with the same key in the table's order.
extern const std::uint32_t PLACES_BY_NAME_KEY[];

#endif
