#ifndef KORVEX_SHOWN_SHOWN_YEAR_H
#define KORVEX_SHOWN_SHOWN_YEAR_H

#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/calendar.h"
#include "core/events.h"
#include "core/run_settings.h"

namespace korvex {

// The year as every file and the screen show it, made once a year from the
// event table, the zone's clock readings and the settings. It holds values,
// not words: each writer says them in its own language. No writer reads
// the event table; a rule that changes the shown times changes them here.

/// Whether a shown time is there.
enum class ShownKind {
    Time,  // the event happens that day
    None,  // it does not (near the poles)
};

/// One of a day's two times as it is shown.
struct ShownTime {
    ShownKind kind = ShownKind::None;
    int clockMinutes = 0;      // Time: minutes after the row's midnight on the shown clock, 0..1439
    int dayShift = 0;          // Time: days the shown time lies off the row's date, -1..1 (the
                               // clock moved it across midnight)
    long long utcSeconds = 0;  // Time: the event's instant, seconds since 1970-01-01 00:00 UTC
};

/// One listed day.
struct ShownDay {
    CalendarDate date;           // the row's date (all in March)
    long dayNumber = 0;          // the same date as dayNumber counts days (core/calendar.h)
    int weekday = 0;             // the row's weekday, 0 = Sunday .. 6
    ShownTime sunrise;
    ShownTime sunset;
    std::string zoneName;        // the zone the times are in: the standard zone's name, or in
                                 // clock times on a day the clock differs, the clock's ("EDT")
    int offsetMinutesEast = 0;   // the shown times' offset from UTC, minutes east of Greenwich
};

/// What a note under the table says.
enum class NoteKind {
    ClocksRead,  // standard times shown: the clock reads later or earlier than them
    ClockTimes,  // clock times shown: they are later or earlier than standard time
};

/// One note: a run of days on which the clock differs alike.
struct ShownNote {
    NoteKind kind = NoteKind::ClocksRead;
    int firstDay = 0;           // index of its first day, 0..18
    int lastDay = 0;            // index of its last day, firstDay..18
    int differenceMinutes = 0;  // clock minus standard time, minutes, never 0
    std::string clockName;      // the clock's name in the note ("EDT", "GMT+11")
};

/// The year as it is shown.
struct ShownYear {
    int year = 0;                   // Gregorian, 1980..2080
    int bahaiYear = 0;              // the Bahá'í year, 136..236
    ShownDay days[FAST_DAYS];       // index 0 is day 1 of `Alá
    std::string standardZoneName;   // the zone's standard time as named: "EST", "GMT+5:30"
    std::string zoneText;           // the header's zone: standardZoneName, or in clock times every
                                    // offset's name once, in order of first use ("EST/EDT")
    std::string zoneFileName;       // the zone-database name of a zone file's zone; else empty
    bool clockTimes = false;        // the rows follow the zone's clock (asked, and it has one)
    std::vector<ShownNote> notes;   // one for each run of days the clock differs, in order
    bool clockTimesUnavailable = false;  // clock times asked (/dst) for a zone without a clock
    std::string fileStem;           // the files' name before its extension: "FAST183"
    std::string placeCp437;         // the place as typed, code page 437
    std::string placeUtf8;          // the same in UTF-8
    std::string namedPlace;         // placeUtf8, or empty when it holds nothing but blanks
    std::string foundPlace;         // the place found by name (UTF-8); empty: none
    double latitude = 0.0;          // degrees, north positive
    double longitude = 0.0;         // degrees, west positive
};

/// Makes the year of settings as it is shown, from its table and its days'
/// clocks. In clock times (options.clockTimes, for a zone with a clock)
/// both times of a day move by that day's difference, modulo a day, with
/// the day shift kept; under /std, or where the clock never differs, they
/// are the table's. Returns the shown year.
[[nodiscard]] ShownYear makeShownYear(const RunSettings& settings, const RunOptions& options, const EventTable& table,
                                      const DayClocks& clocks);

/// Makes the files' name for year before its extension, "FAST" and the
/// Bahá'í year. Returns it: "FAST151" for 1995.
[[nodiscard]] std::string fileStemOf(int year);

}  // namespace korvex

#endif
