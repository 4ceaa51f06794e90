#ifndef KORVEX_PLACES_PLACE_TABLE_H
#define KORVEX_PLACES_PLACE_TABLE_H

#include <cstdint>

namespace korvex {

// The places of libgeonames, written into place_table.cpp by
// tools/places/make_table. Their texts are one pool of NUL-terminated UTF-8
// strings and each place holds offsets into it, so that the table is plain
// constant data: nothing to relocate or build when the program starts.

/// One place of the library, in its order.
struct PlaceRow {
    std::uint32_t name;         // offset into PLACE_TEXT: the English name
    std::uint32_t state;        // offset into PLACE_TEXT: state or region, may be empty
    std::uint32_t country;      // offset into PLACE_TEXT: country
    std::uint32_t countryCode;  // offset into PLACE_TEXT: ISO 3166 code, two capitals
    std::uint32_t zoneName;     // offset into PLACE_TEXT: zone-database name
    double latitude;            // degrees, north positive, -90..90
    double longitude;           // degrees, east positive, -180..180
    std::uint32_t population;   // people
};

/// Number of places in PLACE_ROWS.
extern const int PLACE_COUNT;
/// The texts of all places, each NUL-terminated.
extern const char PLACE_TEXT[];
/// The places, PLACE_COUNT of them.
extern const PlaceRow PLACE_ROWS[];

}  // namespace korvex

#endif
