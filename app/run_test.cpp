/*
 * Feeds calendarStampSeconds one table of SOURCE_DATE_EPOCH texts beside a fixed clock time, and
 * checks for each which of the two becomes the stamp.
 */
#include "app/run.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(CalendarStamp, SourceDateEpochOrTheClock) {
    constexpr long long CLOCK = 1798761600;
    struct Row {
        const char* value;  // nullptr: unset
        long long expected;
        const char* why;
    };
    // The range is checked after each digit: the row of nines passes the limit at its twelfth
    // digit and stops there, while leading zeros keep the sum at 0 however many there are.
    const Row rows[] = {
        {nullptr, CLOCK, "unset: the clock"},
        {"", CLOCK, "empty: the clock"},
        {"0", 0, "the epoch itself"},
        {"1234567890", 1234567890, "digits"},
        {"000000000000000000000000042", 42, "leading zeros, longer than any number type"},
        {"253402300799", 253402300799LL, "9999-12-31 23:59:59"},
        {"253402300800", CLOCK, "a second later: the clock"},
        {"99999999999999999999999999", CLOCK, "far too large, no overflow"},
        {"-1", CLOCK, "a sign"},
        {"+1", CLOCK, "a plus sign"},
        {" 1", CLOCK, "a blank before"},
        {"1 ", CLOCK, "a blank after"},
        {"1.5", CLOCK, "a fraction"},
        {"0x10", CLOCK, "hexadecimal"},
        {"\xD9\xA1", CLOCK, "a digit that is not ASCII (U+0661)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(calendarStampSeconds(row.value, CLOCK), row.expected);
    }
}

}  // namespace

}  // namespace korvex
