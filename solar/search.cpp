#include "solar/search.h"

#include <cmath>

#include "core/calendar.h"
#include "solar/altitude.h"

namespace {

constexpr int COARSE_SAMPLES = 25;  // every clock hour of the date, and the first once more
constexpr int FINE_SAMPLES = 62;
constexpr double RISE_START_MARKER = 1000.0;   // no sample can complete a crossing from here
constexpr double SET_START_MARKER = -1000.0;
constexpr double FINE_START_BEST = 1000.0;
constexpr int CARRY_MINUTES = 3;               // the next day starts this much before the event

/// The sun's height above the event line, after one call of the model.
double sample(ObservationRecord& record, AltitudeFunction altitude) {
    altitude(record);
    return HORIZON_OFFSET + record.altitude;
}

AltitudeFunction orModel(AltitudeFunction altitude) {
    return altitude != nullptr ? altitude : sunAltitude;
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

/// Searches a date from the clock carried over from the day before. When the
/// event sits just after midnight, the hourly samples from that clock can
/// bracket the date's wrap and send the minute walk to the wrong end of the
/// date; the date is then searched again from 00:00, where the samples run
/// through it in order.
int searchDate(ObservationRecord& record, int direction, AltitudeFunction altitude) {
    if (searchEvent(record, direction, altitude) == 0) return 0;
    if (!leftTheDate(record)) return 1;
    startAtMidnight(record);
    return searchEvent(record, direction, altitude);
}

/// Moves the clock from a found event to where the next date's search starts.
void carryOver(ObservationRecord& record, int direction) {
    // A plain subtraction for sunsets: a sunset just after midnight leaves
    // hour -1, which the model reads as 23:00 of the evening before.
    if (direction < 0) --record.hour;
    for (int i = 0; i < CARRY_MINUTES; ++i) stepMinuteBack(record);
}

/// The nineteen events of one kind, from the Fast's first day, each date's search
/// starting from the one before; after a date without the event, from 00:00.
void searchSequence(ObservationRecord& record, int direction, EventTime (&events)[FAST_DAYS],
                    AltitudeFunction altitude) {
    record.dayOfYear = static_cast<std::int16_t>(fastFirstDayOfYear(record.year));
    startAtMidnight(record);
    for (int i = 0; i < FAST_DAYS; ++i) {
        if (searchDate(record, direction, altitude) == 1) {
            events[i] = EventTime{record.hour, record.minute};
            carryOver(record, direction);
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
    altitude = orModel(altitude);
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
    altitude = orModel(altitude);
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

// From the hour before the crossing, walks minute by minute to the first
// local minimum of the distance from the line (the later of two equal ones).
int searchEvent(ObservationRecord& record, int direction, AltitudeFunction altitude) {
    altitude = orModel(altitude);
    std::int16_t savedHour = record.hour;
    std::int16_t savedMinute = record.minute;
    double best = FINE_START_BEST;

    const int found = direction < 0 ? coarseSetSearch(record, altitude) : coarseRiseSearch(record, altitude);
    if (found == 0) return 0;

    for (int i = 0; i < FINE_SAMPLES; ++i) {
        const double distance = std::fabs(sample(record, altitude));
        if (distance > best) {
            record.hour = savedHour;
            record.minute = savedMinute;
            return 1;
        }
        best = distance;
        savedHour = record.hour;
        savedMinute = record.minute;
        stepMinuteForward(record);
    }
    return 0;
}

void computeEventTable(ObservationRecord& record, EventTable& table, AltitudeFunction altitude) {
    searchSequence(record, +1, table.sunrise, altitude);
    searchSequence(record, -1, table.sunset, altitude);
}
