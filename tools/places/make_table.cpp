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

namespace korvex {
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

/// The library's places in its order, with their English texts.
struct EnglishPlaces {
    Pool pool;                                  // the place table's texts
    std::vector<Row> rows;                      // a row a place
    std::vector<GeonamesCity*> cities;          // the library's own, for the translations; freed by the caller
    std::vector<std::vector<std::string>> texts;  // each place's five texts, in Row::text's order
};

/// One place standing for each state (its country code and English state)
/// and each country: the library translates a text the same for every place.
struct Groups {
    std::map<std::pair<std::string, std::string>, int> states;  // (country code, state) -> place
    std::map<std::string, int> countries;                        // country code -> place
};

/// The names other than the English ones, in every language.
struct Translations {
    std::size_t languageCount = 0;                                       // catalogues read
    std::vector<std::set<std::string>> places;                           // by place
    std::map<std::pair<std::string, std::string>, std::set<std::string>> states;  // by state group
    std::map<std::string, std::set<std::string>> countries;              // by country code
};

/// What iso-codes has of the countries and their subdivisions.
struct IsoCodes {
    std::map<std::string, std::set<std::string>> countryNames;  // alpha-2 -> alpha-3 and names
    std::vector<std::pair<std::string, std::string>> subdivisions;  // code, name; sorted
};

/// Reads every place of the library with its English texts; no locale may
/// be set yet, so that the library gives them untranslated. Returns false,
/// having said why, when a place is missing, not UTF-8 or has no coordinates.
bool readPlaces(EnglishPlaces& places) {
    const int count = geonames_get_n_cities();
    if (count <= 0) {
        std::fprintf(stderr, "make_table: libgeonames has no places\n");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (city == nullptr) {
            std::fprintf(stderr, "make_table: no place %d\n", i);
            return false;
        }
        places.cities.push_back(city);
        const char* texts[5] = {geonames_city_get_name(city), geonames_city_get_state(city),
                                geonames_city_get_country(city), geonames_city_get_country_code(city),
                                geonames_city_get_timezone(city)};
        Row row{};
        places.texts.emplace_back();
        for (int field = 0; field < 5; ++field) {
            const std::string text = textOf(texts[field]);
            places.texts.back().push_back(text);
            if (!g_utf8_validate(text.c_str(), -1, nullptr)) {
                std::fprintf(stderr, "make_table: place %d: a text that is not UTF-8\n", i);
                return false;
            }
            row.text[field] = places.pool.offsetOf(text);
        }
        row.latitude = geonames_city_get_latitude(city);
        row.longitude = geonames_city_get_longitude(city);
        if (!std::isfinite(row.latitude) || !std::isfinite(row.longitude)) {
            std::fprintf(stderr, "make_table: place %d: no coordinates\n", i);
            return false;
        }
        row.population = geonames_city_get_population(city);
        places.rows.push_back(row);
    }
    return true;
}

/// Groups the places by state and by country; returns the groups, each
/// standing for its first place.
Groups groupsOf(const EnglishPlaces& places) {
    Groups groups;
    for (std::size_t i = 0; i < places.texts.size(); ++i) {
        const std::vector<std::string>& texts = places.texts[i];
        groups.states.emplace(std::make_pair(texts[3], texts[1]), static_cast<int>(i));
        groups.countries.emplace(texts[3], static_cast<int>(i));
    }
    return groups;
}

/// Reads every language's names of the places, states and countries, under
/// a UTF-8 locale: LANGUAGE chooses the catalogue, and setlocale makes
/// gettext read it again. The C locale is set back after. Returns false,
/// having said why, when there is no catalogue, no C.UTF-8 locale, or a
/// name that is not UTF-8.
bool translateNames(const EnglishPlaces& places, const Groups& groups, Translations& translations) {
    const std::vector<std::string> languages = catalogueLanguages();
    if (languages.empty()) {
        std::fprintf(stderr, "make_table: no geonames catalogue under %s\n", LOCALE_DIRECTORY);
        return false;
    }
    translations.languageCount = languages.size();
    translations.places.assign(places.cities.size(), {});
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const std::string& language : languages) {
        setenv("LANGUAGE", language.c_str(), 1);
        if (std::setlocale(LC_ALL, "") == nullptr) {
            std::fprintf(stderr, "make_table: no C.UTF-8 locale\n");
            return false;
        }
        for (std::size_t i = 0; i < places.cities.size(); ++i) {
            const std::string name = textOf(geonames_city_get_name(places.cities[i]));
            if (name != places.texts[i][0]) translations.places[i].insert(name);
        }
        for (const auto& group : groups.states) {
            const std::string state =
                textOf(geonames_city_get_state(places.cities[static_cast<std::size_t>(group.second)]));
            if (state != group.first.second) translations.states[group.first].insert(state);
        }
        for (const auto& group : groups.countries) {
            translations.countries[group.first].insert(
                textOf(geonames_city_get_country(places.cities[static_cast<std::size_t>(group.second)])));
        }
    }
    std::setlocale(LC_ALL, "C");
    for (const auto& set : translations.places) {
        for (const std::string& name : set) {
            if (!g_utf8_validate(name.c_str(), -1, nullptr)) {
                std::fprintf(stderr, "make_table: a translated name that is not UTF-8\n");
                return false;
            }
        }
    }
    return true;
}

/// Reads ISO 3166-1's codes and names of each country, and 3166-2's
/// subdivisions. Returns false, having said why, when iso-codes' files
/// cannot be read.
bool readCodes(IsoCodes& codes) {
    nlohmann::json countries;
    nlohmann::json subdivisions;
    if (!readJson(ISO_3166_1, "3166-1", countries) || !readJson(ISO_3166_2, "3166-2", subdivisions)) {
        std::fprintf(stderr, "make_table: cannot read iso-codes' %s and %s\n", ISO_3166_1, ISO_3166_2);
        return false;
    }
    for (const nlohmann::json& country : countries) {
        std::set<std::string>& names = codes.countryNames[member(country, "alpha_2")];
        for (const char* field : {"alpha_3", "name", "common_name", "official_name"}) {
            const std::string text = member(country, field);
            if (!text.empty()) names.insert(text);
        }
    }
    codes.countryNames["GB"].insert("UK");  // the one common alias that no list has
    for (const nlohmann::json& subdivision : subdivisions) {
        codes.subdivisions.emplace_back(member(subdivision, "code"), member(subdivision, "name"));
    }
    std::sort(codes.subdivisions.begin(), codes.subdivisions.end());
    return true;
}

/// Writes the place table: the pool of English texts, then a row a place.
/// Returns false when the file cannot be written.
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

/// Writes the names table: its own pool, and ranges of one list of its
/// texts for each place, state group and country group, then the
/// subdivisions. Returns false when the file cannot be written.
bool writeNameTable(const char* path, const EnglishPlaces& places, const Groups& groups,
                    const Translations& translations, const IsoCodes& codes) {
    Pool names;
    Lists lists;
    std::vector<std::size_t> placeFirst;
    for (const auto& set : translations.places) placeFirst.push_back(lists.add(names, set));
    placeFirst.push_back(lists.offsets.size());
    std::vector<std::size_t> stateFirst;
    for (const auto& group : groups.states) {
        const auto translated = translations.states.find(group.first);
        stateFirst.push_back(lists.add(names, translated != translations.states.end() ? translated->second
                                                                                      : std::set<std::string>{}));
    }
    stateFirst.push_back(lists.offsets.size());
    std::vector<std::size_t> countryFirst;
    for (const auto& group : groups.countries) {
        std::set<std::string> all;
        const auto translated = translations.countries.find(group.first);
        if (translated != translations.countries.end()) all = translated->second;
        const auto iso = codes.countryNames.find(group.first);
        if (iso != codes.countryNames.end()) all.insert(iso->second.begin(), iso->second.end());
        all.erase(places.texts[static_cast<std::size_t>(group.second)][2]);  // the English name is the table's
        countryFirst.push_back(lists.add(names, all));
    }
    countryFirst.push_back(lists.offsets.size());
    std::vector<std::pair<std::size_t, std::size_t>> subdivisionTexts;
    for (const auto& subdivision : codes.subdivisions) {
        subdivisionTexts.emplace_back(names.offsetOf(subdivision.first), names.offsetOf(subdivision.second));
    }

    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) return false;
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
                 translations.languageCount);
    for (const std::string& text : names.texts) std::fprintf(out, "    %s\n", literal(text).c_str());
    std::fprintf(out, "    ;\n\nconst std::uint32_t PLACE_NAME_LIST[] = {\n");
    printNumbers(out, lists.offsets);
    std::fprintf(out, "};\n\n// Each place's names other than its English one.\n"
                      "const NameRange PLACE_TRANSLATIONS[] = {\n");
    for (std::size_t i = 0; i + 1 < placeFirst.size(); ++i) {
        std::fprintf(out, "    {%zu, %zu},\n", placeFirst[i], placeFirst[i + 1] - placeFirst[i]);
    }
    std::fprintf(out, "};\n\nconst int STATE_NAMES_COUNT = %zu;\n\nconst StateNames STATE_NAMES[] = {\n",
                 groups.states.size());
    std::size_t group = 0;
    for (const auto& state : groups.states) {
        std::fprintf(out, "    {%zu, %zu, {%zu, %zu}},\n", places.pool.offsets.at(state.first.first),
                     places.pool.offsets.at(state.first.second), stateFirst[group],
                     stateFirst[group + 1] - stateFirst[group]);
        ++group;
    }
    std::fprintf(out, "};\n\nconst int COUNTRY_NAMES_COUNT = %zu;\n\nconst CountryNames COUNTRY_NAMES[] = {\n",
                 groups.countries.size());
    group = 0;
    for (const auto& country : groups.countries) {
        std::fprintf(out, "    {%zu, {%zu, %zu}},\n", places.pool.offsets.at(country.first), countryFirst[group],
                     countryFirst[group + 1] - countryFirst[group]);
        ++group;
    }
    std::fprintf(out, "};\n\nconst int SUBDIVISION_COUNT = %zu;\n\nconst Subdivision SUBDIVISIONS[] = {\n",
                 subdivisionTexts.size());
    for (const auto& subdivision : subdivisionTexts) {
        std::fprintf(out, "    {%zu, %zu},\n", subdivision.first, subdivision.second);
    }
    std::fprintf(out, "};\n\n}  // namespace korvex\n");
    return std::fclose(out) == 0;
}

}  // namespace

/// Reads the places, their translations and the codes, then writes both
/// tables. Returns the exit status: 0, 1 for a failure, having said why.
int makeTables(const char* placeTablePath, const char* placeNamesPath) {
    EnglishPlaces places;
    if (!readPlaces(places)) return 1;
    const Groups groups = groupsOf(places);
    Translations translations;
    const bool translated = translateNames(places, groups, translations);
    for (GeonamesCity* city : places.cities) geonames_city_free(city);
    IsoCodes codes;
    if (!translated || !readCodes(codes)) return 1;
    if (!writePlaceTable(placeTablePath, places.pool.texts, places.rows)) {
        std::perror(placeTablePath);
        return 1;
    }
    if (!writeNameTable(placeNamesPath, places, groups, translations, codes)) {
        std::perror(placeNamesPath);
        return 1;
    }
    return 0;
}

}  // namespace korvex

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_table PLACE_TABLE.cpp PLACE_NAMES.cpp\n");
        return 2;
    }
    return korvex::makeTables(argv[1], argv[2]);
}
