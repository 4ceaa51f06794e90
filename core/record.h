#ifndef KORVEX_CORE_RECORD_H
#define KORVEX_CORE_RECORD_H

#include <cstdint>

/// Where and when the sun is looked at: a place, a date and a clock. The run
/// makes one from the dialogue's answers (year, zone and coordinates), the
/// search moves its day and clock, and the solar model writes the altitude.
struct ObservationRecord {
    std::int16_t year = 0;         // Gregorian year, 1980..2080 once accepted
    std::int16_t dayOfYear = 0;    // 1 = January 1; February 29 counts in a leap year
    std::int16_t hour = 0;         // local clock hour, 0..23; briefly -1 or -2 in the search
    std::int16_t minute = 0;       // local clock minute, 0..59
    std::int16_t second = 0;       // local clock second, always 0 here
    std::int16_t zoneMinutes = 0;  // minutes west of Greenwich: local + zone = universal time
    std::int16_t hourOffset = 0;   // whole hours taken off the clock by the model, always 0 here
    double latitude = 0.0;         // degrees, north positive, -90..90
    double longitude = 0.0;        // degrees, west positive, -180..180
    double altitude = 0.0;         // degrees, geometric altitude of the sun's centre (model output)
};

// Clock stepping. None of these changes dayOfYear: the clock wraps within the
// same date. The wraps are equality tests on the single step's result, so an
// hour of -1 stepped back becomes -2 and an hour of -2 stepped forward -1.

/// hour + 1; 24 becomes 0.
void stepHourForward(ObservationRecord& record);
/// hour - 1; -1 becomes 23.
void stepHourBack(ObservationRecord& record);
/// minute + 1; 60 becomes 0 and the hour steps forward.
void stepMinuteForward(ObservationRecord& record);
/// minute - 1; -1 becomes 59 and the hour steps back.
void stepMinuteBack(ObservationRecord& record);

#endif
