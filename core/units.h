#ifndef KORVEX_CORE_UNITS_H
#define KORVEX_CORE_UNITS_H

namespace korvex {

// Units of time and angle shared by the model, the dialogue and the listing.
// The fractions keep the exact digits the program has always used.

constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = MINUTES_PER_HOUR * SECONDS_PER_MINUTE;
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_DAY = HOURS_PER_DAY * MINUTES_PER_HOUR;
constexpr long SECONDS_PER_DAY = static_cast<long>(HOURS_PER_DAY) * SECONDS_PER_HOUR;
/// 12:00, in minutes after midnight.
constexpr int NOON_MINUTES = 12 * MINUTES_PER_HOUR;
/// Degrees of longitude, or of hour angle, in an hour of time.
constexpr double DEGREES_PER_HOUR = 15.0;

/// 1/60: hours in a minute of time.
constexpr double HOURS_PER_MINUTE = 0.016666666666666666;
/// 1/3600: hours in a second of time.
constexpr double HOURS_PER_SECOND = 0.0002777777777777778;
/// 1/60: degrees in a minute of arc.
constexpr double DEGREES_PER_ARC_MINUTE = 0.016666666666666666;
/// 1/3600: degrees in a second of arc.
constexpr double DEGREES_PER_ARC_SECOND = 0.0002777777777777778;

}  // namespace korvex

#endif
