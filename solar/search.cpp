#include "solar/search.h"

#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/units.h"
#include "solar/altitude.h"

namespace {

constexpr int COARSE_SAMPLES = 25;  // every clock hour of the date, and the first once more
constexpr int FINE_SAMPLES = 62;
constexpr double RISE_START_MARKER = 1000.0;   // no sample can complete a crossing from here
constexpr double SET_START_MARKER = -1000.0;
constexpr double FINE_START_BEST = 1000.0;
constexpr int CARRY_MINUTES = 3;               // the next day starts this much before the event

/// The last samples of a minute walk: the height above the line at the
/// minute it ends on and at the minutes it sampled just before and after it,
/// each with the minute of the clock it was taken at (see clockMinutes).
/// After 23:59 the walk samples 00:00 of the same date, not the next midnight.
constexpr int NOT_SAMPLED = -100000;  // no minute of any clock the search sets
struct WalkEnd {
    double before = 0.0;              // degrees above the line, at beforeMinutes
    double value = 0.0;               // degrees above the line, at the walk's minute
    double after = 0.0;               // degrees above the line, at afterMinutes
    int beforeMinutes = NOT_SAMPLED;  // minutes after 00:00; NOT_SAMPLED when the walk began on its minute
    int valueMinutes = NOT_SAMPLED;   // minutes after 00:00
    int afterMinutes = NOT_SAMPLED;   // minutes after 00:00
};

/// The sun's height above the event line, after one call of the model.
double sample(ObservationRecord& record, AltitudeFunction altitude) {
    altitude(record);
    return HORIZON_OFFSET + record.altitude;
}

void startAtMidnight(ObservationRecord& record) {
    record.hour = 0;
    record.minute = 0;
}

/// True when a minute walk has left the date it was meant to search: it ended
/// at 23:59, where the clock wraps to 00:00 of the same date and the walk
/// loses the sun, or at a negative hour, the evening before.
bool leftTheDate(const ObservationRecord& record) {
    return record.hour < 0 || (record.hour == 23 && record.minute == 59);
}

/// Minutes after 00:00 of the record's date on the continuous clock: hour -1
/// is the evening before, hour 24 the next midnight.
int clockMinutes(const ObservationRecord& record) {
    return record.hour * MINUTES_PER_HOUR + record.minute;
}

/// Sets the clock to a minute of the continuous clock (minute 0..59 always).
void setClockMinutes(ObservationRecord& record, int minutes) {
    const int hour = minutes >= 0 ? minutes / MINUTES_PER_HOUR : -((-minutes - 1) / MINUTES_PER_HOUR) - 1;
    record.hour = static_cast<std::int16_t>(hour);
    record.minute = static_cast<std::int16_t>(minutes - hour * MINUTES_PER_HOUR);
}

/// From the hour before the crossing, walks minute by minute to the first
/// local minimum of the distance from the line (the later of two equal ones).
/// Returns 1 with the clock on that minute and its samples in walk, or 0.
int walkToLine(ObservationRecord& record, EventKind kind, AltitudeFunction altitude, WalkEnd& walk) {
    walk = WalkEnd{};
    int savedMinutes = clockMinutes(record);
    double best = FINE_START_BEST;

    const int found = kind == EventKind::Sunset ? coarseSetSearch(record, altitude) : coarseRiseSearch(record, altitude);
    if (found == 0) return 0;

    for (int i = 0; i < FINE_SAMPLES; ++i) {
        const double height = sample(record, altitude);
        const int minutes = clockMinutes(record);
        if (std::fabs(height) > best) {
            walk.after = height;
            walk.afterMinutes = minutes;
            setClockMinutes(record, savedMinutes);
            return 1;
        }
        best = std::fabs(height);
        savedMinutes = minutes;
        walk.before = walk.value;
        walk.beforeMinutes = walk.valueMinutes;
        walk.value = height;
        walk.valueMinutes = minutes;
        stepMinuteForward(record);
    }
    return 0;
}

/// The height above the line at a minute of the continuous clock; the
/// record's clock is left there.
double sampleAt(ObservationRecord& record, int minutes, AltitudeFunction altitude) {
    setClockMinutes(record, minutes);
    return sample(record, altitude);
}

/// True when the height goes from one side of the line to the other, in the
/// direction of the event, between two consecutive minutes. A sample exactly
/// on the line belongs to both sides.
bool crosses(double earlier, double later, EventKind kind) {
    return kind == EventKind::Sunset ? earlier >= 0.0 && later <= 0.0 : earlier <= 0.0 && later >= 0.0;
}

/// True when the walk's minute is a sunrise (or sunset): the line is crossed
/// in the event's direction between it and the minute before or the minute
/// after, on the continuous clock. The walk's own samples are used where
/// they are those neighbours, so that an ordinary day costs no sample more;
/// a neighbour the walk did not sample (at the start of the walk, or across
/// the date's wrap at midnight) is sampled here. The clock is left on the
/// walk's minute.
bool walkEndsOnEvent(ObservationRecord& record, EventKind kind, const WalkEnd& walk,
                     AltitudeFunction altitude) {
    const int minutes = clockMinutes(record);
    const double after = walk.afterMinutes == minutes + 1 ? walk.after : sampleAt(record, minutes + 1, altitude);
    bool event = crosses(walk.value, after, kind);
    if (!event) {
        const double before =
            walk.beforeMinutes == minutes - 1 ? walk.before : sampleAt(record, minutes - 1, altitude);
        event = crosses(before, walk.value, kind);
    }
    setClockMinutes(record, minutes);
    return event;
}

/// Samples every minute of the date, and the minute on each side of it, and
/// sets the clock on the crossing of the event's kind nearest the given
/// minute. Each crossing is taken at the nearer of its two minutes (the later
/// of two equally near, as the walk does), and belongs to this date when that
/// minute is 00:00..23:59. Returns 0, with the clock unchanged, if there is none.
int nearestCrossing(ObservationRecord& record, EventKind kind, int nearMinutes, AltitudeFunction altitude) {
    double heights[MINUTES_PER_DAY + 2];  // minute -1 (23:59 the evening before) to 24:00
    for (int k = 0; k < MINUTES_PER_DAY + 2; ++k) heights[k] = sampleAt(record, k - 1, altitude);

    int found = -1;
    for (int k = 0; k + 1 < MINUTES_PER_DAY + 2; ++k) {
        if (!crosses(heights[k], heights[k + 1], kind)) continue;
        const int listed = std::fabs(heights[k]) < std::fabs(heights[k + 1]) ? k - 1 : k;
        if (listed < 0 || listed >= MINUTES_PER_DAY) continue;
        if (found < 0 || std::abs(listed - nearMinutes) < std::abs(found - nearMinutes)) found = listed;
    }
    setClockMinutes(record, found < 0 ? nearMinutes : found);
    return found < 0 ? 0 : 1;
}

/// Searches a date from the clock carried over from the day before. When the
/// event sits just after midnight, the hourly samples from that clock can
/// bracket the date's wrap and send the minute walk to the wrong end of the
/// date; the date is then searched again from 00:00, where the samples run
/// through it in order.
///
/// Where the sun grazes the line, near the first or last days of a polar day
/// or night, the distance from the line can have a local minimum while the
/// sun is still moving away from it, and the walk stops there: a minute at
/// which nothing happens. The date then takes the nearest real crossing of
/// the event's kind, or none if the date has no such crossing (the event has
/// moved across midnight into the next date, or the sun only touched the line).
int searchDate(ObservationRecord& record, EventKind kind, AltitudeFunction altitude) {
    WalkEnd walk;
    if (walkToLine(record, kind, altitude, walk) == 0) return 0;
    if (leftTheDate(record)) {
        startAtMidnight(record);
        if (walkToLine(record, kind, altitude, walk) == 0) return 0;
    }
    if (walkEndsOnEvent(record, kind, walk, altitude)) return 1;
    return nearestCrossing(record, kind, clockMinutes(record), altitude);
}

/// Moves the clock from a found event to where the next date's search starts.
void carryOver(ObservationRecord& record, EventKind kind) {
    // A plain subtraction for sunsets: a sunset just after midnight leaves
    // hour -1, which the model reads as 23:00 of the evening before.
    if (kind == EventKind::Sunset) --record.hour;
    for (int i = 0; i < CARRY_MINUTES; ++i) stepMinuteBack(record);
}

/// The nineteen events of one kind, from the Fast's first day, each date's search
/// starting from the one before; after a date without the event, from 00:00.
void searchSequence(ObservationRecord& record, EventKind kind, EventTime (&events)[FAST_DAYS],
                    AltitudeFunction altitude) {
    record.dayOfYear = static_cast<std::int16_t>(fastFirstDayOfYear(record.year));
    startAtMidnight(record);
    for (int i = 0; i < FAST_DAYS; ++i) {
        if (searchDate(record, kind, altitude) == 1) {
            events[i] = EventTime{record.hour, record.minute};
            carryOver(record, kind);
        } else {
            events[i] = EventTime{NO_EVENT_HOUR, 0};
            startAtMidnight(record);
        }
        ++record.dayOfYear;
    }
}

}  // namespace

// Sunrise counts a sample exactly on the line as daylight, sunset as night.
int coarseRiseSearch(ObservationRecord& record, AltitudeFunction altitude) {
    double previous = RISE_START_MARKER;
    for (int i = 0; i < COARSE_SAMPLES; ++i) {
        const double v = sample(record, altitude);
        if (v >= 0.0 && previous < 0.0) {
            stepHourBack(record);
            return 1;
        }
        previous = v;
        stepHourForward(record);
    }
    return 0;
}

int coarseSetSearch(ObservationRecord& record, AltitudeFunction altitude) {
    double previous = SET_START_MARKER;
    for (int i = 0; i < COARSE_SAMPLES; ++i) {
        const double v = sample(record, altitude);
        if (v <= 0.0 && previous > 0.0) {
            stepHourBack(record);
            return 1;
        }
        previous = v;
        stepHourForward(record);
    }
    return 0;
}

int searchEvent(ObservationRecord& record, EventKind kind, AltitudeFunction altitude) {
    WalkEnd walk;
    return walkToLine(record, kind, altitude, walk);
}

void computeEventTable(ObservationRecord& record, EventTable& table, AltitudeFunction altitude) {
    searchSequence(record, EventKind::Sunrise, table.sunrise, altitude);
    searchSequence(record, EventKind::Sunset, table.sunset, altitude);
}
