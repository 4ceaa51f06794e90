#ifndef KORVEX_CORE_TEST_RECORDS_H
#define KORVEX_CORE_TEST_RECORDS_H

#include "core/observation.h"

namespace korvex {

// Places for tests and benchmarks: one line builds any of them.

/// Kalispell, MT, as the coordinate prompts convert 48 11 45 N and 114 18 47 W.
inline const double KALISPELL_LATITUDE = (11 * 0.016666666666666666 + 45 * 0.0002777777777777778) + 48;
inline const double KALISPELL_LONGITUDE = (18 * 0.016666666666666666 + 47 * 0.0002777777777777778) + 114;

/// An observation of a place in a year on a zone's clock.
inline Observation observation(int year, int zoneMinutes, double latitude, double longitude) {
    Observation place;
    place.year = year;
    place.zoneMinutes = zoneMinutes;
    place.latitude = latitude;
    place.longitude = longitude;
    return place;
}

}  // namespace korvex

#endif
