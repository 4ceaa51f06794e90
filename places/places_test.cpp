#include "places/places.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/cp437.h"
#include "places/place_table.h"

namespace {

PlaceQuery queryOf(const std::string& line) {
    PlaceQuery query;
    for (const char c : line) feedPlaceQuery(query, static_cast<unsigned char>(c));
    return query;
}

std::string keyOf(const std::string& text) {
    std::string key;
    EXPECT_TRUE(placeKey(text, key)) << text;
    return key;
}

std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(PlaceKey, FoldsLettersAndSeparators) {
    struct Row {
        const char* text;
        const char* key;
        const char* why;
    };
    const Row rows[] = {
        {"Zürich", "zurich", "ü decomposes, its mark goes"},
        {"ZURICH", "zurich", "capitals lower-cased"},
        {"zurich", "zurich", "already a key"},
        {"Zu\xCC\x88rich", "zurich", "a typed combining mark goes too"},
        {"S\xC3\xA3o Paulo", "sao paulo", "ã; the blank stays"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "lodz", "Ł has no decomposition: l; ó and ź decompose"},
        {"Reykjav\xC3\xADk", "reykjavik", "í"},
        {"Ras al-Khaimah", "ras al khaimah", "a hyphen is a separator"},
        {"RAS AL KHAIMAH", "ras al khaimah", "the same key"},
        {"St. John's", "st johns", "the apostrophe goes, the full stop and blank are one blank"},
        {"Ra\xCA\xBCs al Khaymah", "ras al khaymah", "ʼ (U+02BC) is an apostrophe"},
        {"\xCA\xBB\x41l\xC3\xA1", "ala", "ʻ (U+02BB) at the start"},
        {"O\xE2\x80\x99Hare `x\xE2\x80\x98", "ohare x", "’ ` ‘"},
        {"Stra\xC3\x9F\x65", "strasse", "ß"},
        {"\xC3\x9E\xC3\xB3rsh\xC3\xB6\x66n", "thorshofn", "Þ"},
        {"\xC3\x86r\xC3\xB8 \xC5\x92uvre", "aero oeuvre", "Æ ø Œ"},
        {"\xC4\x90\xC3\xB0 \xC4\xB1 \xC4\xA6\xC4\xA7", "dd i hh", "Đ ð ı Ħ ħ"},
        {"\xC7\xBE", "o", "Ǿ is Ø and an acute: o"},
        {"\xE1\xB8\x88", "c", "Ḉ (U+1E08) decomposes in two steps"},
        {"\xE1\xBA\xA8", "a", "Ẩ: two marks"},
        {"  --Tel   Aviv--  ", "tel aviv", "runs are one blank, trimmed at both ends"},
        {"a\tb\x01\x7F" "c", "a b c", "controls are separators"},
        {"\xEF\xBB\xBFZ\xC3\xBCrich", "zurich", "a byte order mark at the start goes"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
         "Cyrillic stays as it is, capital М too"},
        {"a\xC2\xA0" "b", "a\xC2\xA0" "b", "a no-break space is not ASCII: it stays"},
        {"\xC5\xBF", "\xC5\xBF", "ſ has no canonical decomposition"},
        {"Z\x81rich", "zurich", "not UTF-8: code page 437, 0x81 is ü"},
        {"K\x94ln \x8E", "koln a", "code page 437 ö and Ä"},
        {"\xC3\xBC\x81", "\xE2\x94\x9C\xE2\x95\x9D" "u", "one bad byte: the whole text is code page 437 (├ ╝ ü)"},
        {"\xEF\xBB\xBF\x81", "u", "a byte order mark goes before code page 437 too"},
        {"\xEF\xBB", "\xE2\x88\xA9\xE2\x95\x97", "the start of a byte order mark alone is code page 437 (∩ ╗)"},
        {"Z\xC3", "z\xE2\x94\x9C", "a character cut short at the end is not UTF-8"},
        {"\xC0\x80", "\xE2\x94\x94" "c", "an overlong form is not UTF-8 (└ Ç)"},
        {"", "", "empty"},
        {" ,.- ", "", "separators alone"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(keyOf(row.text), row.key);
    }
}

TEST(PlaceKey, ReadsEveryCodePage437ByteAsTheListingDoes) {
    // A lone byte of 0x80 or above is never UTF-8, so it is read as code
    // page 437: its key is that of the character the listing's own table
    // gives for it.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(keyOf(text), keyOf(utf8Of(codePointFromCp437(static_cast<unsigned char>(byte)))));
    }
}

TEST(PlaceKey, LongerThanTheCapacityIsRefused) {
    std::string key = "kept";
    EXPECT_TRUE(placeKey(std::string(PLACE_KEY_CAPACITY, 'a'), key));
    EXPECT_EQ(key.size(), static_cast<std::size_t>(PLACE_KEY_CAPACITY));
    EXPECT_FALSE(placeKey(std::string(PLACE_KEY_CAPACITY + 1, 'a'), key));
    // Trailing separators are trimmed, so they do not make a key too long.
    EXPECT_TRUE(placeKey(std::string(PLACE_KEY_CAPACITY, 'a') + "   ", key));
}

struct Expected {
    const char* name;
    const char* state;
    const char* country;
    const char* countryCode;
    const char* zoneName;
    double latitude;
    double longitude;
    std::uint32_t population;
};

void expectPlace(const Place& place, const Expected& expected) {
    EXPECT_STREQ(place.name, expected.name);
    EXPECT_STREQ(place.state, expected.state);
    EXPECT_STREQ(place.country, expected.country);
    EXPECT_STREQ(place.countryCode, expected.countryCode);
    EXPECT_STREQ(place.zoneName, expected.zoneName);
    EXPECT_EQ(place.latitude, expected.latitude);
    EXPECT_EQ(place.longitude, expected.longitude);
    EXPECT_EQ(place.population, expected.population);
}

// The library's own values, as its getters give them.
const Expected HAIFA = {"Haifa", "Haifa District", "Israel", "IL", "Asia/Jerusalem",
                        32.81841, 34.988500000000002, 267300};
const Expected KALISPELL = {"Kalispell", "Montana", "United States of America", "US", "America/Denver",
                            48.195790000000002, -114.31291, 22052};
const Expected SPRINGFIELD_ILLINOIS = {"Springfield", "Illinois", "United States of America", "US",
                                       "America/Chicago", 39.801720000000003, -89.643709999999999, 116565};
const Expected SPRINGFIELD_OREGON = {"Springfield", "Oregon", "United States of America", "US",
                                     "America/Los_Angeles", 44.046239999999997, -123.02203, 60870};
const Expected SPRINGFIELD_MISSOURI = {"Springfield", "Missouri", "United States of America", "US",
                                       "America/Chicago", 37.215330000000002, -93.298240000000007, 166810};
const Expected LONDON_ENGLAND = {"London", "England", "United Kingdom", "GB", "Europe/London",
                                 51.50853, -0.12573999999999999, 8961989};
const Expected LONDON_ONTARIO = {"London", "Ontario", "Canada", "CA", "America/Toronto",
                                 42.98339, -81.233040000000003, 346765};
const Expected PARIS_FRANCE = {"Paris", "\xC3\x8Ele-de-France Region", "France", "FR", "Europe/Paris",
                               48.853409999999997, 2.3488000000000002, 2138551};
const Expected PARIS_TEXAS = {"Paris", "Texas", "United States of America", "US", "America/Chicago",
                              33.660939999999997, -95.555509999999998, 24782};
const Expected TROMSO = {"Troms\xC3\xB8", "Troms og Finnmark", "Norway", "NO", "Europe/Oslo",
                         69.648899999999998, 18.955079999999999, 52436};
// Two places of this name, both in Bali, with the same people.
const Expected AMLAPURA_FIRST = {"Amlapura", "Bali", "Indonesia", "ID", "Asia/Makassar",
                                 -8.4499999999999993, 115.61667, 31869};
const Expected ZURICH = {"Zurich", "Canton of Zurich", "Switzerland", "CH", "Europe/Zurich",
                         47.366669999999999, 8.5500000000000007, 341730};

TEST(FindPlace, MatchesNameThenQualifierThenPeople) {
    struct Row {
        const char* line;
        const Expected* expected;
        const char* why;
    };
    const Row rows[] = {
        {"Haifa", &HAIFA, "one place of that name"},
        {"  HAIFA ", &HAIFA, "the key, not the text"},
        {"Kalispell, MT", &KALISPELL, "MT is no state, country or code: ignored"},
        {"Springfield, Illinois", &SPRINGFIELD_ILLINOIS, "the state chooses"},
        {"Springfield, Oregon", &SPRINGFIELD_OREGON, "the state chooses"},
        {"springfield,OREGON", &SPRINGFIELD_OREGON, "the qualifier's key"},
        {"Springfield", &SPRINGFIELD_MISSOURI, "the most people of eight"},
        {"Springfield, us", &SPRINGFIELD_MISSOURI, "every one is in US: the most people"},
        {"Springfield,", &SPRINGFIELD_MISSOURI, "an empty qualifier"},
        {"Springfield, Oregon, USA", &SPRINGFIELD_MISSOURI, "the qualifier is all after the first comma"},
        {"London", &LONDON_ENGLAND, "the most people"},
        {"London, Canada", &LONDON_ONTARIO, "the country chooses"},
        {"London, ca", &LONDON_ONTARIO, "the country code chooses"},
        {"Paris, France", &PARIS_FRANCE, "the country"},
        {"Paris, Texas", &PARIS_TEXAS, "the state, over more people"},
        {"Paris, ile de france region", &PARIS_FRANCE, "the state's key: Î folds"},
        {"Amlapura", &AMLAPURA_FIRST, "a tie in people: the first in the table"},
        {"Amlapura, Bali", &AMLAPURA_FIRST, "a tie among the qualified"},
        {"Troms\xC3\xB8", &TROMSO, "ø in UTF-8"},
        {"Tromso", &TROMSO, "ø is o"},
        {"Z\xC3\xBCrich", &ZURICH, "ü in UTF-8 for the library's Zurich"},
        {"Z\x81rich, Schweiz", &ZURICH, "ü in code page 437; an unknown qualifier"},
        {"\xEF\xBB\xBFHaifa", &HAIFA, "a byte order mark"},
        {"Ha\xEF\xBB\xBF" "ifa", nullptr, "a byte order mark inside the name stays"},
        {"Xyzzyville", nullptr, "found nowhere"},
        {"Haif", nullptr, "no prefix match"},
        {"Haifa District", nullptr, "a state is not a name"},
        {"", nullptr, "an empty line"},
        {", Israel", nullptr, "a qualifier alone"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Place place;
        const bool found = findPlace(queryOf(row.line), place);
        ASSERT_EQ(found, row.expected != nullptr) << row.line;
        if (found) expectPlace(place, *row.expected);
    }
}

TEST(FindPlace, EveryPlaceIsFoundByItsNameAndCountryCode) {
    // Every key of the table must be in the index where the search looks
    // for it, non-ASCII keys too, and a qualifier that names the place's
    // own country must keep a place of that country. A name with a comma
    // of its own is split like any line, so it is never found.
    int withComma = 0;
    for (int i = 0; i < PLACE_COUNT; ++i) {
        const PlaceRow& row = PLACE_ROWS[i];
        const std::string name = PLACE_TEXT + row.name;
        SCOPED_TRACE(name);
        Place place;
        if (name.find(',') != std::string::npos) {
            ++withComma;
            EXPECT_FALSE(findPlace(queryOf(name), place));
            continue;
        }
        ASSERT_TRUE(findPlace(queryOf(name), place));
        ASSERT_EQ(keyOf(place.name), keyOf(name));
        ASSERT_TRUE(findPlace(queryOf(name + ", " + (PLACE_TEXT + row.countryCode)), place));
        ASSERT_EQ(keyOf(place.name), keyOf(name));
        ASSERT_STREQ(place.countryCode, PLACE_TEXT + row.countryCode);
    }
    EXPECT_EQ(withComma, 1);  // "Burgdorf, Hanover"
}

TEST(FindPlace, NotFoundLeavesThePlaceAlone) {
    Place place;
    place.name = "before";
    EXPECT_FALSE(findPlace(queryOf("Xyzzyville"), place));
    EXPECT_STREQ(place.name, "before");
}

TEST(FindPlace, AKeyTooLongForTheTableIsNotFound) {
    // A long line is read to its end in fixed space; its key cannot match
    // even when its start is a place's.
    PlaceQuery query = queryOf("Haifa");
    for (int i = 0; i < 1000000; ++i) feedPlaceQuery(query, 'a');
    Place place;
    EXPECT_FALSE(findPlace(query, place));
    // A long qualifier matches nothing, so it is ignored.
    query = queryOf("Springfield, Oregon");
    for (int i = 0; i < 1000000; ++i) feedPlaceQuery(query, 'x');
    ASSERT_TRUE(findPlace(query, place));
    expectPlace(place, SPRINGFIELD_MISSOURI);
}

TEST(FindPlace, OneBadByteAnywhereMakesTheLineCodePage437) {
    // "Zürich" in UTF-8 before the comma, a byte that is not UTF-8 after
    // it: the whole line is read as code page 437, so the name is not Zurich.
    Place place;
    EXPECT_FALSE(findPlace(queryOf("Z\xC3\xBCrich, \x81"), place));
    // A comma inside a character cut short also breaks UTF-8.
    EXPECT_FALSE(findPlace(queryOf("Z\xC3,rich"), place));
}

TEST(FindPlace, TheQueryCanBeAskedPartWay) {
    // findPlace does not change the query: feeding goes on after it.
    PlaceQuery query = queryOf("\xEF\xBB");
    Place place;
    EXPECT_FALSE(findPlace(query, place));
    for (const char c : std::string("\xBFHaifa")) feedPlaceQuery(query, static_cast<unsigned char>(c));
    ASSERT_TRUE(findPlace(query, place));
    expectPlace(place, HAIFA);
}

}  // namespace
