// Writes the places' keys and their index (places/place_index.h) at build
// time, with the program's own placeKey, so that the keys of the tables can
// never differ from those of a typed line: make_index OUTPUT.cpp
//
// From place_table.cpp and place_names.cpp it makes:
// - the English name keys of every place (its name's, and the part's before
//   a comma of the name's own), and the translated ones that differ from
//   them, each list sorted by key;
// - the qualifier keys, blanks removed, in groups: one for each state (its
//   English name, its translations and the codes of ISO 3166-2 whose
//   subdivision has the key of one of them), one for each country (its
//   names in every language, ISO 3166-1's names and codes), and one for
//   each place that has a name with a comma (the parts after the comma);
// - the deletion index of the English name keys, for the names close to a
//   typed one (places/close_names.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "c_literal.h"
#include "encoding/utf8.h"
#include "places/close_names.h"
#include "places/place_names.h"
#include "places/place_table.h"
#include "places/places.h"

namespace korvex {
namespace {

/// A name key and the place it names.
struct Entry {
    std::string key;
    int place;
};

bool operator<(const Entry& a, const Entry& b) {
    // std::string compares its bytes as unsigned values, as the lookup does.
    return a.key != b.key ? a.key < b.key : a.place < b.place;
}

/// The key of a text. A key longer than PLACE_KEY_CAPACITY fails the build:
/// the capacity must hold every key of the tables, so that a typed key too
/// long for it can match none.
std::string keyOf(const std::string& text, std::size_t& longest) {
    std::string key;
    if (!placeKey(text, key)) {
        std::fprintf(stderr, "make_index: the key of \"%s\" is longer than PLACE_KEY_CAPACITY\n", text.c_str());
        std::exit(1);
    }
    longest = std::max(longest, key.size());
    return key;
}

std::string withoutBlanks(std::string key) {
    key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
    return key;
}

/// The keys a name gives: its own, and with a comma of its own the part
/// before it as one more name key, and the part after it as a qualifier.
void keysOfName(const std::string& name, std::set<std::string>& names, std::set<std::string>& qualifiers,
                std::size_t& longest) {
    const std::string whole = keyOf(name, longest);
    if (!whole.empty()) names.insert(whole);
    const std::size_t comma = name.find(',');
    if (comma == std::string::npos) return;
    const std::string before = keyOf(name.substr(0, comma), longest);
    const std::string after = withoutBlanks(keyOf(name.substr(comma + 1), longest));
    if (!before.empty()) names.insert(before);
    if (!after.empty()) qualifiers.insert(after);
}

std::string poolText(const char* pool, std::uint32_t offset) {
    return pool + offset;
}

}  // namespace

int programMain(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_index OUTPUT.cpp\n");
        return 2;
    }
    std::size_t longest = 0;
    const auto count = static_cast<std::size_t>(PLACE_COUNT);

    // Names.
    std::vector<Entry> english;
    std::vector<Entry> translated;
    std::vector<std::set<std::string>> ownQualifiers(count);
    for (std::size_t i = 0; i < count; ++i) {
        const PlaceRow& row = PLACE_ROWS[i];
        std::set<std::string> englishKeys;
        keysOfName(PLACE_TEXT + row.name, englishKeys, ownQualifiers[i], longest);
        if (englishKeys.empty()) {
            std::fprintf(stderr, "make_index: \"%s\" has no key\n", PLACE_TEXT + row.name);
            return 1;
        }
        std::set<std::string> otherKeys;
        const NameRange& names = PLACE_TRANSLATIONS[i];
        for (std::uint32_t n = 0; n < names.count; ++n) {
            keysOfName(PLACE_NAME_TEXT + PLACE_NAME_LIST[names.first + n], otherKeys, ownQualifiers[i], longest);
        }
        for (const std::string& key : englishKeys) english.push_back({key, static_cast<int>(i)});
        for (const std::string& key : otherKeys) {
            if (englishKeys.count(key) == 0) translated.push_back({key, static_cast<int>(i)});
        }
    }
    std::sort(english.begin(), english.end());
    std::sort(translated.begin(), translated.end());
    if (english.size() > 0xFFFF) {
        std::fprintf(stderr, "make_index: %zu English names: the close-name index holds 16 bits\n", english.size());
        return 1;
    }

    // Qualifier groups; group 0 is empty, for the places with no comma in their names.
    std::vector<std::set<std::string>> groups(1);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> stateGroup;  // (code, state) -> group
    std::map<std::uint32_t, std::size_t> countryGroup;                          // code -> group
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> subdivisions;  // country -> (key, code)
    for (int s = 0; s < SUBDIVISION_COUNT; ++s) {
        const std::string code = poolText(PLACE_NAME_TEXT, SUBDIVISIONS[s].code);
        const std::size_t hyphen = code.find('-');
        if (hyphen == std::string::npos) continue;
        subdivisions[code.substr(0, hyphen)].emplace_back(keyOf(poolText(PLACE_NAME_TEXT, SUBDIVISIONS[s].name), longest),
                                                          keyOf(code.substr(hyphen + 1), longest));
    }
    for (int s = 0; s < STATE_NAMES_COUNT; ++s) {
        const StateNames& state = STATE_NAMES[s];
        std::set<std::string> names;  // the state's name keys, blanks kept
        const std::string englishKey = keyOf(poolText(PLACE_TEXT, state.state), longest);
        if (!englishKey.empty()) names.insert(englishKey);
        for (std::uint32_t n = 0; n < state.names.count; ++n) {
            const std::string key = keyOf(poolText(PLACE_NAME_TEXT, PLACE_NAME_LIST[state.names.first + n]), longest);
            if (!key.empty()) names.insert(key);
        }
        std::set<std::string> keys;
        for (const std::string& name : names) keys.insert(withoutBlanks(name));
        for (const auto& subdivision : subdivisions[poolText(PLACE_TEXT, state.countryCode)]) {
            if (names.count(subdivision.first) != 0 && !subdivision.second.empty()) {
                keys.insert(withoutBlanks(subdivision.second));
            }
        }
        stateGroup[{state.countryCode, state.state}] = groups.size();
        groups.push_back(keys);
    }
    for (int c = 0; c < COUNTRY_NAMES_COUNT; ++c) {
        const CountryNames& country = COUNTRY_NAMES[c];
        std::set<std::string> keys;
        keys.insert(withoutBlanks(keyOf(poolText(PLACE_TEXT, country.countryCode), longest)));
        for (std::uint32_t n = 0; n < country.names.count; ++n) {
            keys.insert(withoutBlanks(keyOf(poolText(PLACE_NAME_TEXT, PLACE_NAME_LIST[country.names.first + n]), longest)));
        }
        countryGroup[country.countryCode] = groups.size();
        groups.push_back(keys);
    }
    std::vector<std::size_t> placeGroups;  // three a place: state, country, own
    for (std::size_t i = 0; i < count; ++i) {
        const PlaceRow& row = PLACE_ROWS[i];
        const auto state = stateGroup.find({row.countryCode, row.state});
        const auto country = countryGroup.find(row.countryCode);
        if (state == stateGroup.end() || country == countryGroup.end()) {
            std::fprintf(stderr, "make_index: place %zu has no state or country in place_names.cpp\n", i);
            return 1;
        }
        // The English country's key: every place of a country shares it.
        groups[country->second].insert(withoutBlanks(keyOf(PLACE_TEXT + row.country, longest)));
        placeGroups.push_back(state->second);
        placeGroups.push_back(country->second);
        if (ownQualifiers[i].empty()) {
            placeGroups.push_back(0);
        } else {
            placeGroups.push_back(groups.size());
            groups.push_back(ownQualifiers[i]);
        }
    }

    // The deletion index of the English keys: each distinct key by its first entry.
    std::vector<std::vector<std::uint32_t>> buckets(CLOSE_BUCKET_COUNT);
    for (std::size_t e = 0; e < english.size(); ++e) {
        if (e > 0 && english[e].key == english[e - 1].key) continue;
        char32_t characters[PLACE_KEY_CAPACITY];
        const int length = keyCharacters(english[e].key.data(), static_cast<int>(english[e].key.size()), characters,
                                         PLACE_KEY_CAPACITY);
        std::uint32_t hashes[CLOSE_VARIANT_CAPACITY];
        const int variants = deletionHashes(characters, length, CLOSE_INDEX_DELETIONS, hashes);
        for (int v = 0; v < variants; ++v) {
            buckets[closeBucket(hashes[v])].push_back(closeTag(hashes[v]) << 16 | static_cast<std::uint32_t>(e));
        }
    }

    // The keys' pool: name keys first, by their order, then qualifiers.
    Pool pool;
    for (const Entry& entry : english) pool.offsetOf(entry.key);
    for (const Entry& entry : translated) pool.offsetOf(entry.key);
    std::vector<std::size_t> groupStarts;
    std::vector<std::size_t> qualifierKeys;
    for (const std::set<std::string>& group : groups) {
        groupStarts.push_back(qualifierKeys.size());
        for (const std::string& key : group) {
            if (!key.empty()) qualifierKeys.push_back(pool.offsetOf(key));
        }
    }
    groupStarts.push_back(qualifierKeys.size());

    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// The keys of the places and their index. Written at build time by\n"
                 "// tools/places/make_index: do not edit. Longest key: %zu bytes.\n"
                 "#include \"places/place_index.h\"\n\n"
                 "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
                 "namespace korvex {\n\n"
                 "const char PLACE_KEY_TEXT[] =\n",
                 longest);
    for (const std::string& text : pool.texts) std::fprintf(out, "    %s\n", literal(text).c_str());
    std::fprintf(out, "    ;\n\nconst int ENGLISH_NAME_COUNT = %zu;\nconst PlaceName ENGLISH_NAMES[] = {\n",
                 english.size());
    for (const Entry& entry : english) std::fprintf(out, "    {%zu, %d},\n", pool.offsets.at(entry.key), entry.place);
    std::fprintf(out, "};\n\nconst int TRANSLATED_NAME_COUNT = %zu;\nconst PlaceName TRANSLATED_NAMES[] = {\n",
                 translated.size());
    for (const Entry& entry : translated) std::fprintf(out, "    {%zu, %d},\n", pool.offsets.at(entry.key), entry.place);
    std::fprintf(out, "};\n\nconst PlaceQualifiers PLACE_QUALIFIERS[] = {\n");
    for (std::size_t i = 0; i < placeGroups.size(); i += 3) {
        std::fprintf(out, "    {%zu, %zu, %zu},\n", placeGroups[i], placeGroups[i + 1], placeGroups[i + 2]);
    }
    std::fprintf(out, "};\n\nconst std::uint32_t QUALIFIER_GROUP_STARTS[] = {\n");
    printNumbers(out, groupStarts);
    std::fprintf(out, "};\n\nconst std::uint32_t QUALIFIER_KEYS[] = {\n");
    printNumbers(out, qualifierKeys);
    std::vector<std::size_t> bucketStarts;
    std::vector<std::size_t> bucketEntries;
    for (const std::vector<std::uint32_t>& bucket : buckets) {
        bucketStarts.push_back(bucketEntries.size());
        bucketEntries.insert(bucketEntries.end(), bucket.begin(), bucket.end());
    }
    bucketStarts.push_back(bucketEntries.size());
    std::fprintf(out, "};\n\nconst std::uint32_t CLOSE_BUCKET_STARTS[] = {\n");
    printNumbers(out, bucketStarts);
    std::fprintf(out, "};\n\nconst std::uint32_t CLOSE_ENTRIES[] = {\n");
    printNumbers(out, bucketEntries);
    std::fprintf(out, "};\n\n}  // namespace korvex\n");
    return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace korvex

int main(int argc, char** argv) {
    return korvex::programMain(argc, argv);
}
