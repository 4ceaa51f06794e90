#ifndef KORVEX_CORE_EVENTS_H
#define KORVEX_CORE_EVENTS_H

#include <cstdint>

namespace korvex {

// What the search finds and the listing, the clock notes and the calendar
// show: a sunrise or sunset to the minute, nineteen days of each.

/// Days of the Fast, the month of `Alá: index 0 is day 1, on March 1 or 2
/// (see fastFirstDayOfMarch), index 18 day 19.
constexpr int FAST_DAYS = 19;

/// hour() of an EventTime for a day without the event: the listing's
/// LISTING_NO_TIME.
constexpr int NO_EVENT_HOUR = 99;

/// A sunrise or sunset at a minute of its date's own clock, or none. The
/// only way to make one with an event is at(), which takes nothing but
/// hours 0..23 and minutes 0..59: no other time can reach a listing.
class EventTime {
public:
    /// No event that day.
    EventTime() = default;

    /// Makes an event at hour:minute. Returns it; any hour but 0..23 or
    /// minute but 0..59 is a fault of the program, never of its input, and
    /// ends it at once.
    [[nodiscard]] static EventTime at(int hour, int minute);

    [[nodiscard]] bool happens() const { return hour_ != NO_EVENT_HOUR; }
    [[nodiscard]] int hour() const { return hour_; }            // 0..23, or NO_EVENT_HOUR
    [[nodiscard]] int minute() const { return minute_; }        // 0..59; 0 without an event
    [[nodiscard]] int minutesOfDay() const { return hour_ * 60 + minute_; }  // 0..1439 when it happens

private:
    std::int16_t hour_ = NO_EVENT_HOUR;
    std::int16_t minute_ = 0;
};

/// The nineteen sunrises and sunsets of the Fast; index 0 is day 1 of `Alá.
struct EventTable {
    EventTime sunrise[FAST_DAYS];
    EventTime sunset[FAST_DAYS];
};

}  // namespace korvex

#endif
