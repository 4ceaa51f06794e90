#ifndef KORVEX_CORE_TEST_RECORDS_H
#define KORVEX_CORE_TEST_RECORDS_H

#include <cstdint>

#include "core/record.h"

// Records for tests and benchmarks: one line builds any place and instant.

/// Kalispell, MT, as the coordinate prompts convert 48 11 45 N and 114 18 47 W.
inline const double KALISPELL_LATITUDE = (11 * 0.016666666666666666 + 45 * 0.0002777777777777778) + 48;
inline const double KALISPELL_LONGITUDE = (18 * 0.016666666666666666 + 47 * 0.0002777777777777778) + 114;

/// A record at a place, with the date and clock given (default: the search sets them).
inline ObservationRecord observation(int year, int zoneMinutes, double latitude, double longitude,
                                     int dayOfYear = 0, int hour = 0, int minute = 0) {
    ObservationRecord record;
    record.year = static_cast<std::int16_t>(year);
    record.dayOfYear = static_cast<std::int16_t>(dayOfYear);
    record.hour = static_cast<std::int16_t>(hour);
    record.minute = static_cast<std::int16_t>(minute);
    record.zoneMinutes = static_cast<std::int16_t>(zoneMinutes);
    record.latitude = latitude;
    record.longitude = longitude;
    return record;
}

#endif
