#include "dialogue/coordinate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogue/test_console.h"

namespace korvex {
namespace {

// These texts repeat the literals in checkCoordinate and askCoordinate, so a change of wording
// there has to be made here too.
constexpr const char* BAD_COUNT = "Bad or missing coordinate value";
constexpr const char* BAD_LATITUDE_LETTER = "Latitude must be North (N) or South (S)";
constexpr const char* BAD_LONGITUDE_LETTER = "Longitude must be West (W) or East (E)";
constexpr const char* TOO_BIG = "Total of degrees+minutes+seconds too big";
constexpr const char* OUT_OF_RANGE = "One or more values is out of range";

constexpr CoordinateKind LAT = CoordinateKind::Latitude;
constexpr CoordinateKind LON = CoordinateKind::Longitude;

TEST(ScanCoordinate, CountsItemsAsAFormattedScanDoesAndSaysWhatFollows) {
    struct Row {
        const char* reply;
        int count;
        const char* word;
        bool followed;
    };
    const Row rows[] = {
        {"48 11 45 N", 4, "N", false},
        {"48 11 45N", 4, "N", false},
        {"114 18 47e", 4, "e", false},
        {"48 11 45", 3, "", false},
        {"48 11", 2, "", false},
        {"48", 1, "", false},
        {"", 0, "", false},
        {"   \t ", 0, "", false},
        {"N 48 11 45", 0, "", true},
        {"48 11 45 Northernmost", 4, "Northernm", false},
        {"48 11 45 N.", 4, "N.", false},
        {"32 49 N", 3, "N", false},
        {"32.8167N", 2, "N", false},
        {"48\xC2\xB0" "11'45\"N", 4, "N", false},
        // What follows the coordinate: a word, another coordinate, an item that is no number.
        {"  48.5\t0 0   s  trailing", 4, "s", true},
        {"35 41 21 N garbage", 4, "N", true},
        {"32 49 N x", 3, "N", true},
        {"48 x 45 N", 2, "x", true},
        {"12 x N", 2, "x", true},
        {"48 11 45 N, 2 E", 4, "N", true},  // the word ends at a comma
        {"48 11 45 N,", 4, "N", true},
        {"48 11 45 N5", 4, "N", true},      // and at a digit
        {"48 11 45 N-", 4, "N", true},      // and at a sign
        {"1e1", 2, "e", true},              // so this is no longitude of 1 E
        {"0 0 0,", 0, "", true},            // and a comma
        {"48.11.45 N", 0, "", true},        // a point after a number: unreadable
        {"45,5 N", 0, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        const CoordinateAttempt attempt = scanCoordinate(row.reply);
        EXPECT_EQ(attempt.count, row.count);
        EXPECT_STREQ(attempt.word, row.word);
        EXPECT_EQ(attempt.followed, row.followed);
    }
}

TEST(DmsToDegrees, LimitsAndOutcomes) {
    constexpr DmsCheck OK = DmsCheck::Accepted;
    constexpr DmsCheck RANGE = DmsCheck::OutOfRange;
    constexpr DmsCheck BIG = DmsCheck::TooBig;
    struct Row {
        double d, m, s;
        CoordinateKind kind;
        DmsCheck check;
        double expected;  // when OK
    };
    // The components are judged before their total. 91 degrees of latitude is out of range by
    // itself, but in 90 0 1 each part is valid and only the sum, about 90.00028, is above the
    // limit, hence the other outcome. NaN fails each comparison it enters, so it ends as out of
    // range.
    const Row rows[] = {
        {90, 0, 0, LAT, OK, 90.0},     {89, 59, 60, LAT, RANGE, 0}, {90, 0, 1, LAT, BIG, 0},
        {91, 0, 0, LAT, RANGE, 0},     {180, 0, 0, LON, OK, 180.0}, {180, 0, 0.5, LON, BIG, 0},
        {-48, 11, 45, LAT, RANGE, 0},  {48, -1, 0, LAT, RANGE, 0},
        {48, 60, 0, LAT, RANGE, 0},    {100, 0, 0, LAT, RANGE, 0},  {100, 0, 0, LON, OK, 100.0},
        {48.5, 0, 0, LAT, OK, 48.5},   {0, 0, 0, LAT, OK, 0.0},     {NAN, 0, 0, LAT, RANGE, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.d << " " << row.m << " " << row.s);
        const DmsDegrees value = dmsToDegrees(row.d, row.m, row.s, row.kind);
        EXPECT_EQ(value.check, row.check);
        if (row.check == OK) {
            // Exact equality holds because the accepted rows have zero minutes and seconds, which
            // leaves the degrees unchanged by the sum.
            EXPECT_EQ(value.degrees, row.expected);
        }
    }
    // 11 / 60 + 45 / 3600 is 0.183333 + 0.0125, which binary fractions only approximate, hence the
    // tolerance.
    EXPECT_NEAR(dmsToDegrees(48, 11, 45, LAT).degrees, 48.195833333, 1e-9);
}

/// A reply and what checkCoordinate must make of it.
struct CoordinateRow {
    const char* reply;
    CoordinateKind kind;
    // The result counts north and west as +1, south and east as -1. For longitudes this is the
    // reverse of typed decimal degrees, where east is positive.
    int sign;  // 0: refused
    // Not negative even for south or east: the hemisphere is in sign alone.
    double value;
    // In the order they are reported; empty for an accepted reply.
    std::vector<const char*> messages;
};

void expectChecked(const CoordinateRow& row) {
    SCOPED_TRACE(row.reply);
    const CoordinateCheck check = checkCoordinate(row.reply, row.kind);
    EXPECT_EQ(check.accepted, row.sign != 0);
    if (row.sign != 0) {
        EXPECT_EQ(check.sign, row.sign);
        EXPECT_NEAR(check.value, row.value, 1e-8);
    }
    ASSERT_EQ(check.messageCount, static_cast<int>(row.messages.size()));
    for (int i = 0; i < check.messageCount; ++i) EXPECT_STREQ(check.messages[i].english, row.messages[i]);
}

TEST(CheckCoordinate, AcceptsOrNamesEveryFaultInOrder) {
    // A missing letter returns at once, but a wrong letter does not stop the range check, so "200
    // 0 0 Q" gives two messages, the letter's first. "-48 11 45 N" is first tried as decimal
    // degrees: -48 qualifies by its sign, 11 has neither sign nor point, so the reply falls
    // through to degrees, minutes and seconds, where a negative component is out of range.
    const CoordinateRow rows[] = {
        {"48 11 45 N", LAT, 1, 48.195833333, {}},
        {"114 18 47 W", LON, 1, 114.313055556, {}},
        {"33 52 0 s", LAT, -1, 33.866666667, {}},
        {"0 0 0", LAT, 1, 0.0, {}},
        {"0 0 0", LON, 1, 0.0, {}},
        {"0 0 0 S", LAT, -1, 0.0, {}},
        {"48.5 0 0 N", LAT, 1, 48.5, {}},
        {"90 0 0 N", LAT, 1, 90.0, {}},
        {"180 0 0 E", LON, -1, 180.0, {}},
        {"48 11 45N", LAT, 1, 48.195833333, {}},
        {"114 18 47 West", LON, 1, 114.313055556, {}},
        {"114 18 47 w.", LON, 1, 114.313055556, {}},
        {"48 11 45 Nord", LAT, 1, 48.195833333, {}},
        {"48 11 45", LAT, 0, 0, {BAD_COUNT}},
        {"", LAT, 0, 0, {BAD_COUNT}},
        {"48 11", LON, 0, 0, {BAD_COUNT}},
        {"95 0 0", LAT, 0, 0, {BAD_COUNT}},  // a bad count hides every other fault
        {"89 59 60 N", LAT, 0, 0, {OUT_OF_RANGE}},
        {"90 0 1 N", LAT, 0, 0, {TOO_BIG}},
        {"91 0 0 N", LAT, 0, 0, {OUT_OF_RANGE}},
        {"180 0 0.5 W", LON, 0, 0, {TOO_BIG}},
        {"-48 11 45 N", LAT, 0, 0, {OUT_OF_RANGE}},
        {"48 11 45 E", LAT, 0, 0, {BAD_LATITUDE_LETTER}},
        {"114 18 47 N", LON, 0, 0, {BAD_LONGITUDE_LETTER}},
        {"200 0 0 Q", LON, 0, 0, {BAD_LONGITUDE_LETTER, OUT_OF_RANGE}},
        {"90 0 1 X", LAT, 0, 0, {BAD_LATITUDE_LETTER, TOO_BIG}},
    };
    for (const CoordinateRow& row : rows) expectChecked(row);
}

// Forms people copy from a map or a search: degrees and minutes, decimal
// degrees, and the symbols between the numbers.
TEST(CheckCoordinate, DegreesAndMinutesDecimalDegreesAndSymbols) {
    // The divisor must be a double: 49 / 60 in integers would be 0 and lose the minutes, while 49
    // / 60.0 gives 32.816667 in all.
    const double haifa = 32 + 49 / 60.0;
    const double kalispell = 48 + 11 / 60.0 + 45 / 3600.0;
    // Some literals are split after a symbol, as in "\xC2\xB0" "11", because a hex escape takes in
    // all hex digits that follow and would swallow the 11. Which symbols are blanked depends on
    // the whole reply: a single 0xF8 makes it other than UTF-8, so that byte becomes a blank but
    // the three bytes of a prime in the same reply stay and spoil the number before them.
    const CoordinateRow rows[] = {
        {"32 49 N", LAT, 1, haifa, {}},
        {"114 18.8 W", LON, 1, 114 + 18.8 / 60, {}},
        {"32.8167 N", LAT, 1, 32.8167, {}},
        {"33 52 s  ", LAT, -1, 33 + 52 / 60.0, {}},
        {"32 49N", LAT, 1, haifa, {}},
        {"34 59 East", LON, -1, 34 + 59 / 60.0, {}},
        {"32\xC2\xB0" "49\xE2\x80\xB2N", LAT, 1, haifa, {}},                   // 32°49′N
        {"48\xC2\xB0" "11'45\" N", LAT, 1, kalispell, {}},                       // 48°11'45" N
        {"48\xC2\xB0 11\xE2\x80\xB2 45\xE2\x80\xB3 N", LAT, 1, kalispell, {}},  // 48° 11′ 45″ N
        {"48\xC2\xBA" "11'45\"N", LAT, 1, kalispell, {}},                        // the ordinal for the degree
        {"48\xF8 11' 45\" N", LAT, 1, kalispell, {}},                            // code page 437's degree sign
        {"48\xA7 11 N", LAT, 1, 48 + 11 / 60.0, {}},                            // and its ordinal
        {"'32 49' N\"", LAT, 1, haifa, {}},
        // Refused as before.
        {"48 11 45", LAT, 0, 0, {BAD_COUNT}},
        {"32 49", LAT, 0, 0, {BAD_COUNT}},
        {"32 49 N x", LAT, 0, 0, {BAD_COUNT}},  // the short forms end with their word
        {"12 x N", LAT, 0, 0, {BAD_COUNT}},
        {"32 N 49", LAT, 0, 0, {BAD_COUNT}},
        {"N", LAT, 0, 0, {BAD_COUNT}},
        {"32\xB0 49 N", LAT, 0, 0, {BAD_COUNT}},  // a UTF-8 symbol's second byte alone is no symbol
        {"48\xF8 11\xE2\x80\xB2 N", LAT, 0, 0, {BAD_COUNT}},  // not UTF-8: the prime is no symbol
        // The ranges and letters of the three-number form.
        {"32 49 E", LAT, 0, 0, {BAD_LATITUDE_LETTER}},
        {"-33.87 S", LAT, 0, 0, {OUT_OF_RANGE}},  // the sign still comes only from the letter
        {"90 1 N", LAT, 0, 0, {TOO_BIG}},
        {"32 60 N", LAT, 0, 0, {OUT_OF_RANGE}},
        {"181 W", LON, 0, 0, {OUT_OF_RANGE}},
        {"200 Q", LON, 0, 0, {BAD_LONGITUDE_LETTER, OUT_OF_RANGE}},
    };
    for (const CoordinateRow& row : rows) expectChecked(row);
}

// Decimal degrees as a map or a phone gives them: north and east positive.
TEST(CheckCoordinate, DecimalDegreesAndPairs) {
    const char* MINUS = "\xE2\x88\x92";  // U+2212, as phones type it
    const CoordinateRow rows[] = {
        {"40.7128", LAT, 1, 40.7128, {}},
        {"-74.0060", LON, 1, 74.006, {}},  // west
        {"74.0060", LON, -1, 74.006, {}},  // east
        {"+48.19", LAT, 1, 48.19, {}},
        {"-33", LAT, -1, 33.0, {}},        // a sign makes it decimal degrees, with no point
        {"40.", LAT, 1, 40.0, {}},
        {".5", LON, -1, 0.5, {}},
        {"  -33.87\t", LAT, -1, 33.87, {}},
        {"-33.87\xC2\xB0", LAT, -1, 33.87, {}},  // the degree sign is a blank
        {"-0.0001", LAT, -1, 0.0001, {}},
        {"0.0", LON, 1, 0.0, {}},          // zero is west, as a place's default
        {"-0.0", LAT, 1, 0.0, {}},         // and north
        {"90.0", LAT, 1, 90.0, {}},
        {"-180.", LON, 1, 180.0, {}},
        {"90.0001", LAT, 0, 0, {OUT_OF_RANGE}},
        {"-180.5", LON, 0, 0, {OUT_OF_RANGE}},
        // A pair is read only where the caller allows one.
        {"40.7128, -74.0060", LAT, 0, 0, {BAD_COUNT}},
        {"40.7128, -74.0060", LON, 0, 0, {BAD_COUNT}},
        // Refused as before: no point and no sign, or a sign apart from its digits.
        {"40", LAT, 0, 0, {BAD_COUNT}},
        {"40 42", LAT, 0, 0, {BAD_COUNT}},
        {"40.5 30", LAT, 0, 0, {BAD_COUNT}},
        {"- 74.0", LON, 0, 0, {BAD_COUNT}},
        {"\xE2\x88\x92" "74.0\xFF", LON, 0, 0, {BAD_COUNT}},  // not UTF-8: no minus sign
    };
    for (const CoordinateRow& row : rows) expectChecked(row);
    const std::string minusLongitude = std::string(MINUS) + "74.0060";
    expectChecked({minusLongitude.c_str(), LON, 1, 74.006, {}});
    const std::string minusPair = "40.7128, " + std::string(MINUS) + "74.0060";
    EXPECT_EQ(checkCoordinate(minusPair.c_str(), LAT, true).pairLongitude, -74.006);
    const std::string minusApart = std::string(MINUS) + " 74.0";
    expectChecked({minusApart.c_str(), LON, 0, 0, {BAD_COUNT}});

    struct PairRow {
        const char* reply;
        bool accepted;
        double latitude, longitude;  // as typed, when accepted
    };
    const PairRow pairs[] = {
        {"40.7128, -74.0060", true, 40.7128, -74.006},
        {"40.7128,-74.0060", true, 40.7128, -74.006},
        {"40.7128 ,  -74.0060 ", true, 40.7128, -74.006},
        {"40.7128 -74.0060", true, 40.7128, -74.006},
        {"-33.8688, 151.2093", true, -33.8688, 151.2093},
        {"-33, +151", true, -33.0, 151.0},
        {"40.5 30", false, 0, 0},          // both must be decimal degrees
        {"40.7128, -74.0060, 3.", false, 0, 0},
        {"40.7128,, -74.0060", false, 0, 0},
        {"40.7128, -74.0060 W", false, 0, 0},
    };
    for (const PairRow& row : pairs) {
        SCOPED_TRACE(row.reply);
        const CoordinateCheck check = checkCoordinate(row.reply, LAT, true);
        EXPECT_EQ(check.accepted, row.accepted);
        EXPECT_EQ(check.pair, row.accepted);
        if (row.accepted) {
            EXPECT_EQ(check.typedDegrees, row.latitude);
            EXPECT_EQ(check.pairLongitude, row.longitude);
        }
    }
    for (const char* reply : {"91.0, 10.0", "40.0, 180.5", "-90.5, -181.0"}) {
        SCOPED_TRACE(reply);
        const CoordinateCheck check = checkCoordinate(reply, LAT, true);
        EXPECT_FALSE(check.accepted);
        ASSERT_EQ(check.messageCount, 1);  // said once, however many are out
        EXPECT_STREQ(check.messages[0].english, OUT_OF_RANGE);
    }
}

// Numbers are plain decimals, followed by the end, a blank or a hemisphere letter.
TEST(CheckCoordinate, NumberForms) {
    // "1e1" is tried as a longitude because a reading as 1 and the letter e would be accepted
    // there as 1 degree east. In "0 0 0," the comma makes the reply unreadable before the rule
    // that zeros need no letter can apply. "-0 0 0" does pass: negative zero is not below zero and
    // equals it, so the letter defaults to N.
    const CoordinateRow rows[] = {
        {"45N", LAT, 1, 45.0, {}},
        {"45.5N", LAT, 1, 45.5, {}},
        {"48 11 45N.", LAT, 1, 48.195833333, {}},
        {"45 30.", LAT, 0, 0, {BAD_COUNT}},
        {"48.11.45 N", LAT, 0, 0, {BAD_COUNT}},
        {"0x20 N", LAT, 0, 0, {BAD_COUNT}},
        {"0x1.8p2 N", LAT, 0, 0, {BAD_COUNT}},
        {"1e1", LON, 0, 0, {BAD_COUNT}},   // not 1 E
        {"1e1 0 0 N", LAT, 0, 0, {BAD_COUNT}},
        {"10 0 0e1 W", LON, 0, 0, {BAD_COUNT}},
        {"inf N", LAT, 0, 0, {BAD_COUNT}},
        {"nan 0 0 N", LAT, 0, 0, {BAD_COUNT}},
        {"45,5 N", LAT, 0, 0, {BAD_COUNT}},
        {"0 0 0,", LAT, 0, 0, {BAD_COUNT}},  // not the equator
        {"+45 0 0 N", LAT, 1, 45.0, {}},
        {"-0 0 0", LAT, 1, 0.0, {}},
    };
    for (const CoordinateRow& row : rows) expectChecked(row);
}

// A coordinate is read whole: after it only blanks, or at the latitude a longitude.
TEST(CheckCoordinate, NothingButBlanksAfterACoordinate) {
    const CoordinateRow rows[] = {
        {"35 41 21 N garbage", LAT, 0, 0, {BAD_COUNT}},
        {"35 41 21 N  ", LAT, 1, 35 + 41 / 60.0 + 21 / 3600.0, {}},
        {"32 49 N x", LAT, 0, 0, {BAD_COUNT}},
        {"48 11 45 N 5", LAT, 0, 0, {BAD_COUNT}},
        {"48 11 45 N5", LAT, 0, 0, {BAD_COUNT}},
        {"48 11 45 N,", LAT, 0, 0, {BAD_COUNT}},
        {"114 18 47 W,", LON, 0, 0, {BAD_COUNT}},
        {"48 11 45 Q 74 0 22 W", LAT, 0, 0, {BAD_COUNT}},  // no latitude, so no pair: not a letter's fault
        {"0 0 0 5", LAT, 0, 0, {BAD_COUNT}},
        {"114 18 47 W extra", LON, 0, 0, {BAD_COUNT}},
        // A pair where one coordinate is asked, or without a pair allowed.
        {"40 42 46 N 74 0 22 W", LON, 0, 0, {BAD_COUNT}},
        {"48\xC2\xB0" "08\xE2\x80\xB2N, 11\xC2\xB0" "34\xE2\x80\xB2" "E", LON, 0, 0, {BAD_COUNT}},
        {"40 42 46 N 74 0 22 W", LAT, 0, 0, {BAD_COUNT}},
        {"48 11 45 N.", LAT, 1, 48.195833333, {}},  // a word is letters and points, as before
    };
    for (const CoordinateRow& row : rows) expectChecked(row);
}

// A latitude with N or S and then a longitude, as a map app copies them: read
// as a pair at the latitude prompt, in every form one coordinate takes.
TEST(CheckMapPair, EveryFormOnEitherSide) {
    const double tehranNorth = 35 + 41 / 60.0 + 21.1 / 3600.0;
    const double tehranEast = 51 + 23 / 60.0 + 20.4 / 3600.0;
    const double newYorkNorth = 40 + 42 / 60.0 + 46 / 3600.0;
    const double newYorkWest = 74 + 0 / 60.0 + 22 / 3600.0;
    struct Row {
        const char* reply;
        double latitude, longitude;  // north and east positive
    };
    const Row rows[] = {
        {"35\xC2\xB0" "41'21.1\"N 51\xC2\xB0" "23'20.4\"E", tehranNorth, tehranEast},  // Google's
        {"35\xC2\xB0" "41'21.1\"N51\xC2\xB0" "23'20.4\"E", tehranNorth, tehranEast},   // the N's word ends at the digit
        {"40 42 46 N 74 0 22 W", newYorkNorth, -newYorkWest},
        {"40 42 46 N, 74 0 22 W", newYorkNorth, -newYorkWest},
        {"40 42 46N74 0 22W", newYorkNorth, -newYorkWest},
        {"35.6892\xC2\xB0 N, 51.3890\xC2\xB0 E", 35.6892, 51.389},  // Apple's
        {"35.6892N,51.3890E", 35.6892, 51.389},
        {"48\xC2\xB0" "08\xE2\x80\xB2N, 11\xC2\xB0" "34\xE2\x80\xB2" "E", 48 + 8 / 60.0, 11 + 34 / 60.0},
        {"33 52 s 151 12 e", -(33 + 52 / 60.0), 151.2},
        {"33 52 South, 151 12 East ", -(33 + 52 / 60.0), 151.2},
        {"40 42 46 N -74.0060", newYorkNorth, -74.006},  // a decimal longitude, east positive
        {"40 42 46 N, 74.0060", newYorkNorth, 74.006},
        {"40 42 46 N \xE2\x88\x92" "74.0060", newYorkNorth, -74.006},  // a minus sign
        {"40 42 46 N-74.0060", newYorkNorth, -74.006},                // the word ends at the sign too
        {"40 42 46 N\xE2\x88\x92" "74.0060", newYorkNorth, -74.006},
        {"40 42 46 N+74.0060", newYorkNorth, 74.006},
        {"0 0 0 S 0 0 0 W", 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        CoordinateCheck pair;
        ASSERT_TRUE(checkMapPair(row.reply, pair));
        ASSERT_TRUE(pair.accepted);
        EXPECT_NEAR(pair.sign * pair.value, row.latitude, 1e-9);
        EXPECT_TRUE(pair.pair);
        EXPECT_NEAR(pair.pairLongitude, row.longitude, 1e-9);
        const CoordinateCheck check = checkCoordinate(row.reply, LAT, true);  // as the latitude prompt reads it
        EXPECT_TRUE(check.accepted);
        EXPECT_TRUE(check.readBack);
        EXPECT_EQ(check.pairLongitude, pair.pairLongitude);
    }

    // Not of a pair's shape: refused as one coordinate.
    for (const char* reply : {"40 42 46 N", "40 42 46 N garbage", "40 42 46 E 74 0 22 W", "40 42 46 N 74 0 22 N",
                              "40 42 46 N 74 0 22", "40 42 46 N 74", "40 42 46 N,, 74 0 22 W",
                              "40 42 46 N 74 0 22 W x", "40 42 46 N 74 0 22 W, 3 E", "40.7 74 0 22 W",
                              "40 42 46 N 74.0 W 1"}) {
        SCOPED_TRACE(reply);
        CoordinateCheck untouched;
        untouched.messageCount = -1;
        EXPECT_FALSE(checkMapPair(reply, untouched));
        EXPECT_EQ(untouched.messageCount, -1);
    }

    // The latitude's fault, else the longitude's: one message, and no pair.
    const CoordinateRow refused[] = {
        {"91 0 0 N 74 0 22 W", LAT, 0, 0, {OUT_OF_RANGE}},
        {"90 0 1 N 181 0 0 W", LAT, 0, 0, {TOO_BIG}},
        {"40 42 46 N 181 0 0 W", LAT, 0, 0, {OUT_OF_RANGE}},
        {"40 42 46 N 180 0 1 E", LAT, 0, 0, {TOO_BIG}},
        {"40 42 46 N -180.5", LAT, 0, 0, {OUT_OF_RANGE}},
        {"40 60 0 S, 10 0 0 E", LAT, 0, 0, {OUT_OF_RANGE}},
    };
    for (const CoordinateRow& row : refused) {
        SCOPED_TRACE(row.reply);
        const CoordinateCheck check = checkCoordinate(row.reply, LAT, true);
        EXPECT_FALSE(check.accepted);
        ASSERT_EQ(check.messageCount, 1);
        EXPECT_STREQ(check.messages[0].english, row.messages[0]);
    }
}

TEST(AskCoordinate, SaysHowDecimalDegreesWereReadAndKeepsAPairsLongitude) {
    TestConsole t("40.7128\n");
    Coordinate result;
    EXPECT_TRUE(askCoordinate(t.console, LAT, "\nLatitude: ", result));
    EXPECT_EQ(result.value, 40.7128);  // as typed, not its seconds
    EXPECT_EQ(result.sign, 1);
    EXPECT_FALSE(result.pairGiven);
    EXPECT_EQ(t.out(), "\nLatitude: \nRead as 40 42 46 N.\n");

    TestConsole south("-0.0001\n");
    EXPECT_TRUE(askCoordinate(south.console, LAT, "\nLatitude: ", result));
    EXPECT_EQ(south.out(), "\nLatitude: \nRead as 0 0 0 S.\n");

    TestConsole pair("91.0, 10.0\n40.7128, -74.0060\n");
    EXPECT_TRUE(askCoordinate(pair.console, LAT, "\nLatitude: ", result));
    EXPECT_EQ(result.value, 40.7128);
    EXPECT_TRUE(result.pairGiven);
    EXPECT_EQ(result.pairLongitude, -74.006);
    EXPECT_EQ(pair.out(), "\nLatitude: \nLatitude: \nRead as 40 42 46 N, 74 0 22 W.\n");
    EXPECT_EQ(pair.err(), std::string("?KORVEX - Error: ") + OUT_OF_RANGE + "\n");

    // A pair in degrees, minutes and seconds: each side said in whole seconds, the longitude kept as typed.
    TestConsole symbols("35 41 21 N garbage\n35\xC2\xB0" "41'21.1\"N 51\xC2\xB0" "23'20.4\"E\n");
    EXPECT_TRUE(askCoordinate(symbols.console, LAT, "\nLatitude: ", result));
    EXPECT_NEAR(result.value, 35 + 41 / 60.0 + 21.1 / 3600.0, 1e-12);
    EXPECT_EQ(result.sign, 1);
    EXPECT_TRUE(result.pairGiven);
    EXPECT_NEAR(result.pairLongitude, 51 + 23 / 60.0 + 20.4 / 3600.0, 1e-12);
    EXPECT_EQ(symbols.out(), "\nLatitude: \nLatitude: \nRead as 35 41 21 N, 51 23 20 E.\n");
    EXPECT_EQ(symbols.err(), std::string("?KORVEX - Error: ") + BAD_COUNT + "\n");

    TestConsole atLongitude("40.7128, -74.0060\n40 42 46 N 74 0 22 W\n-74.0060\n");  // no pair here
    EXPECT_TRUE(askCoordinate(atLongitude.console, LON, "\nLongitude: ", result));
    EXPECT_EQ(result.value, 74.006);
    EXPECT_EQ(result.sign, 1);
    EXPECT_FALSE(result.pairGiven);
    EXPECT_EQ(atLongitude.out(), "\nLongitude: \nLongitude: \nLongitude: \nRead as 74 0 22 W.\n");
    EXPECT_EQ(atLongitude.err(), std::string("?KORVEX - Error: ") + BAD_COUNT + "\n?KORVEX - Error: " + BAD_COUNT + "\n");

    // The pair's longitude offered: Enter takes the decimal itself and says nothing more.
    const double offered = -74.006;
    TestConsole enter("\n");
    EXPECT_TRUE(askCoordinate(enter.console, LON, "\nLongitude (Enter for 74 0 22 W): ", result, "74 0 22 W",
                              &offered));
    EXPECT_EQ(result.value, 74.006);
    EXPECT_EQ(result.sign, 1);
    EXPECT_EQ(enter.out(), "\nLongitude (Enter for 74 0 22 W): ");
    TestConsole other("73 59 W\n");
    EXPECT_TRUE(askCoordinate(other.console, LON, "\nLongitude (Enter for 74 0 22 W): ", result, "74 0 22 W",
                              &offered));
    EXPECT_EQ(result.value, 73 + 59 / 60.0);
}

TEST(AskCoordinate, ReportsAndAsksAgainUntilValid) {
    // The first reply lacks a letter, the second has both a wrong letter and too many degrees, and
    // the third is valid. That makes three prompts and three messages, two of them for a single
    // reply.
    TestConsole t("33 52\n200 0 0 Q\n151 12 0 East\n");
    Coordinate result;
    EXPECT_TRUE(askCoordinate(t.console, LON, "\nLongitude: ", result));
    EXPECT_EQ(result.sign, -1);
    EXPECT_NEAR(result.value, 151.2, 1e-12);
    EXPECT_EQ(t.out(), "\nLongitude: \nLongitude: \nLongitude: ");
    EXPECT_EQ(t.err(), std::string("?KORVEX - Error: ") + BAD_COUNT + "\n?KORVEX - Error: " +
                           BAD_LONGITUDE_LETTER + "\n?KORVEX - Error: " + OUT_OF_RANGE + "\n");

    // Cut to 81 characters, 80 zeros and "45 0 0 N" would be 4 degrees, no letter needed.
    TestConsole zeros(std::string(80, '0') + "45 0 0 N\n" + std::string(73, ' ') + "45 0 0 N\n");
    // The first line has 88 characters and is refused for its length alone. The second fills its 8
    // characters with 73 blanks to the capacity of 81 and is taken, so only one message is
    // written.
    EXPECT_TRUE(askCoordinate(zeros.console, LAT, "\nLatitude: ", result));
    EXPECT_EQ(result.value, 45.0);  // 81 characters are a reply
    EXPECT_EQ(zeros.err(), std::string("?KORVEX - Error: ") + BAD_COUNT + "\n");

    // Without a default an empty line is a bad reply and is asked again; the second read then
    // meets the end of the input, which stops the loop with its own message.
    TestConsole ended("\n");
    EXPECT_FALSE(askCoordinate(ended.console, LAT, "\nLatitude: ", result));
    EXPECT_EQ(ended.err(), std::string("?KORVEX - Error: ") + BAD_COUNT +
                               "\n?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(CoordinateReplyText, RoundsToWholeSecondsAndReadsBackAsShown) {
    struct Row {
        double degrees;  // north and east positive
        CoordinateKind kind;
        const char* text;
    };
    // The total is rounded before it is split, so a carry reaches every field. 47.999999 gives
    // 172799.9964 seconds, rounded to 172800 and split into 48 0 0; rounding the seconds field
    // alone would give 47 59 60, which checkCoordinate refuses.
    const Row rows[] = {
        {32.81841, LAT, "32 49 6 N"},
        {34.98861, LON, "34 59 19 E"},
        {-122.67621, LON, "122 40 34 W"},
        {-33.86785, LAT, "33 52 4 S"},
        {47.999999, LAT, "48 0 0 N"},      // 59.9964 seconds round up into the minutes and the degrees
        {10.5 / 3600.0, LON, "0 0 11 E"},  // half a second rounds up
        {-0.0, LAT, "0 0 0 N"},            // a negative zero is neither south
        {-0.0, LON, "0 0 0 W"},            // nor east
        {-0.0001, LAT, "0 0 0 S"},         // a sign that the rounding hides still counts
        {0.0001, LON, "0 0 0 E"},
        {180.0, LON, "180 0 0 E"},
        {-90.0, LAT, "90 0 0 S"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string text = coordinateReplyText(row.degrees, row.kind);
        EXPECT_EQ(text, row.text);
        const CoordinateCheck check = checkCoordinate(text.c_str(), row.kind);  // what an empty line takes
        ASSERT_TRUE(check.accepted);
        // The row of 10.5 seconds is off by exactly half a second, about 0.000139 degrees, so the
        // small extra term is needed for the error of the arithmetic.
        EXPECT_NEAR(check.value, std::fabs(row.degrees), 0.5 / 3600.0 + 1e-12);  // at most half a second off
    }
}

TEST(AskCoordinate, AnEmptyLineTakesTheDefaultButTheEndOfInputIsTheEnd) {
    TestConsole t("\n");
    Coordinate result;
    // No degrees are given here, so the default text goes through the same check as a typed reply.
    // The prompt only displays it and is not parsed.
    EXPECT_TRUE(askCoordinate(t.console, LON, "\nLongitude (Enter for 34 59 19 E): ", result, "34 59 19 E"));
    EXPECT_EQ(result.sign, -1);
    // Exact, because both sides come from the same check of the same text.
    EXPECT_EQ(result.value, checkCoordinate("34 59 19 E", LON).value);
    EXPECT_EQ(t.out(), "\nLongitude (Enter for 34 59 19 E): ");

    TestConsole typed("44 3 N\n");
    EXPECT_TRUE(askCoordinate(typed.console, LAT, "\nLatitude (Enter for 44 2 46 N): ", result, "44 2 46 N"));
    EXPECT_EQ(result.value, checkCoordinate("44 3 N", LAT).value);

    // The end of input also yields a reply of length 0. askCoordinate has to look at the outcome
    // before the length, or it would take the default from an input that has ended.
    TestConsole ended("");
    EXPECT_FALSE(askCoordinate(ended.console, LAT, "\nLatitude (Enter for 44 2 46 N): ", result, "44 2 46 N"));
    EXPECT_EQ(ended.err(), "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

}  // namespace

}  // namespace korvex
