/*
 * Checks the place code from the key upwards: texts are folded by placeKey, lines are fed byte by
 * byte and looked up, and the edit distance behind the close names is measured by itself. Much of
 * it is tables of rows, each with a reason that SCOPED_TRACE prints when the row fails. Two tests
 * work from the embedded table instead: one compares the close names with a plain scan of the
 * English keys, the other looks up each place by its own name. The tests share constants and
 * helpers but no changing state, so they can run in any order. The literal places, people and
 * close names follow the embedded data, and new data can change them.
 */
#include "places/places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "encoding/cp437.h"
#include "places/close_names.h"
#include "places/place_index.h"
#include "places/place_table.h"

namespace korvex {
namespace {

// Feeds the line through feedPlaceQuery, so the first comma splits it, unlike placeKey, which
// takes commas as punctuation. Nothing marks the end of the line: leading bytes held as a possible
// byte order mark are still held in the query returned, and a caller may feed more bytes to it.
PlaceQuery queryOf(const std::string& line) {
    PlaceQuery query;
    for (const char c : line) feedPlaceQuery(query, static_cast<unsigned char>(c));
    return query;
}

/// Looks up the line fed so far; true, with the place found, when one is.
bool foundPlace(const PlaceQuery& query, Place& place) {
    const PlaceLookup lookup = lookUpPlace(query);
    // When nothing is found, place keeps whatever it held before, so a caller must look at the
    // result before reading it.
    if (lookup.found) place = lookup.place;
    return lookup.found;
}

// A key that is too long is reported as a failure but does not stop the test: placeKey returns
// before it assigns, so the caller gets an empty string.
std::string keyOf(const std::string& text) {
    std::string key;
    EXPECT_TRUE(placeKey(text, key)) << text;
    return key;
}

// Encodes by hand, so that the expected text does not come from encodeUtf8, which placeKey itself
// uses. There is no four-byte form, so c must be below U+10000.
std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 5 and 6 bits: U+00FC gives 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes carry 4, 6 and 6 bits: U+251C gives 0xE2, 0x94 and 0x9C, the bytes that the
        // table below expects for the character ├.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Covers both readings and the choice between them. In C3 BC 81 the first two bytes are a whole ü,
// but 81 cannot start a character, so the UTF-8 key is given up and the code page 437 key, kept
// alongside from the first byte, is returned. In EF BB alone, both bytes are held as a possible
// byte order mark until placeKey releases them as text; the decoder then ends inside a character,
// which again chooses code page 437.
TEST(PlaceKey, FoldsLettersAndSeparators) {
    struct Row {
        const char* text;
        const char* key;
        const char* why;
    };
    // A hex escape takes in every hex digit that follows it. A literal is therefore split after an
    // escape when the next letter is one of a to f, as in "\x7F" "c", or that letter is written as
    // an escape too, as \x64 for the d of Łódź. Joining such pieces changes the bytes or does not
    // compile.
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
        // The text becomes a std::string up to its first NUL, so a row cannot test a zero byte.
        // EXPECT rather than ASSERT lets the remaining rows run after one fails.
        EXPECT_EQ(keyOf(row.text), row.key);
    }
}

TEST(PlaceKey, ReadsEveryCodePage437ByteAsTheListingDoes) {
    // A lone byte of 0x80 or above is never UTF-8, so it is read as code
    // page 437: its key is that of the character the listing's own table
    // gives for it.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        // The loop counts in an int because an unsigned char would wrap from 0xFF to 0 and never
        // end. The string is built from a count and a character, which gives exactly one byte.
        const std::string text(1, static_cast<char>(byte));
        // The two sides reach the key by different readings. For 0x81 the left side fails as UTF-8
        // and folds the code page's ü, while the right side is given C3 BC, well-formed UTF-8, and
        // folds the decoded ü; both give "u". The byte 0xEF also passes through the held bytes, as
        // it could begin a byte order mark.
        EXPECT_EQ(keyOf(text), keyOf(utf8Of(codePointFromCp437(static_cast<unsigned char>(byte)))));
    }
}

TEST(PlaceKey, LongerThanTheCapacityIsRefused) {
    std::string key = "kept";
    // The limit itself still fits: keep refuses a character when length + count exceeds 128, so
    // the 128th letter is stored, and the 129th, in the refused text below, sets tooLong.
    EXPECT_TRUE(placeKey(std::string(PLACE_KEY_CAPACITY, 'a'), key));
    EXPECT_EQ(key.size(), static_cast<std::size_t>(PLACE_KEY_CAPACITY));
    EXPECT_FALSE(placeKey(std::string(PLACE_KEY_CAPACITY + 1, 'a'), key));
    // Trailing separators are trimmed, so they do not make a key too long.
    EXPECT_TRUE(placeKey(std::string(PLACE_KEY_CAPACITY, 'a') + "   ", key));
}

// A place with all its fields, for checks that the right row was copied whole. Named, further
// down, is the shorter form for rows where telling places apart is enough.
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

// The texts are compared by content, the coordinates exactly and not within a tolerance. The
// literals therefore carry up to 17 significant digits, enough to give back the same double;
// rounding one of them can make the check fail.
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
// With 166810 people this one outranks Illinois (116565) and Oregon (60870), so it is the answer
// when no qualifier, or one that fits all three, is typed.
const Expected SPRINGFIELD_MISSOURI = {"Springfield", "Missouri", "United States of America", "US",
                                       "America/Chicago", 37.215330000000002, -93.298240000000007, 166810};
const Expected LONDON_ENGLAND = {"London", "England", "United Kingdom", "GB", "Europe/London",
                                 51.50853, -0.12573999999999999, 8961989};
const Expected LONDON_ONTARIO = {"London", "Ontario", "Canada", "CA", "America/Toronto",
                                 42.98339, -81.233040000000003, 346765};
const Expected PARIS_FRANCE = {"Paris", "\xC3\x8Ele-de-France Region", "France", "FR", "Europe/Paris",
                               48.853409999999997, 2.3488000000000002, 2138551};
// Has 24782 people against 2138551 in the French Paris, so finding it shows that the qualifier is
// applied before people are compared.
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
        // Null when the line must find nothing.
        const Expected* expected;
        const char* why;
    };
    // In "Springfield, USA, IL,, " the commas after USA and IL each move on to a new part; the
    // next comma meets a part without a key, so that part is used again, and the last blank adds
    // nothing to it. Two parts remain, and Illinois fits both. In the row with a byte order mark
    // inside the name, the H has already ended the search for a mark, so U+FEFF is kept as a
    // character of the key and no name matches.
    const Row rows[] = {
        {"Haifa", &HAIFA, "one place of that name"},
        {"  HAIFA ", &HAIFA, "the key, not the text"},
        {"Kalispell, MT", &KALISPELL, "MT: Montana's code, US-MT"},
        {"Springfield, Illinois", &SPRINGFIELD_ILLINOIS, "the state chooses"},
        {"Springfield, Oregon", &SPRINGFIELD_OREGON, "the state chooses"},
        {"springfield,OREGON", &SPRINGFIELD_OREGON, "the qualifier's key"},
        {"Springfield", &SPRINGFIELD_MISSOURI, "the most people of eight"},
        {"Springfield, us", &SPRINGFIELD_MISSOURI, "every one is in US: the most people"},
        {"Springfield,", &SPRINGFIELD_MISSOURI, "an empty qualifier"},
        {"Springfield, Oregon, USA", &SPRINGFIELD_OREGON, "every part fits"},
        {"Springfield, Illinois, United States of America", &SPRINGFIELD_ILLINOIS, "the Found line's own form"},
        {"Springfield, IL", &SPRINGFIELD_ILLINOIS, "a state code"},
        {"Springfield, USA, IL,, ", &SPRINGFIELD_ILLINOIS, "parts in any order; empty parts are none"},
        {"Springfield, Oregon, Canada", nullptr, "one part that fits no Springfield"},
        {"Springfield, Illinois, Oregon", nullptr, "each part must fit the same place"},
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
        {"Z\x81rich, Schweiz", &ZURICH, "ü in code page 437; the country in German"},
        {"Zurich, Mars", nullptr, "a qualifier that fits no Zurich is binding"},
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
        const bool found = foundPlace(queryOf(row.line), place);
        // Ends the test on a mismatch, so row.expected is not followed when it is null.
        ASSERT_EQ(found, row.expected != nullptr) << row.line;
        if (found) expectPlace(place, *row.expected);
    }
}

/// A place by the names the Found line shows and its code.
struct Named {
    const char* name;
    const char* state;
    const char* countryCode;
};

// Compares what tells places of one name apart and leaves out the coordinates, zone and people.
// Callers check that a place was found first, since rows that expect nothing have null names here.
void expectNamed(const Place& place, const Named& expected) {
    EXPECT_STREQ(place.name, expected.name);
    EXPECT_STREQ(place.state, expected.state);
    EXPECT_STREQ(place.countryCode, expected.countryCode);
}

TEST(FindPlace, NamesInEveryLanguageStateCodesAndABindingQualifier) {
    struct Row {
        const char* line;
        Named expected;  // name nullptr: nothing found
        const char* why;
    };
    // The qualifier "D.C." has the key "d c", as the full stop between the letters becomes a blank
    // and the last one is trimmed. The index holds qualifier keys without blanks, so the typed
    // part must lose its own as well before it can equal "dc".
    const Row rows[] = {
        {"M\xC3\xBCnchen", {"Munich", "Bavaria", "DE"}, "German"},
        {"K\xC3\xB6ln", {"Cologne", "North Rhine-Westphalia", "DE"}, "German"},
        {"Wien", {"Vienna", "Vienna", "AT"}, "German"},
        {"\xD8\xAA\xD9\x87\xD8\xB1\xD8\xA7\xD9\x86", {"Tehran", "Tehran Province", "IR"}, "Persian, in its script"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", {"Moscow", "Moscow", "RU"}, "Russian"},
        {"Teheran", {"Tehran", "Tehran Province", "IR"}, "German and Dutch"},
        {"Bombay", {"Mumbai", "Maharashtra", "IN"}, "an older name some languages keep"},
        {"Ciudad de M\xC3\xA9xico", {"Mexico City", "Mexico City", "MX"}, "Spanish"},
        {"New Delhi", {"New Delhi", "National Capital Territory of Delhi", "IN"},
         "the English name first, though another language calls Delhi so"},
        {"Portland, ME", {"Portland", "State of Maine", "US"}, "US-ME: French calls the state Maine"},
        {"Portland, Maine", {"Portland", "State of Maine", "US"}, "the state as other languages name it"},
        {"Portland, ME, USA", {"Portland", "State of Maine", "US"}, "a code and the alpha-3 code"},
        {"Portland, Tasmania", {nullptr, nullptr, nullptr}, "no Portland there: binding"},
        {"Washington, DC", {"Washington D.C.", "District of Columbia", "US"},
         "no English Washington fits: the one other languages call Washington"},
        {"Washington, D.C.", {"Washington D.C.", "District of Columbia", "US"}, "keys compared without blanks"},
        {"Washington", {"Washington", "England", "GB"}, "without a qualifier the English name wins"},
        {"Birmingham, AL", {"Birmingham", "Alabama", "US"}, "US-AL"},
        {"Birmingham, UK", {"Birmingham", "England", "GB"}, "UK for GB"},
        {"Paris, TX", {"Paris", "Texas", "US"}, "US-TX"},
        {"Paris, Frankreich", {"Paris", "\xC3\x8Ele-de-France Region", "FR"}, "the country in German"},
        {"Paris, Ontario", {nullptr, nullptr, nullptr}, "no Paris in Ontario: binding"},
        {"Sydney, NS", {"Sydney", "Nova Scotia", "CA"}, "CA-NS, over Sydney in New South Wales"},
        {"Sydney, NSW", {"Sydney", "New South Wales", "AU"}, "AU-NSW"},
        {"K\xC3\xB6ln, Deutschland", {"Cologne", "North Rhine-Westphalia", "DE"}, "both in German"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0, \xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F",
         {"Moscow", "Moscow", "RU"}, "both in Russian: a qualifier beyond ASCII"},
        {"San Jos\xC3\xA9, Costa Rica", {"San Jos\xC3\xA9", "San Jos\xC3\xA9", "CR"}, "over San Jose, California"},
        {"Burgdorf", {"Burgdorf, Hanover", "Lower Saxony", "DE"}, "the part before a comma of the name's own"},
        {"Burgdorf, Hanover", {"Burgdorf, Hanover", "Lower Saxony", "DE"}, "and the part after it qualifies"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const PlaceLookup lookup = lookUpPlace(queryOf(row.line));
        // Tells that the name has a key, not that a place was found, so it also holds for the rows
        // that expect nothing.
        EXPECT_TRUE(lookup.named);
        ASSERT_EQ(lookup.found, row.expected.name != nullptr) << row.line;
        if (lookup.found) expectNamed(lookup.place, row.expected);
    }
}

// The order of the expected names matters, as they are compared one by one, and so does their
// number: a name too many fails just as a missing one does.
TEST(LookUpPlace, NamesCloseToOneNotFound) {
    struct Row {
        const char* line;
        std::vector<Named> close;
        const char* why;
    };
    // "Chicgo" has six characters, so names up to distance 2 count. Chicago (an a added) and Chico
    // (the g left out) are at 1 and come first, by people; Chino and Chacao need two edits and
    // follow. "Hafa" has four characters, so the limit is 1: Hama, Hala and Yāfā replace one
    // letter and Haifa adds one.
    const Row rows[] = {
        {"Chicgo",
         {{"Chicago", "Illinois", "US"},
          {"Chico", "California", "US"},
          {"Chino", "California", "US"},
          {"Chacao", "Miranda", "VE"},
          {"Chino", "Nagano", "JP"}},
         "distance 1 first, then the most people at distance 2; five of seven"},
        {"Sain Petersbrg", {{"Saint Petersburg", "Saint Petersburg", "RU"}}, "two letters left out"},
        {"Saint Petresburg", {{"Saint Petersburg", "Saint Petersburg", "RU"}}, "two neighbours swapped count 1"},
        {"Zurch", {{"Zurich", "Canton of Zurich", "CH"}, {"Kerch", "Autonomous Republic of Crimea", "UA"},
                   {"F\xC3\xBCrth", "Bavaria", "DE"}, {"H\xC3\xBCrth", "North Rhine-Westphalia", "DE"},
                   {"Aurich", "Lower Saxony", "DE"}},
         "five characters: distance 2 too; the tie at 2 by people"},
        {"Iqaluit", {}, "nothing close"},
        {"Xyzzyville", {}, "nothing close"},
        {"Hafa", {{"Hama", "Hama Governorate", "SY"}, {"Haifa", "Haifa District", "IL"},
                  {"Hala", "Sindh Province", "PK"}, {"Y\xC4\x81\x66\xC4\x81", "Northern District", "IL"}},
         "four characters: distance 1, by people"},
        {"Lndn", {}, "London is 2 away: too far for four characters"},
        {"Lodn", {{"Lodz", "\xC5\x81\xC3\xB3\x64\xC5\xBA Voivodeship", "PL"}, {"Lod", "Central District", "IL"},
                  {"Lodi", "California", "US"}, {"Lodi", "Lombardy", "IT"}, {"Lodi", "New Jersey", "US"}},
         "four characters: London, 2 away, is not among them"},
        {"Londn, Canada", {{"London", "Ontario", "CA"}}, "only the close names that fit the qualifier"},
        {"Londn, Atlantis", {{"London", "England", "GB"}, {"London", "Ontario", "CA"},
                             {"Lodz", "\xC5\x81\xC3\xB3\x64\xC5\xBA Voivodeship", "PL"},
                             {"Loudi", "Hunan Province", "CN"}, {"Bonn", "North Rhine-Westphalia", "DE"}},
         "none fits the qualifier: all of them"},
        {"Paris, Ontario", {{"Paris", "\xC3\x8Ele-de-France Region", "FR"}, {"Paris", "Texas", "US"}},
         "the name's own places when the qualifier fits none, by people"},
        {"Portland, Tasmania", {{"Portland", "Oregon", "US"}, {"Portland", "State of Maine", "US"},
                                {"Portland", "Texas", "US"}},
         "the Portlands"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const PlaceLookup lookup = lookUpPlace(queryOf(row.line));
        EXPECT_TRUE(lookup.named);
        ASSERT_FALSE(lookup.found) << row.line;
        // Must stop the test when the counts differ, because the loop after it uses closeCount to
        // index row.close.
        ASSERT_EQ(lookup.closeCount, static_cast<int>(row.close.size())) << row.line;
        for (int i = 0; i < lookup.closeCount; ++i) expectNamed(lookup.close[i], row.close[static_cast<std::size_t>(i)]);
    }

    // Nothing is said for a line whose name has no key.
    for (const char* line : {"", "  ", ", Israel", "--,"}) {
        SCOPED_TRACE(line);
        const PlaceLookup lookup = lookUpPlace(queryOf(line));
        // The name's key alone decides this. In ", Israel" the comma comes first, so the text goes
        // to the qualifier and the name stays empty; blanks and dashes before any letter leave no
        // key either.
        EXPECT_FALSE(lookup.named);
        EXPECT_FALSE(lookup.found);
        EXPECT_EQ(lookup.closeCount, 0);
    }
}

// These lines fail as typed and depend on the text that feedPlaceQuery keeps beside the keys,
// since a key no longer shows where the words or the umlaut spellings were.
TEST(LookUpPlace, ALineNotFoundWholeIsReadAgainAsPeopleWriteNames) {
    struct Row {
        const char* line;
        Named expected;  // name nullptr: nothing found
        const char* why;
    };
    // "Springfield United States" is first split as "Springfield United" and "States", which finds
    // nothing, and then before its last two words. "Rio de Janeiro Brazil" succeeds at the first
    // split, so the second is not tried. "Muenchen Germany" fails whole and split, then whole with
    // ü, and is found when that last reading is split.
    const Row rows[] = {
        {"Portland ME", {"Portland", "State of Maine", "US"}, "split before the last word"},
        {"Springfield IL", {"Springfield", "Illinois", "US"}, "a state code"},
        {"Munich Germany", {"Munich", "Bavaria", "DE"}, "a country"},
        {"  Portland \tME  ", {"Portland", "State of Maine", "US"}, "blanks and tabs around the words"},
        {"Rio de Janeiro Brazil", {"Rio de Janeiro", "Rio de Janeiro", "BR"}, "the last word first"},
        {"Springfield United States", {"Springfield", "Missouri", "US"}, "then the last two words"},
        {"Muenchen", {"Munich", "Bavaria", "DE"}, "ue read as \xC3\xBC"},
        {"Koeln", {"Cologne", "North Rhine-Westphalia", "DE"}, "oe as \xC3\xB6"},
        {"ZUERICH", {"Zurich", "Canton of Zurich", "CH"}, "in any case"},
        {"Koeln, Germany", {"Cologne", "North Rhine-Westphalia", "DE"}, "with a comma, whole"},
        {"Muenchen Germany", {"Munich", "Bavaria", "DE"}, "then split"},
        {"Paris Ontario", {nullptr, nullptr, nullptr}, "split, the qualifier still binds"},
        {"Muenchen, Austria", {nullptr, nullptr, nullptr}, "a comma's line is not split again"},
        {"Springfield, Illinois US", {nullptr, nullptr, nullptr}, "nor is one with a comma split"},
        {"Xyzzyville Oregon", {nullptr, nullptr, nullptr}, "found after no retry"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const PlaceLookup lookup = lookUpPlace(queryOf(row.line));
        ASSERT_EQ(lookup.found, row.expected.name != nullptr) << row.line;
        if (lookup.found) expectNamed(lookup.place, row.expected);
    }
    // The close names are those of the line as typed, not of a reading of it.
    const PlaceLookup ontario = lookUpPlace(queryOf("Paris Ontario"));
    // The row "Paris, Ontario" in the close names test offers two places called Paris. None here
    // shows that the split reading, though tried, adds nothing to the close names: the whole line
    // is taken as one name, and no name is near it.
    EXPECT_EQ(ontario.closeCount, 0);
    // A line longer than the text kept is read as typed alone.
    const PlaceLookup longLine = lookUpPlace(queryOf("Portland" + std::string(PLACE_LINE_TEXT_CAPACITY, ' ') + "ME"));
    // The line has 8 + 512 + 2 = 522 bytes and the text holds 512, so textCut is set. Its key is
    // merely "portland me", well within the key's capacity, so the cut text is what rules out the
    // split that finds "Portland ME" above.
    EXPECT_FALSE(longLine.found);
}

// Checks the second group of close names, those that begin with the typed key and a blank. It
// fills the places that the near names leave free, up to five in all, and the qualifier is applied
// to each group separately.
TEST(LookUpPlace, CloseNamesGoOnWithTheLongerNamesThatBeginWithTheName) {
    struct Row {
        const char* line;
        std::vector<Named> close;
        const char* why;
    };
    // "Sao Joao" has eight characters, so São José, two letters different, is near enough and
    // comes first whatever its people; four longer names then fill the list. With Minas Gerais as
    // the qualifier, São José still stays, as no near name fits, while the longer names shrink to
    // the two in that state.
    const Row rows[] = {
        {"Hofheim", {{"Losheim", "Saarland", "DE"}, {"Hofheim am Taunus", "Hesse", "DE"}},
         "the near names first, then the longer"},
        {"Sao Joao",
         {{"S\xC3\xA3o Jos\xC3\xA9", "Santa Catarina", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o de Meriti", "Rio de Janeiro", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o del Rei", "Minas Gerais", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o da Boa Vista", "S\xC3\xA3o Paulo", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o dos Inhamuns", "Cear\xC3\xA1", "BR"}},
         "the longer names by people, five in all"},
        {"Hofheim, Hesse", {{"Losheim", "Saarland", "DE"}, {"Hofheim am Taunus", "Hesse", "DE"}},
         "each group by itself: no near name fits Hesse, so the near ones all stay"},
        {"Sao Joao, Minas Gerais",
         {{"S\xC3\xA3o Jos\xC3\xA9", "Santa Catarina", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o del Rei", "Minas Gerais", "BR"},
          {"S\xC3\xA3o Jo\xC3\xA3o Nepomuceno", "Minas Gerais", "BR"}},
         "of the longer names only those that fit the qualifier, when some do"},
        {"Chicgo", {{"Chicago", "Illinois", "US"}, {"Chico", "California", "US"}, {"Chino", "California", "US"},
                    {"Chacao", "Miranda", "VE"}, {"Chino", "Nagano", "JP"}},
         "none longer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const PlaceLookup lookup = lookUpPlace(queryOf(row.line));
        ASSERT_FALSE(lookup.found) << row.line;
        ASSERT_EQ(lookup.closeCount, static_cast<int>(row.close.size())) << row.line;
        for (int i = 0; i < lookup.closeCount; ++i) expectNamed(lookup.close[i], row.close[static_cast<std::size_t>(i)]);
    }
}

TEST(CloseDistance, IsTheOptimalStringAlignmentDistance) {
    struct Row {
        const char32_t* a;
        const char32_t* b;
        int limit;
        // The true distance up to the limit, and limit + 1 for anything beyond it. "hafa" and
        // "hamaa" under a limit of 1 therefore expect 2, which tells a caller that they are too
        // far apart and not how far.
        int distance;
        const char* why;
    };
    const Row rows[] = {
        {U"chicago", U"chicago", 2, 0, "the same"},
        {U"chicgo", U"chicago", 2, 1, "one left out"},
        {U"chicago", U"chicgo", 2, 1, "one more"},
        {U"chicago", U"chicaho", 2, 1, "one replaced"},
        {U"chicago", U"chiacgo", 2, 1, "two neighbours swapped"},
        {U"ca", U"abc", 2, 3, "no substring edited twice: 3 (Damerau-Levenshtein would say 2), over the limit"},
        {U"zurch", U"kerch", 2, 2, "two replaced"},
        {U"hafa", U"hamaa", 1, 2, "beyond the limit: the limit and one"},
        {U"a", U"abcd", 2, 3, "lengths 3 apart"},
        {U"\u043C\u043E\u0441\u043A\u0432\u0430", U"\u043C\u043E\u0441\u043A\u0430", 1, 1,
         "characters, not bytes"},
        {U"", U"ab", 2, 2, "from nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const std::u32string a = row.a;
        const std::u32string b = row.b;
        // Lengths are passed in characters. In the Cyrillic row one letter is missing, a distance
        // of 1; counted in UTF-8 bytes it would be 2 and over the limit of 1.
        EXPECT_EQ(closeDistance(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), row.limit),
                  row.distance);
    }
}

std::u32string charactersOf(const std::string& key) {
    // One slot for each byte of the longest key is enough, because a UTF-8 character takes at
    // least one byte.
    char32_t characters[PLACE_KEY_CAPACITY];
    const int count = keyCharacters(key.data(), static_cast<int>(key.size()), characters, PLACE_KEY_CAPACITY);
    return std::u32string(characters, static_cast<std::size_t>(count));
}

/// The places close to a key by a plain scan of every English name key, in
/// the lookup's order: the reference for the index.
std::vector<std::uint32_t> closeByScan(const std::string& key, const std::vector<std::u32string>& englishKeys,
                                       std::size_t capacity = PLACE_CLOSE_CAPACITY) {
    // The limit depends on the typed key's characters, not its bytes, so a short name in another
    // script is held to the same rule as a Latin one. Entry i of englishKeys must be the decoded
    // key of ENGLISH_NAMES[i], as the loop takes the place from there.
    const std::u32string typed = charactersOf(key);
    const int length = static_cast<int>(typed.size());
    const int limit = length <= 4 ? 1 : 2;
    std::vector<std::pair<int, std::uint32_t>> found;  // distance, place
    for (int i = 0; i < ENGLISH_NAME_COUNT; ++i) {
        const std::u32string& name = englishKeys[static_cast<std::size_t>(i)];
        const int apart = static_cast<int>(name.size()) - length;
        // Each edit changes the length by one at most, so a difference in length beyond the limit
        // already rules a name out. For six typed characters and a limit of 2, names of 4 to 8
        // characters are measured.
        if (apart > limit || -apart > limit) continue;  // as far at least: not close
        const int distance = closeDistance(typed.data(), length, name.data(), static_cast<int>(name.size()), limit);
        if (distance <= limit) found.emplace_back(distance, ENGLISH_NAMES[i].place);
    }
    // Nearest first, then the most people, then the lower place index. The last step makes the
    // order of different places definite, so the result can be compared entry by entry with the
    // lookup's.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        const std::uint32_t people = PLACE_ROWS[a.second].population;
        const std::uint32_t otherPeople = PLACE_ROWS[b.second].population;
        return people != otherPeople ? people > otherPeople : a.second < b.second;
    });
    std::vector<std::uint32_t> places;
    for (const auto& entry : found) {
        // A place can have two English keys, as "Burgdorf, Hanover" has "burgdorf hanover" and
        // "burgdorf", and both may be near. The list is sorted already, so the entry kept is the
        // nearer one.
        if (std::find(places.begin(), places.end(), entry.second) == places.end()) places.push_back(entry.second);
    }
    // The cut comes after repeats are dropped; before that, a place listed twice could push
    // another one out of the five.
    if (places.size() > capacity) places.resize(capacity);
    return places;
}

TEST(LookUpPlace, TheIndexFindsWhatAScanOfEveryNameFinds) {
    // Every 401st place's name, with one or two edits at its start, its
    // middle or its end (the index holds deletions of the first characters
    // only): the close names must be those of a plain scan.
    std::vector<std::u32string> englishKeys;
    // Decoded once here, because the scan goes through the whole list again for each edited name.
    for (int i = 0; i < ENGLISH_NAME_COUNT; ++i) englishKeys.push_back(charactersOf(PLACE_KEY_TEXT + ENGLISH_NAMES[i].key));
    int checked = 0;
    for (int i = 0; i < PLACE_COUNT; i += 401) {
        std::string name;
        ASSERT_TRUE(placeKey(PLACE_TEXT + PLACE_ROWS[i].name, name));
        if (name.size() < 3 || name.find(',') != std::string::npos) continue;
        // Edits on ASCII keys only, so that a byte is a character.
        if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            continue;
        }
        const std::size_t middle = name.size() / 2;
        // For "haifa" the middle is 2 and the edits are "qhaifa", "aifa", "ahifa", "xqaifa",
        // "hazzifa" and "hafaq". Each is one or two edits from the key, and between them they
        // change its start, middle and end.
        const std::string edits[] = {
            "q" + name,                                                   // one more at the start
            name.substr(1),                                               // the first left out
            std::string(1, name[1]) + name[0] + name.substr(2),           // the first two swapped
            "xq" + name.substr(1),                                        // two edits at the start
            name.substr(0, middle) + "zz" + name.substr(middle),          // two more inside
            name.substr(0, middle) + name.substr(middle + 1) + "q",       // one out, one more at the end
        };
        for (const std::string& typed : edits) {
            SCOPED_TRACE(typed);
            PlaceQuery query = queryOf(typed);
            const PlaceLookup lookup = lookUpPlace(query);
            std::string key;
            // The edited text is made into a key again because an edit can leave a blank at the
            // front: "a coruna" without its first letter is " coruna", whose key is "coruna". The
            // scan must start from the same key as the lookup.
            ASSERT_TRUE(placeKey(typed, key));
            if (lookup.found) continue;  // the edit made another place's name
            const std::vector<std::uint32_t> expected = closeByScan(key, englishKeys);
            ASSERT_EQ(lookup.closeCount, static_cast<int>(expected.size()));
            for (int c = 0; c < lookup.closeCount; ++c) {
                // Compares addresses, not letters: the lookup's name must point into PLACE_TEXT at
                // the offset of the expected row. A lookup that copied its texts would fail here
                // even with the right names.
                EXPECT_EQ(lookup.close[c].name, PLACE_TEXT + PLACE_ROWS[expected[static_cast<std::size_t>(c)]].name);
            }
            ++checked;
        }
    }
    // Guards against passing without having tested much, since short keys, keys beyond ASCII and
    // edits that find a place are all skipped.
    EXPECT_GT(checked, 250) << checked;
    // "Lodn" of the table above has more than five close names.
    // "Chicgo" of the table above has seven close names, of which five are shown.
    EXPECT_EQ(closeByScan("chicgo", englishKeys, PLACE_COUNT).size(), 7u);
}

/// Whether key is one of the English name keys of a place's name: its
/// own, or the part's before a comma of its own.
bool isEnglishKeyOf(const std::string& key, const char* name) {
    const std::string text = name;
    // Without a comma, find gives npos and substr returns the whole text, so both comparisons are
    // the same. "Burgdorf, Hanover" accepts "burgdorf hanover" and "burgdorf".
    return keyOf(text) == key || keyOf(text.substr(0, text.find(','))) == key;
}

// Goes through the whole table, so the checks in the loop are ASSERTs: a broken index stops at the
// first bad place instead of reporting a failure for each one.
TEST(FindPlace, EveryPlaceIsFoundByItsNameAndCountryCode) {
    // Every key of the table must be in the index where the search looks
    // for it, non-ASCII keys too, and a qualifier that names the place's
    // own country must keep a place of that name. A name with a comma of
    // its own is found too: its part before the comma is a name, and the
    // part after it fits the place.
    int withComma = 0;
    for (int i = 0; i < PLACE_COUNT; ++i) {
        const PlaceRow& row = PLACE_ROWS[i];
        const std::string name = PLACE_TEXT + row.name;
        SCOPED_TRACE(name);
        Place place;
        if (name.find(',') != std::string::npos) {
            ++withComma;
            // Fed as a place line, the name splits at its own comma, so this passes when the index
            // holds both the part before it as a name and the part after it as a qualifier of the
            // place.
            ASSERT_TRUE(foundPlace(queryOf(name), place));
            ASSERT_STREQ(place.name, name.c_str());
            continue;
        }
        const std::string key = keyOf(name);
        ASSERT_TRUE(foundPlace(queryOf(name), place));
        // The place found may be another of the same name with more people, so its key is compared
        // and not its row.
        ASSERT_TRUE(isEnglishKeyOf(key, place.name)) << place.name;
        // The code fits this place, so a place of that name is found: this
        // one, or one with as many people or more that the code also fits
        // (Bella Vista, AR finds Bella Vista in Arkansas, US-AR).
        ASSERT_TRUE(foundPlace(queryOf(name + ", " + (PLACE_TEXT + row.countryCode)), place));
        ASSERT_TRUE(isEnglishKeyOf(key, place.name)) << place.name;
        // A code can stand for a country and a state at once, as IL does for Israel and Illinois.
        // This row fits its own code and is a candidate itself, so a winner from another country
        // must have at least as many people.
        if (std::strcmp(place.countryCode, PLACE_TEXT + row.countryCode) != 0) {
            ASSERT_GE(place.population, row.population);
        }
    }
    // Shows that the branch for names with a comma was taken, and draws attention when new data
    // adds or removes such a name.
    EXPECT_EQ(withComma, 1);  // "Burgdorf, Hanover"
}

TEST(FindPlace, AKeyTooLongForTheTableIsNotFound) {
    // A long line is read to its end in fixed space; its key cannot match
    // even when its start is a place's.
    PlaceQuery query = queryOf("Haifa");
    // The five letters of the name and 123 more fill the key; the next one sets tooLong, and later
    // characters are passed over. The text kept stops at its own capacity in the same way, so the
    // line is not split and read again.
    for (int i = 0; i < 1000000; ++i) feedPlaceQuery(query, 'a');
    Place place;
    EXPECT_FALSE(foundPlace(query, place));
    // A long qualifier fits no place, and a qualifier is binding.
    query = queryOf("Springfield, Oregon");
    // The name's key is still "springfield", which has places, so the failure comes from the
    // qualifier part that has outgrown its key.
    for (int i = 0; i < 1000000; ++i) feedPlaceQuery(query, 'x');
    EXPECT_FALSE(foundPlace(query, place));
    // So do more parts than are kept, however short; as many are read.
    static_assert(PLACE_QUALIFIER_CAPACITY == 6, "the lines below have 6 and 7 parts");
    // Each of the seven parts would fit the Oregon place by itself. The seventh lands in the extra
    // slot after the six that count, and a key there means that no place fits.
    EXPECT_FALSE(foundPlace(queryOf("Springfield, Oregon, US, USA, Oregon, US, USA, Oregon"), place));
    // The comma after the sixth part moves on to the extra slot, but just blanks and commas
    // follow, so that slot stays without a key and the six parts are judged as usual.
    ASSERT_TRUE(foundPlace(queryOf("Springfield, Oregon, US, USA, Oregon, US, USA,, ,"), place));
    expectPlace(place, SPRINGFIELD_OREGON);
}

TEST(FindPlace, OneBadByteAnywhereMakesTheLineCodePage437) {
    // "Zürich" in UTF-8 before the comma, a byte that is not UTF-8 after
    // it: the whole line is read as code page 437, so the name is not Zurich.
    Place place;
    // Read as code page 437 the name is "z├╝rich". The UTF-8 reading had already made "zurich"
    // before the comma, so this fails if the choice is made for each part and not for the whole
    // line.
    EXPECT_FALSE(foundPlace(queryOf("Z\xC3\xBCrich, \x81"), place));
    // A comma inside a character cut short also breaks UTF-8.
    EXPECT_FALSE(foundPlace(queryOf("Z\xC3,rich"), place));
}

TEST(FindPlace, TheQueryCanBeAskedPartWay) {
    // A lookup does not change the query: feeding goes on after it.
    PlaceQuery query = queryOf("\xEF\xBB");
    Place place;
    // Both bytes are still held as a possible byte order mark. The lookup has to judge the line as
    // if it ended here without releasing them in the query itself.
    EXPECT_FALSE(foundPlace(query, place));
    // The first byte completes the mark, so the three are dropped and the name starts at H. Had
    // the lookup released the two held bytes, this one would be read as text and the name would
    // not be Haifa.
    for (const char c : std::string("\xBFHaifa")) feedPlaceQuery(query, static_cast<unsigned char>(c));
    ASSERT_TRUE(foundPlace(query, place));
    expectPlace(place, HAIFA);
}

}  // namespace

}  // namespace korvex
