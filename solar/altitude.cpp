#include "solar/altitude.h"

#include <cmath>

#include "core/calendar.h"
#include "core/units.h"

namespace korvex {
namespace {

// A compact solar series referred to 0h UT on 2 January 1980: mean anomaly,
// a two-term equation of centre and a linearly drifting obliquity, followed by
// the usual equatorial-to-horizon conversion. Good to about a minute of time
// at the horizon for 1980..2080. The constants are the model's own, digit for
// digit: FULL_TURN and RADIANS_PER_DEGREE are a little off their true values
// on purpose, and every published table of this program depends on them.
constexpr double EPOCH_YEAR = 1980.0;
constexpr double PER_HOUR_OF_DAY = 0.041666666666666664;    // days per hour
constexpr double DAYS_PER_YEAR = 365.0;
constexpr double QUARTER = 0.25;                            // leap days per year
constexpr double OBLIQUITY_AT_EPOCH = 0.40914;              // radians
constexpr double OBLIQUITY_RATE = -6.2149e-09;              // radians per day
constexpr double ECCENTRICITY_AT_EPOCH = 0.033434;          // radians, twice the eccentricity
constexpr double ECCENTRICITY_RATE = -2.3e-09;              // per day
constexpr double YEARS_PER_DAY = 0.0027378507871321013;     // 1/365.25
constexpr double FULL_TURN = 6.28318530718;                 // 2 pi as the model has it
constexpr double MEAN_ANOMALY_RATE = -4.53963e-07;          // radians per day
constexpr double MEAN_ANOMALY_AT_EPOCH = 0.031271;          // radians, subtracted
constexpr double SECOND_HARMONIC = 0.000349;                // radians
constexpr double LONGITUDE_RATE = 3.6747e-07;               // radians per day
constexpr double MEAN_LONGITUDE_AT_EPOCH = 4.900968;        // radians
constexpr double SIDEREAL_RATE = 3.694e-07;                 // radians per day
constexpr double SIDEREAL_AT_EPOCH = 1.759335;              // radians
constexpr double RADIANS_PER_DEGREE = 0.017453292519944444; // as the model has it
constexpr double DEGREES_PER_RADIAN = 57.29577951307855;    // as the model has it

// Abramowitz and Stegun 4.4.46: arcsin x = pi/2 - sqrt(1 - x) P(x), x in [0, 1].
constexpr double AS_A7 = -0.0012624911;
constexpr double AS_A6 = 0.0066700901;
constexpr double AS_A5 = -0.0170881256;
constexpr double AS_A4 = 0.030891881;
constexpr double AS_A3 = -0.0501743046;
constexpr double AS_A2 = 0.0889789874;
constexpr double AS_A1 = -0.2145988016;
constexpr double AS_A0 = 1.570796305;
constexpr double HALF_PI = 1.570796326795;  // pi/2 cut to thirteen digits

// Bounds of the model's rates, with room to spare (see maxAltitudeChange).
constexpr double MAX_HOUR_ANGLE_RATE = 15.1;     // degrees per hour of clock; the model's is 14.99..15.01
constexpr double MAX_DECLINATION_RATE = 0.5;     // degrees per day; the model's is under 0.45
constexpr double ARCSINE_ROUNDING = 1e-5;        // degrees; four times the arcsine's 2.2e-8 rad is 5.1e-6

}  // namespace

double arcSine(double x) {
    double a = std::fabs(x);
    if (1.0 - a < 0.0) a = 1.0;
    const double p =
        ((((((AS_A7 * a + AS_A6) * a + AS_A5) * a + AS_A4) * a + AS_A3) * a + AS_A2) * a + AS_A1) *
            a +
        AS_A0;
    const double r = HALF_PI - p * std::sqrt(1.0 - a);
    return x < 0.0 ? -r : r;
}

double maxAltitudeChange(const Observation& observation, int minutes) {
    const double perMinute = (MAX_HOUR_ANGLE_RATE * std::fabs(std::cos(observation.latitude * RADIANS_PER_DEGREE)) +
                              MAX_DECLINATION_RATE / HOURS_PER_DAY) *
                             HOURS_PER_MINUTE;
    return perMinute * minutes + ARCSINE_ROUNDING;
}

double universalHours(const Observation& observation, const ClockInstant& instant) {
    const int zonedMinutes = instant.minute + observation.zoneMinutes;  // summed exactly first
    return zonedMinutes * HOURS_PER_MINUTE + instant.hour;
}

double dayCount(const Observation& observation, const ClockInstant& instant) {
    const double yearOffset = observation.year - EPOCH_YEAR;
    const double leapDays = std::floor(yearOffset * QUARTER);
    double days = universalHours(observation, instant) * PER_HOUR_OF_DAY + yearOffset * DAYS_PER_YEAR +
                  instant.dayOfYear + leapDays - 1.0;
    if (isLeapYear(observation.year)) days -= 1.0;  // every day of a leap year, January included
    return days;
}

double sunAltitude(const Observation& observation, const ClockInstant& instant) {
    const double yearOffset = observation.year - EPOCH_YEAR;
    const double utHours = universalHours(observation, instant);
    const double days = dayCount(observation, instant);

    const double obliquity = OBLIQUITY_RATE * days + OBLIQUITY_AT_EPOCH;
    const double eccentricity = ECCENTRICITY_RATE * days + ECCENTRICITY_AT_EPOCH;
    const double years = YEARS_PER_DAY * days;
    const double meanLongitude = years * FULL_TURN;
    const double meanAnomaly = meanLongitude + (MEAN_ANOMALY_RATE * days) - MEAN_ANOMALY_AT_EPOCH;
    const double eclipticLongitude = eccentricity * std::sin(meanAnomaly) + meanLongitude +
                                     std::sin(2.0 * meanAnomaly) * SECOND_HARMONIC +
                                     LONGITUDE_RATE * days + MEAN_LONGITUDE_AT_EPOCH;

    double rightAscension = std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude),
                                       std::cos(eclipticLongitude));
    if (rightAscension < 0.0) rightAscension += FULL_TURN;
    const double declination = arcSine(std::sin(obliquity) * std::sin(eclipticLongitude));

    double sidereal = (years - yearOffset) * FULL_TURN + SIDEREAL_RATE * days + SIDEREAL_AT_EPOCH;
    if (sidereal >= FULL_TURN) sidereal -= FULL_TURN;
    // West-positive longitude: a western place lies behind Greenwich.
    double localSidereal = (DEGREES_PER_HOUR * utHours - observation.longitude) * RADIANS_PER_DEGREE + sidereal;
    if (localSidereal >= FULL_TURN) localSidereal -= FULL_TURN;

    const double latitude = observation.latitude * RADIANS_PER_DEGREE;
    // Only the cosine of (right ascension - local sidereal), minus the hour angle, is needed.
    const double altitude =
        arcSine(std::cos(rightAscension - localSidereal) * std::cos(latitude) * std::cos(declination) +
                std::sin(latitude) * std::sin(declination));
    return DEGREES_PER_RADIAN * altitude;
}

}  // namespace korvex
