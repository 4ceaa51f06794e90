#include "places/places.h"

#include <cstring>
#include <string>

#include "core/ascii.h"

#include "places/close_names.h"
#include "places/key_internal.h"
#include "places/place_index.h"
#include "places/place_table.h"

namespace korvex {
namespace {

/// Compares a key with a NUL-terminated key of the index, byte by byte as
/// unsigned values (as the index was sorted): <0, 0 or >0.
[[nodiscard]] int compareKey(const char* key, int length, const char* indexed) {
    for (int i = 0; i < length; ++i) {
        const auto a = static_cast<unsigned char>(key[i]);
        const auto b = static_cast<unsigned char>(indexed[i]);
        if (b == 0 || a != b) return b == 0 ? 1 : a - b;
    }
    return indexed[length] == '\0' ? 0 : -1;
}

/// The entries of a sorted list of names whose key is the name's: [first, end).
struct NameRun {
    int first = 0;
    int end = 0;
};

[[nodiscard]] NameRun namesWithKey(const PlaceName* names, int count, const PlaceKeyText& name) {
    // The first entry whose key is not below the name's, by halving.
    int first = 0;
    int left = count;
    while (left > 0) {
        const int half = left / 2;
        if (compareKey(name.bytes, name.length, PLACE_KEY_TEXT + names[first + half].key) > 0) {
            first += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    NameRun run{first, first};
    // Equal keys are one text of the pool.
    if (first < count && compareKey(name.bytes, name.length, PLACE_KEY_TEXT + names[first].key) == 0) {
        while (run.end < count && names[run.end].key == names[first].key) ++run.end;
    }
    return run;
}

/// One part of the qualifier, its blanks removed.
struct QualifierPart {
    char bytes[PLACE_KEY_CAPACITY];
    int length = 0;
};

/// The qualifier's parts that have a key.
struct Qualifier {
    QualifierPart parts[PLACE_QUALIFIER_CAPACITY];
    int count = 0;
    bool fitsNothing = false;  // a part too long, or too many parts: no place has them
};

[[nodiscard]] Qualifier qualifierOf(const PlaceLineKeys& keys) {
    Qualifier qualifier;
    for (int p = 0; p <= keys.part; ++p) {
        const PlaceKeyText& key = keys.qualifiers[p];
        if (key.length == 0 && !key.tooLong) continue;
        if (key.tooLong || p == PLACE_QUALIFIER_CAPACITY) {
            qualifier.fitsNothing = true;
            continue;
        }
        QualifierPart& part = qualifier.parts[qualifier.count++];
        for (int i = 0; i < key.length; ++i) {
            if (key.bytes[i] != ' ') part.bytes[part.length++] = key.bytes[i];
        }
    }
    return qualifier;
}

[[nodiscard]] bool given(const Qualifier& qualifier) {
    return qualifier.count > 0 || qualifier.fitsNothing;
}

/// Whether one group of qualifier keys holds the part, by halving.
[[nodiscard]] bool groupHolds(std::uint32_t group, const QualifierPart& part) {
    int first = static_cast<int>(QUALIFIER_GROUP_STARTS[group]);
    int left = static_cast<int>(QUALIFIER_GROUP_STARTS[group + 1]) - first;
    while (left > 0) {
        const int half = left / 2;
        const int order = compareKey(part.bytes, part.length, PLACE_KEY_TEXT + QUALIFIER_KEYS[first + half]);
        if (order == 0) return true;
        if (order > 0) {
            first += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    return false;
}

/// Whether every part of the qualifier names the place's state, country or
/// the part after a comma of its own name.
[[nodiscard]] bool fits(const Qualifier& qualifier, std::uint32_t place) {
    if (qualifier.fitsNothing) return false;
    const PlaceQualifiers& groups = PLACE_QUALIFIERS[place];
    for (int p = 0; p < qualifier.count; ++p) {
        const QualifierPart& part = qualifier.parts[p];
        if (!groupHolds(groups.state, part) && !groupHolds(groups.country, part) && !groupHolds(groups.own, part)) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] Place placeAt(std::uint32_t index) {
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

/// The candidate of a run that fits the qualifier (any, when none is given)
/// with the most people; entries of one key are in the table's order, so a
/// later one wins only with more people.
[[nodiscard]] bool bestOf(const PlaceName* names, NameRun run, const Qualifier& qualifier, std::uint32_t& best) {
    bool found = false;
    for (int i = run.first; i < run.end; ++i) {
        const std::uint32_t candidate = names[i].place;
        if (!fits(qualifier, candidate)) continue;
        if (!found || PLACE_ROWS[candidate].population > PLACE_ROWS[best].population) best = candidate;
        found = true;
    }
    return found;
}

/// The closest places so far, in their order, each place once.
struct CloseList {
    std::uint32_t places[PLACE_CLOSE_CAPACITY] = {};
    int distances[PLACE_CLOSE_CAPACITY] = {};
    int count = 0;
};

/// Whether a place at a distance comes before another: nearer, then more
/// people, then earlier in the table.
[[nodiscard]] bool before(int distance, std::uint32_t place, int otherDistance, std::uint32_t other) {
    if (distance != otherDistance) return distance < otherDistance;
    const std::uint32_t people = PLACE_ROWS[place].population;
    const std::uint32_t otherPeople = PLACE_ROWS[other].population;
    if (people != otherPeople) return people > otherPeople;
    return place < other;
}

void offer(CloseList& list, std::uint32_t place, int distance) {
    for (int i = 0; i < list.count; ++i) {
        if (list.places[i] != place) continue;
        if (distance >= list.distances[i]) return;  // already there, as close or closer
        for (int j = i; j + 1 < list.count; ++j) {  // nearer now: taken out, put in again below
            list.places[j] = list.places[j + 1];
            list.distances[j] = list.distances[j + 1];
        }
        --list.count;
        break;
    }
    int at = list.count;
    while (at > 0 && before(distance, place, list.distances[at - 1], list.places[at - 1])) --at;
    if (at >= PLACE_CLOSE_CAPACITY) return;
    const int last = list.count < PLACE_CLOSE_CAPACITY ? list.count : PLACE_CLOSE_CAPACITY - 1;
    for (int j = last; j > at; --j) {
        list.places[j] = list.places[j - 1];
        list.distances[j] = list.distances[j - 1];
    }
    list.places[at] = place;
    list.distances[at] = distance;
    if (list.count < PLACE_CLOSE_CAPACITY) ++list.count;
}

/// The close names, and those of them that fit the qualifier.
struct CloseNames {
    CloseList all;
    CloseList fitting;
};

void offerPlace(CloseNames& close, const Qualifier& qualifier, std::uint32_t place, int distance) {
    offer(close.all, place, distance);
    if (given(qualifier) && fits(qualifier, place)) offer(close.fitting, place, distance);
}

/// Keys checked already, so that a key that several deletions lead to is
/// measured once; past the capacity a key may be measured again.
struct CheckedKeys {
    static constexpr int CAPACITY = 256;
    std::uint32_t keys[CAPACITY] = {};
    int count = 0;

    bool checkOnce(std::uint32_t key) {
        for (int i = 0; i < count; ++i) {
            if (keys[i] == key) return false;
        }
        if (count < CAPACITY) keys[count++] = key;
        return true;
    }
};

/// Offers the places whose English name key is within the distance that
/// the name's length allows, through the deletion index.
void offerNearNames(CloseNames& close, const PlaceKeyText& name, const Qualifier& qualifier) {
    char32_t typed[PLACE_KEY_CAPACITY];
    const int length = keyCharacters(name.bytes, name.length, typed, PLACE_KEY_CAPACITY);
    const int limit = length <= 4 ? 1 : CLOSE_INDEX_DELETIONS;
    std::uint32_t hashes[CLOSE_VARIANT_CAPACITY];
    const int variants = deletionHashes(typed, length, limit, hashes);
    CheckedKeys checked;
    for (int v = 0; v < variants; ++v) {
        const std::uint32_t bucket = closeBucket(hashes[v]);
        const std::uint32_t tag = closeTag(hashes[v]);
        for (std::uint32_t e = CLOSE_BUCKET_STARTS[bucket]; e < CLOSE_BUCKET_STARTS[bucket + 1]; ++e) {
            if (CLOSE_ENTRIES[e] >> 16 != tag) continue;
            const auto first = static_cast<int>(CLOSE_ENTRIES[e] & 0xFFFFu);
            const std::uint32_t key = ENGLISH_NAMES[first].key;
            if (!checked.checkOnce(key)) continue;
            const char* text = PLACE_KEY_TEXT + key;
            char32_t characters[PLACE_KEY_CAPACITY];
            const int count = keyCharacters(text, static_cast<int>(std::strlen(text)), characters, PLACE_KEY_CAPACITY);
            const int distance = closeDistance(typed, length, characters, count, limit);
            if (distance > limit) continue;
            for (int i = first; i < ENGLISH_NAME_COUNT && ENGLISH_NAMES[i].key == key; ++i) {
                offerPlace(close, qualifier, ENGLISH_NAMES[i].place, distance);
            }
        }
    }
}

/// Offers the places one of whose English name keys begins with the name's
/// key and a blank: in the sorted keys, one run from the first that is not
/// below them. All at distance 0, so by the most people, then the table.
void offerLongerNames(CloseNames& close, const PlaceKeyText& name, const Qualifier& qualifier) {
    if (name.length >= PLACE_KEY_CAPACITY) return;  // no key is longer than the capacity
    char prefix[PLACE_KEY_CAPACITY];
    std::memcpy(prefix, name.bytes, static_cast<std::size_t>(name.length));
    prefix[name.length] = ' ';
    const int length = name.length + 1;
    int first = 0;
    int left = ENGLISH_NAME_COUNT;
    while (left > 0) {
        const int half = left / 2;
        if (compareKey(prefix, length, PLACE_KEY_TEXT + ENGLISH_NAMES[first + half].key) > 0) {
            first += half + 1;
            left -= half + 1;
        } else {
            left = half;
        }
    }
    for (int i = first; i < ENGLISH_NAME_COUNT; ++i) {
        if (std::strncmp(PLACE_KEY_TEXT + ENGLISH_NAMES[i].key, prefix, static_cast<std::size_t>(length)) != 0) break;
        offerPlace(close, qualifier, ENGLISH_NAMES[i].place, 0);
    }
}

/// The names close to a name found nowhere: those near it, then those that
/// begin with it, each group the places that fit the qualifier when some do.
void keepClose(PlaceLookup& lookup, const CloseNames& near, const CloseNames& longer) {
    const CloseList& first = near.fitting.count > 0 ? near.fitting : near.all;
    const CloseList& then = longer.fitting.count > 0 ? longer.fitting : longer.all;
    lookup.closeCount = 0;
    for (int i = 0; i < first.count; ++i) lookup.close[lookup.closeCount++] = placeAt(first.places[i]);
    for (int i = 0; i < then.count && lookup.closeCount < PLACE_CLOSE_CAPACITY; ++i) {
        bool shown = false;
        for (int j = 0; j < first.count && !shown; ++j) shown = first.places[j] == then.places[i];
        if (!shown) lookup.close[lookup.closeCount++] = placeAt(then.places[i]);
    }
}

void keepClose(PlaceLookup& lookup, const CloseList& list) {
    lookup.closeCount = list.count;
    for (int i = 0; i < list.count; ++i) lookup.close[i] = placeAt(list.places[i]);
}

/// The keys of a line fed whole: of its UTF-8 reading when it is well-formed.
[[nodiscard]] const PlaceLineKeys& endedKeys(PlaceQuery& query) {
    releaseHeldBytes(query, true);
    return readAsUtf8(query) ? query.utf8 : query.cp437;
}

/// The place that a line's keys name, the English names first, then the others.
[[nodiscard]] bool findByKeys(const PlaceLineKeys& keys, std::uint32_t& best) {
    const Qualifier qualifier = qualifierOf(keys);
    const NameRun english = namesWithKey(ENGLISH_NAMES, ENGLISH_NAME_COUNT, keys.name);
    const NameRun translated = namesWithKey(TRANSLATED_NAMES, TRANSLATED_NAME_COUNT, keys.name);
    return bestOf(ENGLISH_NAMES, english, qualifier, best) || bestOf(TRANSLATED_NAMES, translated, qualifier, best);
}

/// Whether a reading of the line, as a text of its own, names a place.
[[nodiscard]] bool findsText(const std::string& text, std::uint32_t& best) {
    PlaceQuery query;
    for (const char c : text) feedQueryByte(query, static_cast<unsigned char>(c), true);
    const PlaceLineKeys& keys = endedKeys(query);
    if (keys.name.length == 0 || keys.name.tooLong) return false;
    return findByKeys(keys, best);
}

[[nodiscard]] bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Whether the line without a comma names a place once split before its
/// last word, or else, with three words or more, before its last two.
[[nodiscard]] bool findsSplit(const std::string& text, std::uint32_t& best) {
    std::size_t starts[2] = {};  // the last word's start, then the one before
    int words = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isBlank(text[i]) || (i > 0 && !isBlank(text[i - 1]))) continue;
        starts[1] = starts[0];
        starts[0] = i;
        ++words;
    }
    if (words >= 2 && findsText(text.substr(0, starts[0]) + "," + text.substr(starts[0]), best)) return true;
    return words >= 3 && findsText(text.substr(0, starts[1]) + "," + text.substr(starts[1]), best);
}

/// The line with every ae, oe and ue (any case) read as ä, ö and ü. A key
/// takes those to a, o and u, so the vowel alone stands for each: the same
/// key, in a line of UTF-8 or of code page 437 alike.
[[nodiscard]] std::string withUmlauts(const std::string& text) {
    std::string spelled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        spelled += text[i];
        const char vowel = asciiUpper(text[i]);
        if ((vowel == 'A' || vowel == 'O' || vowel == 'U') && i + 1 < text.size() && asciiUpper(text[i + 1]) == 'E') {
            ++i;
        }
    }
    return spelled;
}

/// Whether the line, not found whole, names a place read again as people
/// write names (see places.h); a line longer than the text kept is not.
[[nodiscard]] bool findsAgain(const PlaceQuery& query, std::uint32_t& best) {
    if (query.textCut) return false;
    const std::string text(query.text, static_cast<std::size_t>(query.textLength));
    const bool comma = text.find(',') != std::string::npos;
    if (!comma && findsSplit(text, best)) return true;
    const std::string spelled = withUmlauts(text);
    if (spelled == text) return false;
    if (findsText(spelled, best)) return true;
    return !comma && findsSplit(spelled, best);
}

}  // namespace

PlaceLookup lookUpPlace(const PlaceQuery& fed) {
    PlaceQuery query = fed;
    const PlaceLineKeys& keys = endedKeys(query);
    const PlaceKeyText& name = keys.name;
    PlaceLookup lookup;
    lookup.named = name.length > 0 || name.tooLong;
    if (name.length == 0 || name.tooLong) return lookup;  // a key too long is close to no name either
    const Qualifier qualifier = qualifierOf(keys);

    // The English names first, then the others.
    const NameRun english = namesWithKey(ENGLISH_NAMES, ENGLISH_NAME_COUNT, name);
    const NameRun translated = namesWithKey(TRANSLATED_NAMES, TRANSLATED_NAME_COUNT, name);
    std::uint32_t best = 0;
    if (bestOf(ENGLISH_NAMES, english, qualifier, best) || bestOf(TRANSLATED_NAMES, translated, qualifier, best) ||
        findsAgain(fed, best)) {
        lookup.found = true;
        lookup.place = placeAt(best);
        return lookup;
    }

    // The names close to the line as typed.
    CloseNames close;
    if (english.end > english.first || translated.end > translated.first) {
        // The name was found, but the qualifier fits none of its places.
        for (int i = english.first; i < english.end; ++i) offer(close.all, ENGLISH_NAMES[i].place, 0);
        for (int i = translated.first; i < translated.end; ++i) offer(close.all, TRANSLATED_NAMES[i].place, 0);
        keepClose(lookup, close.all);
        return lookup;
    }
    offerNearNames(close, name, qualifier);
    CloseNames longer;
    offerLongerNames(longer, name, qualifier);
    keepClose(lookup, close, longer);
    return lookup;
}

}  // namespace korvex
