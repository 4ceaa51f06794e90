// Writes the places table, places/place_table.cpp, from libgeonames: every
// place of its list, in its own order, with the library's English names (no
// locale is set, so the library does not translate them) and its latitude and
// longitude as the exact doubles it holds. Repeated texts (countries, zones,
// states) are kept once in the text pool.
//
//   g++ make_table.cpp $(pkg-config --cflags --libs geonames) -o make_table
//   ./make_table > places/place_table.cpp
#include <geonames.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "c_literal.h"

namespace {

struct Row {
    std::size_t text[5];  // offsets of name, state, country, country code, zone name
    double latitude;
    double longitude;
    unsigned population;
};

/// A double as a literal that reads back as the same double ("%.17g"),
/// always with a point or an exponent so that -0 stays a double.
std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    std::string out = text;
    if (out.find_first_of(".en") == std::string::npos) out += ".0";
    return out;
}

}  // namespace

int main() {
    const int count = geonames_get_n_cities();
    if (count <= 0) {
        std::fprintf(stderr, "make_table: libgeonames has no places\n");
        return 1;
    }
    std::map<std::string, std::size_t> offsets;
    std::vector<std::string> pool;
    std::size_t poolSize = 0;
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (city == nullptr) {
            std::fprintf(stderr, "make_table: no place %d\n", i);
            return 1;
        }
        const char* texts[5] = {geonames_city_get_name(city), geonames_city_get_state(city),
                                geonames_city_get_country(city), geonames_city_get_country_code(city),
                                geonames_city_get_timezone(city)};
        Row row{};
        for (int field = 0; field < 5; ++field) {
            const std::string text = texts[field] != nullptr ? texts[field] : "";
            if (!g_utf8_validate(text.c_str(), -1, nullptr)) {
                std::fprintf(stderr, "make_table: place %d: a text that is not UTF-8\n", i);
                return 1;
            }
            const auto found = offsets.find(text);
            if (found != offsets.end()) {
                row.text[field] = found->second;
            } else {
                offsets.emplace(text, poolSize);
                row.text[field] = poolSize;
                pool.push_back(text);
                poolSize += text.size() + 1;
            }
        }
        row.latitude = geonames_city_get_latitude(city);
        row.longitude = geonames_city_get_longitude(city);
        if (!std::isfinite(row.latitude) || !std::isfinite(row.longitude)) {
            std::fprintf(stderr, "make_table: place %d: no coordinates\n", i);
            return 1;
        }
        row.population = geonames_city_get_population(city);
        rows.push_back(row);
        geonames_city_free(city);
    }

    std::printf("// The places of GeoNames' list of places with 15,000 people or more, as\n"
                "// libgeonames has them, in its order: data of GeoNames (geonames.org),\n"
                "// licensed CC BY 4.0. Written by tools/places/make_table: do not edit.\n"
                "#include \"places/place_table.h\"\n\n"
                "// The pool is one long string, longer than the 65536 characters that\n"
                "// the standard asks every compiler to take.\n"
                "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
                "const int PLACE_COUNT = %d;\n\n"
                "const char PLACE_TEXT[] =\n",
                count);
    for (const std::string& text : pool) std::printf("    %s\n", literal(text).c_str());
    std::printf("    ;\n\nconst PlaceRow PLACE_ROWS[] = {\n");
    for (const Row& row : rows) {
        std::printf("    {%zu, %zu, %zu, %zu, %zu, %s, %s, %u},\n", row.text[0], row.text[1], row.text[2],
                    row.text[3], row.text[4], number(row.latitude).c_str(), number(row.longitude).c_str(),
                    row.population);
    }
    std::printf("};\n");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
