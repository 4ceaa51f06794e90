#ifndef KORVEX_CORE_OBSERVATION_H
#define KORVEX_CORE_OBSERVATION_H

namespace korvex {

/// What the sun is looked at for: a year, a clock and a place. The run makes
/// one from the dialogue's answers; the search and the model only read it.
struct Observation {
    int year = 0;            // Gregorian year, 1980..2080 once accepted
    int zoneMinutes = 0;     // minutes west of Greenwich: local + zone = universal time
    double latitude = 0.0;   // degrees, north positive, -90..90
    double longitude = 0.0;  // degrees, west positive, -180..180
};

}  // namespace korvex

#endif
