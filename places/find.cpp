#include "places/places.h"

#include "places/key_internal.h"
#include "places/place_index.h"
#include "places/place_table.h"

namespace {

/// Compares a key with a NUL-terminated key of the index, byte by byte as
/// unsigned values (as the index was sorted): <0, 0 or >0.
int compareKey(const PlaceKeyText& key, const char* indexed) {
    for (int i = 0; i < key.length; ++i) {
        const auto a = static_cast<unsigned char>(key.bytes[i]);
        const auto b = static_cast<unsigned char>(indexed[i]);
        if (b == 0 || a != b) return b == 0 ? 1 : a - b;
    }
    return indexed[key.length] == '\0' ? 0 : -1;
}

bool sameKey(const PlaceKeyText& key, std::uint32_t offset) {
    return compareKey(key, PLACE_KEY_TEXT + offset) == 0;
}

/// Whether the qualifier names the place's state, country or country code.
bool qualifies(const PlaceKeyText& qualifier, std::uint32_t place) {
    const PlaceKeys& keys = PLACE_KEYS[place];
    return sameKey(qualifier, keys.state) || sameKey(qualifier, keys.country) ||
           sameKey(qualifier, keys.countryCode);
}

Place placeAt(std::uint32_t index) {
    const PlaceRow& row = PLACE_ROWS[index];
    Place place;
    place.name = PLACE_TEXT + row.name;
    place.state = PLACE_TEXT + row.state;
    place.country = PLACE_TEXT + row.country;
    place.countryCode = PLACE_TEXT + row.countryCode;
    place.zoneName = PLACE_TEXT + row.zoneName;
    place.latitude = row.latitude;
    place.longitude = row.longitude;
    place.population = row.population;
    return place;
}

}  // namespace

bool findPlace(const PlaceQuery& fed, Place& place) {
    PlaceQuery query = fed;
    releaseHeldBytes(query, true);
    const bool utf8 = readAsUtf8(query);
    const PlaceKeyText& name = utf8 ? query.utf8Name : query.cp437Name;
    const PlaceKeyText& qualifier = utf8 ? query.utf8Qualifier : query.cp437Qualifier;
    if (name.tooLong) return false;

    // The first place whose name's key is not below the name's, by halving.
    int first = 0;
    int count = PLACE_COUNT;
    while (count > 0) {
        const int half = count / 2;
        if (compareKey(name, PLACE_KEY_TEXT + PLACE_KEYS[PLACES_BY_NAME_KEY[first + half]].name) > 0) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    int end = first;
    while (end < PLACE_COUNT && sameKey(name, PLACE_KEYS[PLACES_BY_NAME_KEY[end]].name)) ++end;
    if (end == first) return false;

    bool qualified = false;
    if (qualifier.length > 0 && !qualifier.tooLong) {
        for (int i = first; i < end && !qualified; ++i) qualified = qualifies(qualifier, PLACES_BY_NAME_KEY[i]);
    }
    // Candidates with the same key are in the table's order: a later one
    // wins only with more people.
    std::uint32_t best = 0;
    bool found = false;
    for (int i = first; i < end; ++i) {
        const std::uint32_t candidate = PLACES_BY_NAME_KEY[i];
        if (qualified && !qualifies(qualifier, candidate)) continue;
        if (!found || PLACE_ROWS[candidate].population > PLACE_ROWS[best].population) best = candidate;
        found = true;
    }
    place = placeAt(best);
    return true;
}
