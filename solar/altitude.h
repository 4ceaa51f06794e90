#ifndef KORVEX_SOLAR_ALTITUDE_H
#define KORVEX_SOLAR_ALTITUDE_H

#include "core/observation.h"

namespace korvex {

/// A minute of a date's local clock, as the search asks the model about it.
/// The hour is not reduced: -1 is the evening before, 24 the next midnight.
struct ClockInstant {
    int dayOfYear = 0;  // 1 = January 1; February 29 counts in a leap year
    int hour = 0;       // clock hour, 0..23 on the date itself, -2..24 at its edges
    int minute = 0;     // 0..59
};

/// Computes the geometric altitude of the sun's centre at the instant on
/// the observation's clock and place, reading nothing else. Returns it in
/// degrees.
[[nodiscard]] double sunAltitude(const Observation& observation, const ClockInstant& instant);

/// Computes the universal time of the instant, the model's first step, open
/// for checking. Returns it in hours, not reduced to 0..24.
[[nodiscard]] double universalHours(const Observation& observation, const ClockInstant& instant);

/// Counts the days since 0h UT on 2 January 1980 to the instant, the
/// model's second step, open for checking. Returns them with their
/// fraction.
[[nodiscard]] double dayCount(const Observation& observation, const ClockInstant& instant);

/// Bounds how fast the model's altitude can change at the observation's
/// latitude. Returns the most it can change, in degrees, over `minutes`
/// minutes of the clock: a sample whose distance from a level is more than
/// this stays on its side of it for that long. From the exact arcsine of
/// the model's own hour angle and declination, d(altitude)/dt =
/// -cos(latitude) sin(azimuth) dH/dt + cos(parallactic angle)
/// d(declination)/dt, so the rate is at most cos(latitude) |dH/dt| +
/// |d(declination)/dt|. The model's hour angle runs at 15 degrees an hour
/// of clock plus the sidereal angle's 0.041, less the right ascension's own
/// 0.036 to 0.047 (15.01 at most; taken as 15.1), and its declination
/// changes by under 0.45 degree a day (taken as 0.5). The polynomial
/// arcsine, within 2.2e-8 rad of the true one, is used for the declination
/// and the altitude, so two samples may differ by 8.8e-8 rad (5.1e-6
/// degree) more than the exact rate gives: 1e-5 degree is added.
[[nodiscard]] double maxAltitudeChange(const Observation& observation, int minutes);

/// Computes the model's polynomial arcsine, arguments beyond +-1 taken as
/// +-1. Returns it in radians, within 2.2e-8 rad of the true arcsine
/// (largest at 0, where the cut constants leave 2.18e-8).
[[nodiscard]] double arcSine(double x);

}  // namespace korvex

#endif
