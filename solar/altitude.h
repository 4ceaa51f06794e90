#ifndef KORVEX_SOLAR_ALTITUDE_H
#define KORVEX_SOLAR_ALTITUDE_H

#include "core/record.h"

/// Writes record.altitude: the geometric altitude of the sun's centre, in
/// degrees, for the record's date, clock, zone and place. Reads no other state.
void sunAltitude(ObservationRecord& record);

/// Universal time of the record's clock in hours, not reduced to 0..24
/// (19:30 at zone 420 is 26.5). The model's first step, open for checking.
double universalHours(const ObservationRecord& record);

/// Days, with fraction, since 0h UT on 2 January 1980 for the record's date
/// and clock. The model's second step, open for checking.
double dayCount(const ObservationRecord& record);

/// Polynomial arcsine in radians, within 2.2e-8 rad of the true arcsine
/// (largest at 0, where the cut constants leave 2.18e-8); arguments beyond
/// +-1 are taken as +-1.
double arcSine(double x);

#endif
