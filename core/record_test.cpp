/*
 * Runs the four clock steps from a table of start and expected times, a fresh record per row,
 * covering plain steps, wraps, carries and hours below zero.
 */
#include "core/record.h"

#include <gtest/gtest.h>

namespace {

using Step = void (*)(ObservationRecord&);

TEST(ClockStepping, WrapsWithinTheDateAndOnlyOnEquality) {
    struct Row {
        Step step;
        int hour, minute;
        int expectedHour, expectedMinute;
        // Printed with a failing check, since the rows share the same EXPECT lines and could not
        // be told apart by line number.
        const char* why;
    };
    const Row rows[] = {
        {stepHourForward, 23, 10, 0, 10, "hour 23 forward wraps to 0"},
        {stepHourForward, 7, 0, 8, 0, "plain hour forward"},
        {stepHourForward, -2, 30, -1, 30, "-2 forward is -1, no wrap"},
        {stepHourForward, -1, 30, 0, 30, "-1 forward is 0"},
        {stepHourBack, 0, 5, 23, 5, "hour 0 back wraps to 23"},
        {stepHourBack, -1, 5, -2, 5, "-1 back is -2: the wrap is an equality test"},
        {stepMinuteForward, 23, 59, 0, 0, "23:59 forward is 00:00"},
        {stepMinuteForward, 6, 59, 7, 0, "minute 59 carries into the hour"},
        {stepMinuteForward, 6, 58, 6, 59, "plain minute forward"},
        {stepMinuteBack, 0, 0, 23, 59, "00:00 back is 23:59"},
        {stepMinuteBack, -1, 0, -2, 59, "-1:00 back is -2:59"},
        {stepMinuteBack, 7, 0, 6, 59, "minute 0 borrows from the hour"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ObservationRecord record;
        // Day 61 is March 2, or March 1 in a leap year (31 + 29 + 1). The step must leave it alone
        // even when the clock passes midnight.
        record.dayOfYear = 61;
        record.hour = static_cast<std::int16_t>(row.hour);
        record.minute = static_cast<std::int16_t>(row.minute);
        row.step(record);
        EXPECT_EQ(record.hour, row.expectedHour);
        EXPECT_EQ(record.minute, row.expectedMinute);
        EXPECT_EQ(record.dayOfYear, 61);
    }
}

}  // namespace
