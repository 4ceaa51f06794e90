/*
 * Runs typed replies through the dialogue's readers and compares both the outcome and the value
 * handed back. Each test holds a table of rows and a loop that calls one reader per row, so a new
 * case is usually one more row. Output variables start at a value the row does not expect, which
 * shows whether the reader wrote to them. Zone results are in minutes west of Greenwich, so places
 * east of it come out negative. The tests share no state, and apart from one null check their
 * assertions let the remaining rows run after a failure.
 */
#include "dialogue/replies.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvex {
namespace {

TEST(ParseYear, GregorianAndBahaiYearsAndTheirLimits) {
    struct Row {
        const char* reply;
        YearCheck expected;
        int year;  // when accepted
    };
    // A Bahá'í year is expected as the Gregorian year in which it begins, 1844 later: 151 gives
    // 1995, and the limits 136 and 236 give 1980 and 2080. The gap between the two eras is split
    // at 1000: 999 is still a Bahá'í year too late, 1000 a Gregorian year too early. Numbers too
    // long for an int must keep their side of the range by their sign and not turn into
    // NotANumber.
    const Row rows[] = {
        {"1995", YearCheck::Accepted, 1995},
        {"151", YearCheck::Accepted, 1995},
        {"136", YearCheck::Accepted, 1980},
        {"236", YearCheck::Accepted, 2080},
        {"1980", YearCheck::Accepted, 1980},
        {"2080", YearCheck::Accepted, 2080},
        {"  +1995", YearCheck::Accepted, 1995},
        {" 1995 \t", YearCheck::Accepted, 1995},
        // Read whole: after the year only blanks.
        {"1995abc", YearCheck::NotANumber, 0},
        {"2031 AD", YearCheck::NotANumber, 0},
        {"2027.5", YearCheck::NotANumber, 0},
        {"2027,5", YearCheck::NotANumber, 0},
        {"2027 2028", YearCheck::NotANumber, 0},
        {"1979x", YearCheck::NotANumber, 0},  // not a year too early: no year at all
        {"+ 1995", YearCheck::NotANumber, 0},
        {"135", YearCheck::TooEarly, 0},
        {"237", YearCheck::TooLate, 0},  // past the last Bahá'í year
        {"999", YearCheck::TooLate, 0},
        {"1000", YearCheck::TooEarly, 0},
        {"1979", YearCheck::TooEarly, 0},
        {"-151", YearCheck::TooEarly, 0},
        {"-99999999999999999999", YearCheck::TooEarly, 0},
        {"2081", YearCheck::TooLate, 0},
        {"99999999999", YearCheck::TooLate, 0},
        {"99999999999999999999999", YearCheck::TooLate, 0},
        {"nineteen", YearCheck::NotANumber, 0},
        {"", YearCheck::NotANumber, 0},
        {"   ", YearCheck::NotANumber, 0},
        {"-", YearCheck::NotANumber, 0},
    };
    for (const Row& row : rows) {
        // Adds the reply to any failure message in this pass of the loop; without it every row's
        // failure would name the same source line and leave the row unknown.
        SCOPED_TRACE(row.reply);
        // No accepted row expects -7, so finding it afterwards means that parseYear left the
        // variable alone.
        int year = -7;
        EXPECT_EQ(parseYear(row.reply, year), row.expected);
        // A refused reply must leave year as it was, so a caller's earlier value survives a bad
        // answer.
        EXPECT_EQ(year, row.expected == YearCheck::Accepted ? row.year : -7);
    }
}

TEST(ParseZone, HoursWestWithFractions) {
    struct Row {
        const char* reply;
        ZoneCheck expected;
        int zoneMinutes;  // when accepted
    };
    // Fractions of an hour are cut toward zero on both sides: 5.99 hours are 359.4 minutes and
    // give 359, and -5.99 gives -359, where rounding down would give -360. The limits differ by
    // side, 12 hours west and 14 east. The MINUS SIGN literals are split before the 5 because a
    // hex escape takes in every hex digit that follows it, so joined they would not spell the same
    // bytes.
    const Row rows[] = {
        {"7", ZoneCheck::Accepted, 420},
        {"-5.5", ZoneCheck::Accepted, -330},
        {"5.99", ZoneCheck::Accepted, 359},
        {"-5.99", ZoneCheck::Accepted, -359},
        {"6.999", ZoneCheck::Accepted, 419},  // truncated: rounding would give 420
        {"-6.999", ZoneCheck::Accepted, -419},
        {"12", ZoneCheck::Accepted, 720},
        {"-12", ZoneCheck::Accepted, -720},
        {"-13", ZoneCheck::Accepted, -780},  // Tonga and Samoa
        {"-14", ZoneCheck::Accepted, -840},  // Kiribati's Line Islands
        {"-12.75", ZoneCheck::Accepted, -765},  // the Chatham Islands
        {"0", ZoneCheck::Accepted, 0},
        {" 8 PST", ZoneCheck::Accepted, 480},
        {"12.5", ZoneCheck::OutOfRange, 0},
        {"-14.5", ZoneCheck::OutOfRange, 0},
        {"-15", ZoneCheck::OutOfRange, 0},
        {"1 east", ZoneCheck::Accepted, 60},  // a blank ends the number; the rest is ignored
        {"5 30", ZoneCheck::Accepted, 300},
        {".5", ZoneCheck::Accepted, 30},
        {"5.", ZoneCheck::Accepted, 300},
        {"+5", ZoneCheck::Accepted, 300},
        {"\xE2\x88\x92" "5", ZoneCheck::Accepted, -300},  // MINUS SIGN, as phones type it
        // Plain decimals only, followed by the end or a blank.
        {"1e999", ZoneCheck::NotANumber, 0},
        {"5e3", ZoneCheck::NotANumber, 0},
        {"0x5", ZoneCheck::NotANumber, 0},
        {"0x1.8p2", ZoneCheck::NotANumber, 0},
        {"5abc", ZoneCheck::NotANumber, 0},
        {"5.5.5", ZoneCheck::NotANumber, 0},
        {"nan", ZoneCheck::NotANumber, 0},
        {"inf", ZoneCheck::NotANumber, 0},
        {"- 5", ZoneCheck::NotANumber, 0},
        {"\xE2\x88\x92" "5\xFF", ZoneCheck::NotANumber, 0},  // not UTF-8: no minus sign
        {"EST", ZoneCheck::NotANumber, 0},
        {" ", ZoneCheck::NotANumber, 0},
        {"", ZoneCheck::NotANumber, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        // -7 is itself an offset within the limits, so a row that expects -7 minutes could not
        // tell a written value from an untouched one.
        int zoneMinutes = -7;
        EXPECT_EQ(parseZone(row.reply, zoneMinutes), row.expected);
        EXPECT_EQ(zoneMinutes, row.expected == ZoneCheck::Accepted ? row.zoneMinutes : -7);
    }
}

struct ZoneRow {
    const char* reply;
    ZoneCheck expected;
    int zoneMinutes;  // when accepted
};

// Checks each row as the loop above does, for the tests whose rows need no more than a reply, an
// outcome and the minutes. parseZone is called without bareNumber, so these rows also cover its
// default of nullptr.
void expectZones(const std::vector<ZoneRow>& rows) {
    for (const ZoneRow& row : rows) {
        // A failure here is reported at a line of this helper, whichever test called it, so the
        // reply in the trace is what leads back to the row.
        SCOPED_TRACE(row.reply);
        int zoneMinutes = -7;
        EXPECT_EQ(parseZone(row.reply, zoneMinutes), row.expected);
        EXPECT_EQ(zoneMinutes, row.expected == ZoneCheck::Accepted ? row.zoneMinutes : -7);
    }
}

TEST(ParseZone, ASignAndFourDigitsAsDateWritesThemAreEastPositive) {
    struct Row {
        const char* reply;
        ZoneCheck expected;
        int zoneMinutes;  // when accepted
        // Expected for refused replies too: "+330" is out of range and still counts as hours west
        // alone, while "+1500" has the four-digit form and does not.
        bool bareNumber;  // hours west alone: a sign that may be turned
    };
    // The number of digits decides the reading. "+0330" is 3 hours 30 minutes east, so -(3 x 60 +
    // 30) = -210, but "+330" is 330 hours and out of range. The sign turns with the form as well:
    // "-1300" means 13 hours west, past the limit of 12, although "-13" alone is accepted as 13
    // hours east.
    const Row rows[] = {
        {"+0330", ZoneCheck::Accepted, -210, false},  // Tehran, as date +%z prints it
        {"-0500", ZoneCheck::Accepted, 300, false},   // New York
        {" +0545 ", ZoneCheck::Accepted, -345, false},
        {"\xE2\x88\x92" "0230", ZoneCheck::Accepted, 150, false},  // with a MINUS SIGN
        {"+1400", ZoneCheck::Accepted, -840, false},
        {"-1200", ZoneCheck::Accepted, 720, false},
        {"+1500", ZoneCheck::OutOfRange, 0, false},
        {"-1300", ZoneCheck::OutOfRange, 0, false},
        {"+0160", ZoneCheck::NotANumber, 0, false},  // no minutes of 60
        {"+0330x", ZoneCheck::NotANumber, 0, true},  // no such form: a number, and no zone
        {"+03300", ZoneCheck::OutOfRange, 0, true},  // five digits are hours, as ever
        {"0330", ZoneCheck::OutOfRange, 0, true},    // no sign: hours west
        {"+330", ZoneCheck::OutOfRange, 0, true},
        {"+3:30", ZoneCheck::Accepted, 210, true},
        {"-5", ZoneCheck::Accepted, -300, true},
        {"UTC+0330", ZoneCheck::Accepted, -210, false},
        {"GMT-5", ZoneCheck::Accepted, 300, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        int zoneMinutes = -7;
        // Starts as the opposite of the expected flag, so the check below passes only if parseZone
        // writes the flag, whether to true or to false, and on refused replies too.
        bool bareNumber = !row.bareNumber;
        EXPECT_EQ(parseZone(row.reply, zoneMinutes, &bareNumber), row.expected);
        EXPECT_EQ(zoneMinutes, row.expected == ZoneCheck::Accepted ? row.zoneMinutes : -7);
        EXPECT_EQ(bareNumber, row.bareNumber);
    }
}

TEST(ParseZone, HoursAndMinutesAsTzWritesThem) {
    // The limits are held to the second, before the cut to whole minutes: "12:00:01" is 43201
    // seconds, which would cut to an allowed 720 minutes, yet it is refused. Minutes and seconds
    // above 59 make the text no number at all, whereas hours of any size are a number out of
    // range.
    expectZones({
        {"-5:30", ZoneCheck::Accepted, -330},  // the sign is the whole value's, not the hours' alone
        {"5:45", ZoneCheck::Accepted, 345},
        {"+5:30", ZoneCheck::Accepted, 330},
        {" \t-5:30 IST", ZoneCheck::Accepted, -330},
        {"5:3", ZoneCheck::Accepted, 303},
        {"5:30:", ZoneCheck::NotANumber, 0},
        {"5:30 IST", ZoneCheck::Accepted, 330},
        {"\xE2\x88\x92" "5:30", ZoneCheck::Accepted, -330},
        {"5:30:59", ZoneCheck::Accepted, 330},  // 19859 s, truncated to whole minutes
        {"-0:59:59", ZoneCheck::Accepted, -59},
        {"-0:00:59", ZoneCheck::Accepted, 0},
        {"12:00", ZoneCheck::Accepted, 720},
        {"-12:00:00", ZoneCheck::Accepted, -720},
        {"0:00", ZoneCheck::Accepted, 0},
        {"12:00:01", ZoneCheck::OutOfRange, 0},
        {"-14:00", ZoneCheck::Accepted, -840},
        {"-14:00:01", ZoneCheck::OutOfRange, 0},
        {"99999999999:30", ZoneCheck::OutOfRange, 0},
        {"5:60", ZoneCheck::NotANumber, 0},
        {"13:75", ZoneCheck::NotANumber, 0},  // a bad value before any range check
        {"5:30:60", ZoneCheck::NotANumber, 0},
        {"5:99999999999", ZoneCheck::NotANumber, 0},
        {"5:", ZoneCheck::NotANumber, 0},
        {"5.5:30", ZoneCheck::NotANumber, 0},
        {"5:30abc", ZoneCheck::NotANumber, 0},
        {"- 5:30", ZoneCheck::NotANumber, 0},
    });
}

TEST(ParseZone, DecimalCommaReadsAsAPoint) {
    // A comma needs a digit on both sides, so "5," and ",5" are refused although "5." and ".5" are
    // read. In "5 ,5" the blank ends the number first, and the rest is ignored like any other
    // trailing text.
    expectZones({
        {"-5,75", ZoneCheck::Accepted, -345},
        {"5,5", ZoneCheck::Accepted, 330},
        {" +5,5 hours", ZoneCheck::Accepted, 330},
        {"4,1", ZoneCheck::Accepted, 245},  // 60 x 4.1 is just below 246 in binary, as for "4.1"
        {"4.1", ZoneCheck::Accepted, 245},
        {"5,5,5", ZoneCheck::NotANumber, 0},
        {"12,0", ZoneCheck::Accepted, 720},
        {"12,5", ZoneCheck::OutOfRange, 0},
        {"5,", ZoneCheck::NotANumber, 0},
        {"5 ,5", ZoneCheck::Accepted, 300},
        {",5", ZoneCheck::NotANumber, 0},
    });
}

TEST(ParseZone, UtcAndGmtWithHoursEastAsTheWorldWritesThem) {
    // After UTC or GMT the sign is reversed: "UTC+2" is two hours east and gives -120. The limits
    // turn with it, so +14 and -12 are the outermost hours. One sign is required before the hours,
    // which is why "UTC5" and "GMT+-2" are refused, and blanks may stand around it, unlike in "-
    // 5" without the name.
    expectZones({
        {"UTC", ZoneCheck::Accepted, 0},
        {" gmt  ", ZoneCheck::Accepted, 0},
        {"UTC+2", ZoneCheck::Accepted, -120},
        {"GMT-5", ZoneCheck::Accepted, 300},
        {"GMT-5:30", ZoneCheck::Accepted, 330},
        {"utc + 3:30", ZoneCheck::Accepted, -210},
        {"Gmt- 3,5", ZoneCheck::Accepted, 210},
        {"UTC+.5", ZoneCheck::Accepted, -30},
        {"UTC+5abc", ZoneCheck::NotANumber, 0},
        {"UTC+5 hours", ZoneCheck::Accepted, -300},
        {"UTC\xE2\x88\x92" "5", ZoneCheck::Accepted, 300},
        {"UTC \xE2\x88\x92 5:30", ZoneCheck::Accepted, 330},
        // Four digits are hours and minutes, as clocks write a zone.
        {"UTC+0200", ZoneCheck::Accepted, -120},
        {"GMT-0330", ZoneCheck::Accepted, 210},
        {"UTC+0545", ZoneCheck::Accepted, -345},
        {"utc + 0530 IST", ZoneCheck::Accepted, -330},
        {"UTC+1400", ZoneCheck::Accepted, -840},
        {"UTC+1401", ZoneCheck::OutOfRange, 0},
        {"UTC-1300", ZoneCheck::OutOfRange, 0},
        {"UTC+0560", ZoneCheck::NotANumber, 0},
        {"UTC+02000", ZoneCheck::OutOfRange, 0},  // five digits are hours
        {"UTC+0200abc", ZoneCheck::NotANumber, 0},
        {"UTC+020", ZoneCheck::OutOfRange, 0},  // three digits are hours too
        {"UTC+14", ZoneCheck::Accepted, -840},
        {"UTC-12", ZoneCheck::Accepted, 720},
        {"UTC+12:45", ZoneCheck::Accepted, -765},
        {"UTC+15", ZoneCheck::OutOfRange, 0},
        {"UTC-12.5", ZoneCheck::OutOfRange, 0},
        {"UTC+14:00:01", ZoneCheck::OutOfRange, 0},
        {"UTC+5:60", ZoneCheck::NotANumber, 0},
        {"UTC+", ZoneCheck::NotANumber, 0},
        {"UTC5", ZoneCheck::NotANumber, 0},
        {"UTC x", ZoneCheck::NotANumber, 0},
        {"UTC 5", ZoneCheck::NotANumber, 0},
        {"GMT++2", ZoneCheck::NotANumber, 0},
        {"GMT+-2", ZoneCheck::NotANumber, 0},
        {"UTC+x", ZoneCheck::NotANumber, 0},
        {"UTCX", ZoneCheck::NotANumber, 0},
        {"UT+2", ZoneCheck::NotANumber, 0},
        {"utc+2 hours", ZoneCheck::Accepted, -120},
    });
}

TEST(ZoneAbbreviations, AnyCaseWithBlanksAroundAndNothingElse) {
    struct Row {
        const char* reply;
        const char* name;  // nullptr: none
        int minutesWest;
    };
    // WET has an offset of 0, the same number that the rows without a match carry, so only the
    // null pointer tells "none" from a zone at Greenwich.
    const Row rows[] = {
        {"EST", "EST", 300},     {" cst ", "CST", 360},   {"Aest", "AEST", -600}, {"nzdt", "NZDT", -780},
        {"WET", "WET", 0},       {"ES T", nullptr, 0},    {"ESTX", nullptr, 0},   {"GMT", nullptr, 0},
        {"EST5", nullptr, 0},    {"", nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        const ZoneAbbreviation* found = findZoneAbbreviation(row.reply);
        if (row.name == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // This must be an ASSERT: the next lines read through found, and an EXPECT would go on and
        // dereference a null pointer. It ends the whole test, so later rows are not run.
        ASSERT_NE(found, nullptr);
        // Compares the characters, not the pointers, and so also checks that the name comes back
        // in capitals for a reply such as "Aest".
        EXPECT_STREQ(found->name, row.name);
        EXPECT_EQ(found->minutesWest, row.minutesWest);
    }
}

TEST(TypesLabel, AnyCaseBlanksAroundAndTheMinusSign) {
    struct Row {
        const char* reply;
        const char* label;
        bool same;
    };
    // Blanks are ignored only around the reply: "GMT -5" has one inside and does not match. The
    // whole label must be typed, so neither a shorter nor a longer text will do.
    const Row rows[] = {
        {"est", "EST", true},
        {"  Est\t", "EST", true},
        {"gmt-5", "GMT-5", true},
        {"GMT\xE2\x88\x92" "5", "GMT-5", true},  // a minus sign, as phones type it
        {"GMT -5", "GMT-5", false},
        {"ES", "EST", false},
        {"ESTE", "EST", false},
        {"", "EST", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        EXPECT_EQ(typesLabel(row.reply, row.label), row.same);
    }
}

TEST(ReadLatitudeReply, APickANameOrACoordinate) {
    struct Row {
        const char* reply;
        int closeCount;  // names shown to pick from
        LatitudeReply expected;
        int picked;  // when Pick
    };
    // The same reply changes meaning with closeCount: "2" is a pick while three names are shown
    // and a latitude when none are. A pick must be the plain number alone, so "02" and "2 N" are
    // coordinates. Blank replies have no digit either, but they count as coordinates and not as
    // names.
    const Row rows[] = {
        {"2", 3, LatitudeReply::Pick, 2},
        {"  3 ", 3, LatitudeReply::Pick, 3},
        {"1", 1, LatitudeReply::Pick, 1},
        {"4", 3, LatitudeReply::Coordinate, 0},     // no such number: a latitude of 4
        {"0", 3, LatitudeReply::Coordinate, 0},
        {"02", 3, LatitudeReply::Coordinate, 0},
        {"2", 0, LatitudeReply::Coordinate, 0},     // nothing shown, or a place found
        {"12", 12, LatitudeReply::Pick, 12},
        {"123", 12, LatitudeReply::Coordinate, 0},
        {"2 N", 3, LatitudeReply::Coordinate, 0},
        {"Chicago", 3, LatitudeReply::PlaceName, 0},
        {"Chicago", 0, LatitudeReply::PlaceName, 0},
        {"St. John's", 0, LatitudeReply::PlaceName, 0},
        {"N", 0, LatitudeReply::PlaceName, 0},      // no digit: a name, not a coordinate
        {"Route 66", 0, LatitudeReply::Coordinate, 0},
        {"   ", 3, LatitudeReply::Coordinate, 0},
        {"", 3, LatitudeReply::Coordinate, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        // Picks count from 1, so a 0 left here after a Pick would show that the number was never
        // set.
        int picked = 0;
        EXPECT_EQ(readLatitudeReply(row.reply, row.closeCount, picked), row.expected);
        // The number is compared for picks alone; for the other outcomes this test asks nothing of
        // picked.
        if (row.expected == LatitudeReply::Pick) {
            EXPECT_EQ(picked, row.picked);
        }
    }
}

}  // namespace
}  // namespace korvex
