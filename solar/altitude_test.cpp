/*
 * Checks the solar model step by step against outside references: stored altitudes, a separate
 * calendar, equal instants written in two ways, and the library's arcsine. The last test samples
 * whole days of sunAltitude and compares the changes with maxAltitudeChange, the bound that lets
 * the search skip minutes. A Probe joins a place and a clock minute; at() builds one, and the
 * small overloads unpack it for the model's functions.
 */
#include "solar/altitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/test_records.h"
#include "core/units.h"

namespace korvex {
namespace {

// Days from 1970-01-01 to a Gregorian date (Hinnant's days_from_civil): an
// independent calendar to check the model's day count against.
long daysFromCivil(long y, long m, long d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end. For 1970-01-01 this gives y = 1969.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates towards zero, so negative years are shifted by 399 first to round
    // down: -1 becomes -400 / 400 = -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Gives the days before each month counted from March: April is (153 + 2) / 5 = 31, January
    // (1530 + 2) / 5 = 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 give 584388 +
    // 135080 = 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

// Written out here so that the model's own isLeapYear is not checked against itself.
bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

/// A place and a minute of its clock, as the search asks the model about them.
struct Probe {
    Observation place;
    ClockInstant instant;
};

// The day is a day of the year, not of a month. Zone minutes and longitude are both positive to
// the west, and the hour may be negative.
Probe at(int year, int day, int hour, int minute, int zoneMinutes, double latitude, double longitude) {
    return Probe{observation(year, zoneMinutes, latitude, longitude), ClockInstant{day, hour, minute}};
}

double altitudeOf(const Probe& probe) {
    return sunAltitude(probe.place, probe.instant);
}

// This overload hides the model's dayCount from ordinary lookup inside the unnamed namespace. The
// call below still finds it through its ClockInstant argument, which belongs to korvex;
// universalHours works the same way.
double dayCount(const Probe& probe) {
    return dayCount(probe.place, probe.instant);
}

double universalHours(const Probe& probe) {
    return universalHours(probe.place, probe.instant);
}

TEST(SunAltitude, MatchesAnIndependentImplementationOfTheModel) {
    struct Row {
        Probe record;
        double expected;
        const char* why;
    };
    // These are geometric altitudes without the HORIZON_OFFSET that the search adds, which is why
    // the sunrise row lies below 0. In the southern row, hour -1 and minute 30 mean 23:30 of the
    // evening before, and the zone of -600 makes that -10.5 hours of universal time.
    const Row rows[] = {
        {at(1995, 61, 7, 17, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE), -0.8447926926771503,
         "Kalispell at sunrise"},
        {at(1995, 61, 7, 16, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE), -1.0092067785766197,
         "Kalispell a minute before"},
        {at(1995, 61, 12, 0, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE), 33.578720827048215,
         "Kalispell at noon"},
        {at(2000, 62, 6, 45, -60, 52.5, -13.4), -1.6109679809373536, "east of Greenwich, 2000 a leap year"},
        {at(2030, 80, -1, 30, -600, -33.8666, -151.2), -55.27403561734308, "southern, negative hour"},
        {at(1980, 2, 0, 0, 0, 0.0, 0.0), -66.97679313270264, "the epoch itself"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The tolerance holds the constants to their digits: a closer 2 pi for FULL_TURN would
        // move the mean longitude of the 1995 rows by about 3.6e-10 degree, hundreds of times more
        // than is allowed.
        EXPECT_NEAR(altitudeOf(row.record), row.expected, 1e-12);
    }
}

TEST(SunAltitude, DayCountFollowsTheCalendarForEveryDayOfTheRange) {
    const long epoch = daysFromCivil(1980, 1, 2);
    for (int year = 1980; year <= 2080; ++year) {
        const int days = isLeap(year) ? 366 : 365;
        for (int day = 1; day <= days; ++day) {
            const double expected = static_cast<double>(daysFromCivil(year, 1, 1) + day - 1 - epoch);
            // Exact equality works because at 0h with zone 0 the hour term is 0 and the other
            // terms are whole numbers. January 1, 1984 gives 4 * 365 + 1 + 1 - 1 = 1461, less 1
            // for the leap year, so 1460. ASSERT stops at the first wrong day instead of reporting
            // thousands.
            ASSERT_EQ(dayCount(at(year, day, 0, 0, 0, 0, 0)), expected) << year << " day " << day;
        }
    }
    EXPECT_EQ(dayCount(at(1980, 2, 0, 0, 0, 0, 0)), 0.0);
    EXPECT_EQ(dayCount(at(1981, 1, 0, 0, 0, 0, 0)), 365.0);
}

TEST(SunAltitude, ZoneAndNegativeHoursShiftTheInstant) {
    const Probe zoned = at(1995, 61, 7, 17, 420, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    const Probe universal = at(1995, 61, 14, 17, 0, KALISPELL_LATITUDE, KALISPELL_LONGITUDE);
    // The two sums round differently, (17 + 420) / 60 + 7 against 17 / 60 + 14. Near 5,500 days
    // one step of a double is about 9e-13, so the tolerance leaves room for one such step.
    EXPECT_NEAR(dayCount(zoned), dayCount(universal), 1e-12);
    EXPECT_NEAR(altitudeOf(zoned), altitudeOf(universal), 1e-9);

    const Probe lateEvening = at(1995, 70, -1, 0, 420, 10.0, 20.0);
    const Probe eveningBefore = at(1995, 69, 23, 0, 420, 10.0, 20.0);
    EXPECT_NEAR(dayCount(lateEvening), dayCount(eveningBefore), 1e-12);
    EXPECT_NEAR(altitudeOf(lateEvening), altitudeOf(eveningBefore), 1e-9);

    EXPECT_DOUBLE_EQ(universalHours(at(1995, 61, 19, 30, 420, 0, 0)), 26.5);  // not reduced
}

TEST(ArcSine, MatchesThePolynomialAndClampsBeyondOne) {
    struct Row {
        double x;
        double expected;
        double tolerance;
        const char* why;
    };
    // A tolerance of 0 demands the exact value: at 1 the square root is 0 and HALF_PI is left
    // alone. At 0 the result is HALF_PI - AS_A0 = 2.1795e-8.
    const Row rows[] = {
        {0.5, 0.5235987903256889, 1e-15, "half"},
        {-0.25, -0.25268024181370796, 1e-15, "negative argument"},
        {1.0, 1.570796326795, 0.0, "the end is the cut pi/2 exactly"},
        {-1.0, -1.570796326795, 0.0, "the other end"},
        {1.0000001, 1.570796326795, 0.0, "just beyond 1 is taken as 1"},
        {-1.2, -1.570796326795, 0.0, "beyond -1 is taken as -1"},
        {0.0, 2.1795e-8, 1e-12, "not exactly 0 at 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_NEAR(arcSine(row.x), row.expected, row.tolerance);
    }
}

TEST(ArcSine, StaysWithinItsBoundOfTheTrueArcsine) {
    // Every 1e-5 over the whole domain, against the library's arcsine.
    double worst = 0.0;
    double worstAt = 0.0;
    // Counting in integers keeps the steps from adding up rounding errors and reaches -1, 0 and 1
    // exactly.
    for (int i = -100000; i <= 100000; ++i) {
        const double x = i / 100000.0;
        const double error = std::fabs(arcSine(x) - std::asin(x));
        if (error > worst) {
            worst = error;
            worstAt = x;
        }
    }
    EXPECT_LT(worst, 2.2e-8) << "at x = " << worstAt;
}

TEST(MaxAltitudeChange, BoundsTheModelOverEverySpanAndIsCloseAtTheEquator) {
    // Every minute of whole dates (on the date's continuous clock) at
    // latitudes from the equator to the poles, clocks on and off the
    // meridian's time, the Fast's first and last days, early and late years:
    // no span of the model's altitude changes by more than the bound. At the
    // equator, where the sun rises straight up, the one-minute bound is
    // nearly met, so that the search's skips are as long as they can be.
    const double latitudes[] = {0.0, 23.4, -40.0, 60.0, -75.0, 84.0, -88.0, 89.9, -90.0};
    const int zones[] = {0, 360, -720};
    const int years[] = {1980, 2027, 2080};
    const int spans[] = {1, 7, 60, 400};
    double equatorRatio = 0.0;
    for (const double latitude : latitudes) {
        for (const int zone : zones) {
            for (const int year : years) {
                const Observation place = observation(year, zone, latitude, 30.0);
                for (const int dayOfYear : {60, 80}) {
                    // Index k holds minute k - 1, so the samples run from -1 to 1840. The longest
                    // span, 400, can then still start at each minute up to 1440.
                    double heights[MINUTES_PER_DAY + 402];
                    for (int k = 0; k < MINUTES_PER_DAY + 402; ++k) {
                        const int minutes = k - 1;
                        // Division alone would turn minute -1 into hour 0, minute -1; this gives
                        // hour -1, minute 59. Late samples reach hour 30, which works because the
                        // model does not reduce the hour.
                        const int hour = minutes < 0 ? -1 : minutes / 60;
                        heights[k] = sunAltitude(place, ClockInstant{dayOfYear, hour, minutes - hour * 60});
                    }
                    for (const int span : spans) {
                        const double bound = maxAltitudeChange(place, span);
                        double largest = 0.0;
                        for (int k = 0; k + span < MINUTES_PER_DAY + 402; ++k) {
                            largest = std::fmax(largest, std::fabs(heights[k + span] - heights[k]));
                        }
                        // A larger change than the bound would let minutesOnItsSide in the search
                        // pass over a crossing. At the pole the cosine term all but vanishes,
                        // leaving about 0.5 / 24 / 60 = 0.00035 degree a minute for the
                        // declination alone.
                        EXPECT_LE(largest, bound) << "latitude " << latitude << " zone " << zone << " " << year
                                                  << " day " << dayOfYear << " span " << span;
                        if (latitude == 0.0 && span == 1) equatorRatio = std::fmax(equatorRatio, largest / bound);
                    }
                }
            }
        }
    }
    // The comparison above would accept a bound of any looseness. This one fails if the bound
    // grows well beyond the real rate: at twice its size the ratio would be near 0.5.
    EXPECT_GT(equatorRatio, 0.95);
}

}  // namespace

}  // namespace korvex
