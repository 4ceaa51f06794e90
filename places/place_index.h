#ifndef KORVEX_PLACES_PLACE_INDEX_H
#define KORVEX_PLACES_PLACE_INDEX_H

#include <cstdint>

namespace korvex {

// The keys of the places of place_table.h and place_names.h and their
// index, written at build time by tools/places/make_index with the
// program's own placeKey, so that a lookup is a binary search and a run
// computes no key but the typed ones.

/// A name's key and the place it names.
struct PlaceName {
    std::uint32_t key;    // offset into PLACE_KEY_TEXT
    std::uint32_t place;  // index into PLACE_ROWS
};

/// The qualifier groups that fit a place, as indexes of
/// QUALIFIER_GROUP_STARTS.
struct PlaceQualifiers {
    std::uint32_t state;    // its state's names and codes
    std::uint32_t country;  // its country's names and codes
    std::uint32_t own;      // the parts after a comma of its own names; 0: none
};

/// The keys, each NUL-terminated UTF-8 (a key holds no NUL). Equal keys
/// are one text, so that two keys are the same when their offsets are.
extern const char PLACE_KEY_TEXT[];

/// Every place's English name keys (its name's, and the part's before a
/// comma of its own), sorted by the keys' bytes, then by place.
extern const int ENGLISH_NAME_COUNT;
extern const PlaceName ENGLISH_NAMES[];
/// The keys of its names in other languages that are none of its English
/// ones, sorted the same way.
extern const int TRANSLATED_NAME_COUNT;
extern const PlaceName TRANSLATED_NAMES[];

/// Each place's groups, PLACE_COUNT of them.
extern const PlaceQualifiers PLACE_QUALIFIERS[];
/// Group g is QUALIFIER_KEYS[QUALIFIER_GROUP_STARTS[g]] up to (not
/// including) QUALIFIER_KEYS[QUALIFIER_GROUP_STARTS[g + 1]]: offsets of
/// keys with their blanks removed, sorted by their bytes.
extern const std::uint32_t QUALIFIER_GROUP_STARTS[];
extern const std::uint32_t QUALIFIER_KEYS[];

/// The close names' deletion index (places/close_names.h): bucket b is
/// CLOSE_ENTRIES[CLOSE_BUCKET_STARTS[b]] up to CLOSE_ENTRIES[CLOSE_BUCKET_STARTS[b + 1]],
/// each entry a hash's tag in its top 16 bits and, below, the index in
/// ENGLISH_NAMES of the first entry of a key.
extern const std::uint32_t CLOSE_BUCKET_STARTS[];
extern const std::uint32_t CLOSE_ENTRIES[];

}  // namespace korvex

#endif
