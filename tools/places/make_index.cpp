// Writes the places' keys and their index (places/place_index.h) at build
// time, with the program's own placeKey, so that the keys of the table can
// never differ from those of a typed line: make_index OUTPUT.cpp
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "c_literal.h"
#include "places/place_table.h"
#include "places/places.h"

namespace {

struct Pool {
    std::map<std::string, std::size_t> offsets;
    std::vector<std::string> texts;
    std::size_t size = 0;

    std::size_t offsetOf(const std::string& key) {
        const auto found = offsets.find(key);
        if (found != offsets.end()) return found->second;
        offsets.emplace(key, size);
        texts.push_back(key);
        const std::size_t offset = size;
        size += key.size() + 1;
        return offset;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_index OUTPUT.cpp\n");
        return 2;
    }
    Pool pool;
    std::vector<std::string> nameKeys(static_cast<std::size_t>(PLACE_COUNT));
    std::vector<std::size_t> offsets;  // four a place
    std::size_t longest = 0;
    for (int i = 0; i < PLACE_COUNT; ++i) {
        const PlaceRow& row = PLACE_ROWS[i];
        const std::uint32_t texts[4] = {row.name, row.state, row.country, row.countryCode};
        for (int field = 0; field < 4; ++field) {
            const std::uint32_t text = texts[field];
            std::string key;
            if (!placeKey(PLACE_TEXT + text, key)) {
                std::fprintf(stderr, "make_index: the key of \"%s\" is longer than PLACE_KEY_CAPACITY\n",
                             PLACE_TEXT + text);
                return 1;
            }
            longest = std::max(longest, key.size());
            offsets.push_back(pool.offsetOf(key));
            if (field == 0) nameKeys[static_cast<std::size_t>(i)] = key;
        }
    }
    std::vector<int> byName(static_cast<std::size_t>(PLACE_COUNT));
    for (int i = 0; i < PLACE_COUNT; ++i) byName[static_cast<std::size_t>(i)] = i;
    // std::string compares its bytes as unsigned values, as the lookup does.
    std::stable_sort(byName.begin(), byName.end(), [&nameKeys](int a, int b) {
        return nameKeys[static_cast<std::size_t>(a)] < nameKeys[static_cast<std::size_t>(b)];
    });

    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// The keys of the places and the places by their names' keys. Written\n"
                 "// at build time by tools/places/make_index: do not edit. Longest key: %zu bytes.\n"
                 "#include \"places/place_index.h\"\n\n"
                 "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
                 "const char PLACE_KEY_TEXT[] =\n",
                 longest);
    for (const std::string& text : pool.texts) std::fprintf(out, "    %s\n", literal(text).c_str());
    std::fprintf(out, "    ;\n\nconst PlaceKeys PLACE_KEYS[] = {\n");
    for (std::size_t i = 0; i < offsets.size(); i += 4) {
        std::fprintf(out, "    {%zu, %zu, %zu, %zu},\n", offsets[i], offsets[i + 1], offsets[i + 2], offsets[i + 3]);
    }
    std::fprintf(out, "};\n\nconst std::uint32_t PLACES_BY_NAME_KEY[] = {\n");
    for (const int place : byName) std::fprintf(out, "    %d,\n", place);
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
