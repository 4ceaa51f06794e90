#ifndef KORVEX_SOLAR_ALTITUDE_H
#define KORVEX_SOLAR_ALTITUDE_H

#include "core/record.h"

/// Writes record.altitude: the geometric altitude of the sun's centre, in
/// degrees, for the record's date, clock, zone and place. Reads no other state.
void sunAltitude(ObservationRecord& record);

/// Polynomial arcsine in radians (error below 2e-8 rad); arguments beyond
/// +-1 are taken as +-1.
double arcSine(double x);

#endif
