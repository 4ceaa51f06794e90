#include "solar/search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/units.h"

namespace korvex {
namespace {

constexpr int COARSE_SAMPLES = 25;  // every clock hour of the date, and the first once more
constexpr int FINE_SAMPLES = 62;
constexpr double COARSE_START_MARKER = 1000.0;  // no sample can complete a crossing from here
constexpr double FINE_START_BEST = 1000.0;
constexpr int CARRY_MINUTES = 3;  // the next day starts this much before the event

/// Which crossing of the line a search looks for.
enum class EventKind { Sunrise, Sunset };

/// The search's moving clock: a date and the minutes after its 00:00, on
/// one continuous count (-1 is 23:59 of the evening before, 1440 the next
/// midnight). Steps wrap it within the date the way a clock face does: a
/// step forward into hour 24 comes back to hour 0 of the same date, a step
/// back into hour -1 goes on to hour 23. The wraps are tests of the hour a
/// step lands in, so an hour of -1 stepped back becomes -2, and -2 stepped
/// forward -1. Positions set directly are never wrapped.
struct SearchClock {
    int dayOfYear = 0;  // 1 = January 1
    int minutes = 0;    // after 00:00 of the date, continuous
};

[[nodiscard]] int hourOf(const SearchClock& clock) {
    return clock.minutes >= 0 ? clock.minutes / MINUTES_PER_HOUR
                              : -((-clock.minutes - 1) / MINUTES_PER_HOUR) - 1;
}

[[nodiscard]] int minuteOf(const SearchClock& clock) {
    return clock.minutes - hourOf(clock) * MINUTES_PER_HOUR;
}

/// One step of the clock face: an hour or a minute either way.
void step(SearchClock& clock, int stepMinutes) {
    const int hourBefore = hourOf(clock);
    clock.minutes += stepMinutes;
    const int hour = hourOf(clock);
    if (hour == hourBefore) return;
    if (stepMinutes > 0 && hour == HOURS_PER_DAY) clock.minutes -= MINUTES_PER_DAY;
    if (stepMinutes < 0 && hour == -1) clock.minutes += MINUTES_PER_DAY;
}

/// The sun's height above the event line at the clock's minute.
[[nodiscard]] double sample(const Observation& observation, const SearchClock& clock, AltitudeFunction altitude) {
    return HORIZON_OFFSET + altitude(observation, ClockInstant{clock.dayOfYear, hourOf(clock), minuteOf(clock)});
}

/// The height above the line at another minute of the clock's date.
[[nodiscard]] double sampleAt(const Observation& observation, const SearchClock& clock, int minutes,
                              AltitudeFunction altitude) {
    return sample(observation, SearchClock{clock.dayOfYear, minutes}, altitude);
}

/// True when the hourly samples have just passed the line in the event's
/// direction: sunrise counts a sample exactly on the line as daylight,
/// sunset as night.
[[nodiscard]] bool passedTheLine(double previous, double height, EventKind kind) {
    return kind == EventKind::Sunrise ? height >= 0.0 && previous < 0.0 : height <= 0.0 && previous > 0.0;
}

/// True when the height goes from one side of the line to the other, in the
/// direction of the event, between two consecutive minutes. A sample exactly
/// on the line belongs to both sides.
[[nodiscard]] bool crosses(double earlier, double later, EventKind kind) {
    return kind == EventKind::Sunset ? earlier >= 0.0 && later <= 0.0 : earlier <= 0.0 && later >= 0.0;
}

/// Samples every hour, at most 25 times, from the clock. Returns true with
/// the clock one hour before the first sample past the line, false if none
/// was passed. The minute is not changed.
[[nodiscard]] bool coarseSearch(const Observation& observation, SearchClock& clock, EventKind kind,
                                AltitudeFunction altitude) {
    double previous = kind == EventKind::Sunrise ? COARSE_START_MARKER : -COARSE_START_MARKER;
    for (int i = 0; i < COARSE_SAMPLES; ++i) {
        const double height = sample(observation, clock, altitude);
        if (passedTheLine(previous, height, kind)) {
            step(clock, -MINUTES_PER_HOUR);
            return true;
        }
        previous = height;
        step(clock, MINUTES_PER_HOUR);
    }
    return false;
}

/// True when a minute walk has left the date it was meant to search: it ended
/// at 23:59, where the clock wraps to 00:00 of the same date and the walk
/// loses the sun, or at a negative hour, the evening before.
[[nodiscard]] bool leftTheDate(const SearchClock& clock) {
    return clock.minutes < 0 || clock.minutes == MINUTES_PER_DAY - 1;
}

/// The last samples of a minute walk: the height above the line at the
/// minute it ends on and at the minutes it sampled just before and after it.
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

/// From the hour before the crossing, walks minute by minute to the first
/// local minimum of the distance from the line (the later of two equal ones).
/// Returns true with the clock on that minute and its samples in walk.
[[nodiscard]] bool walkToLine(const Observation& observation, SearchClock& clock, EventKind kind,
                              AltitudeFunction altitude, WalkEnd& walk) {
    walk = WalkEnd{};
    int savedMinutes = clock.minutes;
    double best = FINE_START_BEST;
    if (!coarseSearch(observation, clock, kind, altitude)) return false;

    for (int i = 0; i < FINE_SAMPLES; ++i) {
        const double height = sample(observation, clock, altitude);
        if (std::fabs(height) > best) {
            walk.after = height;
            walk.afterMinutes = clock.minutes;
            clock.minutes = savedMinutes;
            return true;
        }
        best = std::fabs(height);
        savedMinutes = clock.minutes;
        walk.before = walk.value;
        walk.beforeMinutes = walk.valueMinutes;
        walk.value = height;
        walk.valueMinutes = clock.minutes;
        step(clock, 1);
    }
    return false;
}

/// The minute at which the date lists a crossing between minutes and the
/// minute after it: the nearer of the two to the line, the later of two
/// equally near (as the walk takes them).
[[nodiscard]] int listedMinute(int minutes, double height, double heightAfter) {
    return std::fabs(height) < std::fabs(heightAfter) ? minutes : minutes + 1;
}

[[nodiscard]] bool onTheDate(int minutes) {
    return minutes >= 0 && minutes < MINUTES_PER_DAY;
}

/// True when the walk's minute is a sunrise (or sunset) of its own date: the
/// line is crossed in the event's direction between it and the minute before
/// or the minute after, on the continuous clock, and the crossing's nearer
/// minute is on the date. A walk that ends on 00:00 just after a crossing at
/// 23:59:05 has found the evening before's 23:59, and one that ends on 23:59
/// just before a crossing at 00:00:40 the next date's 00:00: neither is this
/// date's. The walk's own samples are used where they are those neighbours,
/// so that an ordinary day costs no sample more; a neighbour the walk did not
/// sample (at the start of the walk, or across the date's wrap at midnight)
/// is sampled here.
[[nodiscard]] bool walkEndsOnEvent(const Observation& observation, const SearchClock& clock, EventKind kind,
                                   const WalkEnd& walk, AltitudeFunction altitude) {
    const int minutes = clock.minutes;
    const double after =
        walk.afterMinutes == minutes + 1 ? walk.after : sampleAt(observation, clock, minutes + 1, altitude);
    if (crosses(walk.value, after, kind) && onTheDate(listedMinute(minutes, walk.value, after))) return true;
    const double before =
        walk.beforeMinutes == minutes - 1 ? walk.before : sampleAt(observation, clock, minutes - 1, altitude);
    return crosses(before, walk.value, kind) && onTheDate(listedMinute(minutes - 1, before, walk.value));
}

/// How many minutes after one whose height above the line is height the
/// model's bound proves to be strictly on the same side: none of them, nor
/// the minute itself, can be part of a crossing.
[[nodiscard]] int minutesOnItsSide(const Observation& observation, double height) {
    const double distance = std::fabs(height);
    const double perMinute = maxAltitudeChange(observation, 1) - maxAltitudeChange(observation, 0);
    const double reach = (distance - maxAltitudeChange(observation, 0)) / perMinute;
    if (!(reach >= 1.0)) return 0;
    int minutes = reach > MINUTES_PER_DAY ? MINUTES_PER_DAY : static_cast<int>(reach);
    while (minutes > 0 && maxAltitudeChange(observation, minutes) >= distance) --minutes;
    return minutes;
}

/// Moves the clock to the date's crossing of the event's kind nearest
/// nearMinutes, as if every minute of the date, and the minute on each side
/// of it, were sampled. Each crossing is taken at the nearer of its two
/// minutes (the later of two equally near, as the walk does), and belongs to
/// this date when that minute is 00:00..23:59; of two crossings equally near
/// nearMinutes, the earlier. Minutes that the bound on the model's rate
/// proves to be on one side of the line are passed over unsampled: a polar
/// date, the sun far from the line all day, costs a few dozen samples.
/// Returns false, with the clock unchanged, if there is none.
[[nodiscard]] bool nearestCrossing(const Observation& observation, SearchClock& clock, EventKind kind,
                                   int nearMinutes, AltitudeFunction altitude) {
    int found = -1;
    int minutes = -1;  // 23:59 the evening before
    double height = sampleAt(observation, clock, minutes, altitude);
    while (minutes < MINUTES_PER_DAY) {
        const int onItsSide = minutesOnItsSide(observation, height);
        const int next = std::min(minutes + std::max(onItsSide, 1), MINUTES_PER_DAY);
        const double nextHeight = sampleAt(observation, clock, next, altitude);
        if (onItsSide == 0 && crosses(height, nextHeight, kind)) {
            const int listed = listedMinute(minutes, height, nextHeight);
            if (onTheDate(listed) && (found < 0 || std::abs(listed - nearMinutes) < std::abs(found - nearMinutes))) {
                found = listed;
            }
        }
        minutes = next;
        height = nextHeight;
    }
    if (found < 0) return false;
    clock.minutes = found;
    return true;
}

/// Searches a date from the clock carried over from the day before. When the
/// event sits just after midnight, the hourly samples from that clock can
/// bracket the date's wrap and send the minute walk to the wrong end of the
/// date; the date is then searched again from 00:00, where the samples run
/// through it in order.
///
/// The walk can miss or misplace a crossing, and the date then takes its
/// crossing of the event's kind nearest where the walk was, or none if the
/// date has no such crossing (the event has moved across midnight into the
/// neighbouring date, the sun stays on one side all day, or it only touched
/// the line):
/// - where the sun grazes the line, near the first or last days of a polar
///   day or night, the distance from the line can have a local minimum while
///   the sun is still moving away from it, and the walk stops there, at a
///   minute at which nothing happens: the crossing nearest that minute;
/// - a walk can end on 00:00 or 23:59 next to a crossing whose nearer minute
///   is across midnight, on the neighbouring date: the crossing nearest the
///   walk's minute too, so that one crossing is never listed on two dates;
/// - hourly samples cannot see a day or night shorter than an hour between
///   two of them, nor a first sunset after a polar day that falls after the
///   last sample of the date (the 25th wraps to its own 00:00): when a walk
///   finds no minute, the crossing nearest the minute it started from (00:00
///   when that is the evening before).
[[nodiscard]] bool searchDate(const Observation& observation, SearchClock& clock, EventKind kind,
                              AltitudeFunction altitude) {
    const int startMinutes = std::max(clock.minutes, 0);
    WalkEnd walk;
    if (!walkToLine(observation, clock, kind, altitude, walk)) {
        return nearestCrossing(observation, clock, kind, startMinutes, altitude);
    }
    if (leftTheDate(clock)) {
        clock.minutes = 0;
        if (!walkToLine(observation, clock, kind, altitude, walk)) {
            return nearestCrossing(observation, clock, kind, 0, altitude);
        }
    }
    if (walkEndsOnEvent(observation, clock, kind, walk, altitude)) return true;
    return nearestCrossing(observation, clock, kind, clock.minutes, altitude);
}

/// Moves the clock from a found event to where the next date's search starts.
void carryOver(SearchClock& clock, EventKind kind) {
    // A plain subtraction for sunsets: a sunset just after midnight leaves
    // hour -1, which the model reads as 23:00 of the evening before.
    if (kind == EventKind::Sunset) clock.minutes -= MINUTES_PER_HOUR;
    for (int i = 0; i < CARRY_MINUTES; ++i) step(clock, -1);
}

/// The nineteen events of one kind, from the Fast's first day, each date's search
/// starting from the one before; after a date without the event, from 00:00.
void searchSequence(const Observation& observation, EventKind kind, EventTime (&events)[FAST_DAYS],
                    AltitudeFunction altitude) {
    SearchClock clock{fastFirstDayOfYear(observation.year), 0};
    for (int i = 0; i < FAST_DAYS; ++i) {
        if (searchDate(observation, clock, kind, altitude)) {
            events[i] = EventTime::at(hourOf(clock), minuteOf(clock));  // guarded: the date's own clock only
            carryOver(clock, kind);
        } else {
            events[i] = EventTime{};
            clock.minutes = 0;
        }
        ++clock.dayOfYear;
    }
}

}  // namespace

EventTable computeEventTable(const Observation& observation, AltitudeFunction altitude) {
    EventTable table;
    searchSequence(observation, EventKind::Sunrise, table.sunrise, altitude);
    searchSequence(observation, EventKind::Sunset, table.sunset, altitude);
    return table;
}

}  // namespace korvex
