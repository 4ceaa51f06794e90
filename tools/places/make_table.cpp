// Writes the places' two committed tables from libgeonames and iso-codes:
//
// - places/place_table.cpp: every place of the library's list, in its own
//   order, with the library's English names (read before any locale is set,
//   so the library does not translate them) and its latitude and longitude
//   as the exact doubles it holds;
// - places/place_names.cpp: the names the library gives each place, its
//   state and its country under every language that has a geonames
//   catalogue (/usr/share/locale/*/LC_MESSAGES/geonames.mo), with the
//   country codes and names of ISO 3166-1 and the subdivision codes and
//   names of ISO 3166-2, as iso-codes has them in JSON.
//
// Repeated texts are kept once in each pool; every list is in a fixed order
// (languages by their folder's name, texts by their bytes), so that two runs
// write the same bytes.
//
//   g++ make_table.cpp $(pkg-config --cflags --libs geonames) -o make_table
//   ./make_table places/place_table.cpp places/place_names.cpp
#include <dirent.h>
#include <geonames.h>
#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "c_literal.h"

namespace {

constexpr const char* LOCALE_DIRECTORY = "/usr/share/locale";
constexpr const char* CATALOGUE = "/LC_MESSAGES/geonames.mo";
constexpr const char* ISO_3166_1 = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr const char* ISO_3166_2 = "/usr/share/iso-codes/json/iso_3166-2.json";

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

std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

/// The languages that have a geonames catalogue, sorted by name.
std::vector<std::string> catalogueLanguages() {
    std::vector<std::string> languages;
    DIR* directory = opendir(LOCALE_DIRECTORY);
    if (directory == nullptr) return languages;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat status {};
        const std::string path = std::string(LOCALE_DIRECTORY) + "/" + name + CATALOGUE;
        if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) languages.push_back(name);
    }
    closedir(directory);
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool readJson(const char* path, const char* member, nlohmann::json& list) {
    std::ifstream in(path);
    if (!in) return false;
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.contains(member) || !document[member].is_array()) return false;
    list = document[member];
    return true;
}

std::string member(const nlohmann::json& entry, const char* name) {
    return entry.contains(name) && entry[name].is_string() ? entry[name].get<std::string>() : "";
}

/// A list of pool offsets, written as one flat array of ranges.
struct Lists {
    std::vector<std::size_t> offsets;

    /// Appends the texts (sorted, without duplicates); returns the first index.
    std::size_t add(Pool& pool, const std::set<std::string>& texts) {
        const std::size_t first = offsets.size();
        for (const std::string& text : texts) offsets.push_back(pool.offsetOf(text));
        return first;
    }
};

bool writePlaceTable(const char* path, const std::vector<std::string>& pool, const std::vector<Row>& rows) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) return false;
    std::fprintf(out,
                 "// The places of GeoNames' list of places with 15,000 people or more, as\n"
                 "// libgeonames has them, in its order: data of GeoNames (geonames.org),\n"
                 "// licensed CC BY 4.0. Written by tools/places/make_table: do not edit.\n"
                 "#include \"places/place_table.h\"\n\n"
                 "// The pool is one long string, longer than the 65536 characters that\n"
                 "// the standard asks every compiler to take.\n"
                 "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
                 "namespace korvex {\n\n"
                 "const int PLACE_COUNT = %zu;\n\n"
                 "const char PLACE_TEXT[] =\n",
                 rows.size());
    for (const std::string& text : pool) std::fprintf(out, "    %s\n", literal(text).c_str());
    std::fprintf(out, "    ;\n\nconst PlaceRow PLACE_ROWS[] = {\n");
    for (const Row& row : rows) {
        std::fprintf(out, "    {%zu, %zu, %zu, %zu, %zu, %s, %s, %u},\n", row.text[0], row.text[1], row.text[2],
                     row.text[3], row.text[4], number(row.latitude).c_str(), number(row.longitude).c_str(),
                     row.population);
    }
    std::fprintf(out, "};\n\n}  // namespace korvex\n");
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_table PLACE_TABLE.cpp PLACE_NAMES.cpp\n");
        return 2;
    }
    const int count = geonames_get_n_cities();
    if (count <= 0) {
        std::fprintf(stderr, "make_table: libgeonames has no places\n");
        return 1;
    }

    // The English names: no locale is set yet, so the library gives them untranslated.
    Pool pool;
    std::vector<Row> rows;
    std::vector<GeonamesCity*> cities;
    std::vector<std::string> englishNames;
    std::vector<std::vector<std::string>> rowTexts;  // each place's five texts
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
        rowTexts.emplace_back();
        for (int field = 0; field < 5; ++field) {
            const std::string text = textOf(texts[field]);
            rowTexts.back().push_back(text);
            if (!g_utf8_validate(text.c_str(), -1, nullptr)) {
                std::fprintf(stderr, "make_table: place %d: a text that is not UTF-8\n", i);
                return 1;
            }
            row.text[field] = pool.offsetOf(text);
        }
        row.latitude = geonames_city_get_latitude(city);
        row.longitude = geonames_city_get_longitude(city);
        if (!std::isfinite(row.latitude) || !std::isfinite(row.longitude)) {
            std::fprintf(stderr, "make_table: place %d: no coordinates\n", i);
            return 1;
        }
        row.population = geonames_city_get_population(city);
        rows.push_back(row);
        cities.push_back(city);
        englishNames.push_back(textOf(texts[0]));
    }

    // One place stands for each state (its country and English state) and
    // each country: the library translates a text the same for every place.
    std::map<std::pair<std::string, std::string>, int> stateGroups;  // (country code, state) -> place
    std::map<std::string, int> countryGroups;                         // country code -> place
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string>& texts = rowTexts[static_cast<std::size_t>(i)];
        stateGroups.emplace(std::make_pair(texts[3], texts[1]), i);
        countryGroups.emplace(texts[3], i);
    }

    // Every language's names, under a UTF-8 locale: LANGUAGE chooses the
    // catalogue, and setlocale makes gettext read it again.
    const std::vector<std::string> languages = catalogueLanguages();
    if (languages.empty()) {
        std::fprintf(stderr, "make_table: no geonames catalogue under %s\n", LOCALE_DIRECTORY);
        return 1;
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<std::set<std::string>> placeNames(static_cast<std::size_t>(count));
    std::map<std::pair<std::string, std::string>, std::set<std::string>> stateNames;
    std::map<std::string, std::set<std::string>> countryNames;
    for (const std::string& language : languages) {
        setenv("LANGUAGE", language.c_str(), 1);
        if (std::setlocale(LC_ALL, "") == nullptr) {
            std::fprintf(stderr, "make_table: no C.UTF-8 locale\n");
            return 1;
        }
        for (std::size_t i = 0; i < cities.size(); ++i) {
            const std::string name = textOf(geonames_city_get_name(cities[i]));
            if (name != englishNames[i]) placeNames[i].insert(name);
        }
        for (const auto& group : stateGroups) {
            const std::string state = textOf(geonames_city_get_state(cities[static_cast<std::size_t>(group.second)]));
            if (state != group.first.second) stateNames[group.first].insert(state);
        }
        for (const auto& group : countryGroups) {
            countryNames[group.first].insert(textOf(geonames_city_get_country(cities[static_cast<std::size_t>(group.second)])));
        }
    }
    std::setlocale(LC_ALL, "C");
    for (GeonamesCity* city : cities) geonames_city_free(city);
    for (const auto& set : placeNames) {
        for (const std::string& name : set) {
            if (!g_utf8_validate(name.c_str(), -1, nullptr)) {
                std::fprintf(stderr, "make_table: a translated name that is not UTF-8\n");
                return 1;
            }
        }
    }

    // ISO 3166-1's codes and names of each country, and 3166-2's subdivisions.
    nlohmann::json countries;
    nlohmann::json subdivisions;
    if (!readJson(ISO_3166_1, "3166-1", countries) || !readJson(ISO_3166_2, "3166-2", subdivisions)) {
        std::fprintf(stderr, "make_table: cannot read iso-codes' %s and %s\n", ISO_3166_1, ISO_3166_2);
        return 1;
    }
    std::map<std::string, std::set<std::string>> isoCountryNames;  // alpha-2 -> alpha-3 and names
    for (const nlohmann::json& country : countries) {
        std::set<std::string>& names = isoCountryNames[member(country, "alpha_2")];
        for (const char* field : {"alpha_3", "name", "common_name", "official_name"}) {
            const std::string text = member(country, field);
            if (!text.empty()) names.insert(text);
        }
    }
    isoCountryNames["GB"].insert("UK");  // the one common alias that no list has
    std::vector<std::pair<std::string, std::string>> isoSubdivisions;  // code, name
    for (const nlohmann::json& subdivision : subdivisions) {
        isoSubdivisions.emplace_back(member(subdivision, "code"), member(subdivision, "name"));
    }
    std::sort(isoSubdivisions.begin(), isoSubdivisions.end());

    if (!writePlaceTable(argv[1], pool.texts, rows)) {
        std::perror(argv[1]);
        return 1;
    }

    // The second table: its own pool, and ranges of one list of its texts.
    Pool names;
    Lists lists;
    std::vector<std::size_t> placeFirst;
    for (const auto& set : placeNames) placeFirst.push_back(lists.add(names, set));
    placeFirst.push_back(lists.offsets.size());
    std::vector<std::size_t> stateFirst;
    for (const auto& group : stateGroups) stateFirst.push_back(lists.add(names, stateNames[group.first]));
    stateFirst.push_back(lists.offsets.size());
    std::vector<std::size_t> countryFirst;
    for (const auto& group : countryGroups) {
        std::set<std::string> all = countryNames[group.first];
        const auto iso = isoCountryNames.find(group.first);
        if (iso != isoCountryNames.end()) all.insert(iso->second.begin(), iso->second.end());
        all.erase(rowTexts[static_cast<std::size_t>(group.second)][2]);  // the English name is the table's
        countryFirst.push_back(lists.add(names, all));
    }
    countryFirst.push_back(lists.offsets.size());
    std::vector<std::pair<std::size_t, std::size_t>> subdivisionTexts;
    for (const auto& subdivision : isoSubdivisions) {
        subdivisionTexts.emplace_back(names.offsetOf(subdivision.first), names.offsetOf(subdivision.second));
    }

    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out,
                 "// The names of the places of place_table.cpp, of their states and of\n"
                 "// their countries in the %zu languages that libgeonames has a catalogue\n"
                 "// for: data of GeoNames (geonames.org), licensed CC BY 4.0. And the codes\n"
                 "// and names of the countries and their subdivisions of ISO 3166-1 and\n"
                 "// 3166-2, as Debian's iso-codes has them (LGPL-2.1+). Written by\n"
                 "// tools/places/make_table: do not edit.\n"
                 "#include \"places/place_names.h\"\n\n"
                 "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
                 "namespace korvex {\n\n"
                 "const char PLACE_NAME_TEXT[] =\n",
                 languages.size());
    for (const std::string& text : names.texts) std::fprintf(out, "    %s\n", literal(text).c_str());
    std::fprintf(out, "    ;\n\nconst std::uint32_t PLACE_NAME_LIST[] = {\n");
    printNumbers(out, lists.offsets);
    std::fprintf(out, "};\n\n// Each place's names other than its English one.\n"
                      "const NameRange PLACE_TRANSLATIONS[] = {\n");
    for (std::size_t i = 0; i + 1 < placeFirst.size(); ++i) {
        std::fprintf(out, "    {%zu, %zu},\n", placeFirst[i], placeFirst[i + 1] - placeFirst[i]);
    }
    std::fprintf(out, "};\n\nconst int STATE_NAMES_COUNT = %zu;\n\nconst StateNames STATE_NAMES[] = {\n",
                 stateGroups.size());
    std::size_t group = 0;
    for (const auto& state : stateGroups) {
        std::fprintf(out, "    {%zu, %zu, {%zu, %zu}},\n", pool.offsets.at(state.first.first),
                     pool.offsets.at(state.first.second), stateFirst[group], stateFirst[group + 1] - stateFirst[group]);
        ++group;
    }
    std::fprintf(out, "};\n\nconst int COUNTRY_NAMES_COUNT = %zu;\n\nconst CountryNames COUNTRY_NAMES[] = {\n",
                 countryGroups.size());
    group = 0;
    for (const auto& country : countryGroups) {
        std::fprintf(out, "    {%zu, {%zu, %zu}},\n", pool.offsets.at(country.first), countryFirst[group],
                     countryFirst[group + 1] - countryFirst[group]);
        ++group;
    }
    std::fprintf(out, "};\n\nconst int SUBDIVISION_COUNT = %zu;\n\nconst Subdivision SUBDIVISIONS[] = {\n",
                 subdivisionTexts.size());
    for (const auto& subdivision : subdivisionTexts) {
        std::fprintf(out, "    {%zu, %zu},\n", subdivision.first, subdivision.second);
    }
    std::fprintf(out, "};\n\n}  // namespace korvex\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
