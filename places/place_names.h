#ifndef KORVEX_PLACES_PLACE_NAMES_H
#define KORVEX_PLACES_PLACE_NAMES_H

#include <cstdint>

namespace korvex {

// The places' names in other languages and the codes and names of countries
// and their subdivisions, written into place_names.cpp by
// tools/places/make_table from libgeonames' catalogues and iso-codes. Only
// tools/places/make_index reads them: the program holds their keys, in the
// index, and not the texts.

/// Some texts of PLACE_NAME_LIST.
struct NameRange {
    std::uint32_t first;  // index into PLACE_NAME_LIST
    std::uint32_t count;  // texts
};

/// The translations of one state (a country's state as place_table.cpp names it).
struct StateNames {
    std::uint32_t countryCode;  // offset into PLACE_TEXT: ISO 3166 code
    std::uint32_t state;        // offset into PLACE_TEXT: the English state, may be empty
    NameRange names;            // its other names, the English one not among them
};

/// The names of one country, other than place_table.cpp's English one:
/// its translations, and ISO 3166-1's alpha-3 code, name, common and
/// official names (and UK for GB).
struct CountryNames {
    std::uint32_t countryCode;  // offset into PLACE_TEXT: ISO 3166 code
    NameRange names;
};

/// One subdivision of ISO 3166-2, at any level.
struct Subdivision {
    std::uint32_t code;  // offset into PLACE_NAME_TEXT: "US-ME"
    std::uint32_t name;  // offset into PLACE_NAME_TEXT: "Maine"
};

/// The texts, each NUL-terminated UTF-8.
extern const char PLACE_NAME_TEXT[];
/// Offsets into PLACE_NAME_TEXT; each range sorted by the texts' bytes.
extern const std::uint32_t PLACE_NAME_LIST[];
/// Each place's names other than its English one, PLACE_COUNT of them.
extern const NameRange PLACE_TRANSLATIONS[];
extern const int STATE_NAMES_COUNT;
extern const StateNames STATE_NAMES[];
extern const int COUNTRY_NAMES_COUNT;
extern const CountryNames COUNTRY_NAMES[];
extern const int SUBDIVISION_COUNT;
extern const Subdivision SUBDIVISIONS[];

}  // namespace korvex

#endif
