#ifndef KORVEX_LISTING_LISTING_H
#define KORVEX_LISTING_LISTING_H

#include <cstdio>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"

/// An angle split for display. degrees and minutes are whole numbers.
struct Dms {
    double degrees = 0.0;  // whole degrees, >= 0
    double minutes = 0.0;  // whole minutes, 0..59
    double seconds = 0.0;  // arc seconds with fraction, 0..60
};

/// "FAST" + the Bahá'í year + ".LST": FAST151.LST for 1995.
std::string listingFileName(int year);
/// Splits an angle x >= 0 into degrees, minutes and seconds.
Dms degreesToDms(double x);
/// The header's zone: zoneDisplayName of the name kept from TZ (MST, CET)
/// and the zone's minutes; a typed zone has no name and shows its offset.
std::string zoneText(const RunSettings& settings);
/// "151BE (1995)" for 1995.
std::string yearLabel(int year);
/// Weekday of the Fast's first day in year, 0 = Sunday.
int firstWeekday(int year);
/// "Sun".."Sat" for i mod 7, i >= 0.
const char* weekdayName(int i);
/// The time as a listing column: "7:17AM" after a blank, " 07:17  ", " (none)".
std::string formatEventTime(const EventTime& eventTime, bool twelveHourClock);

/// The notes under the listing's table, each whole (the listing wraps each
/// to NOTE_LINE_WIDTH): today the clock's note (clockNotes).
std::vector<std::string> listingNotes(const RunSettings& settings, const RunOptions& options,
                                      const DayClocks& clocks);

/// Writes the whole listing, header, nineteen rows, the clock's note where
/// the clock differs (see clock_note.h) and closing form feed, to a stream
/// opened in binary mode; every line end is written as CR LF. Returns
/// false when a line could not be formatted whole (nothing of it is written
/// then). The caller checks the stream for errors.
bool writeListing(std::FILE* stream, const RunSettings& settings, const RunOptions& options,
                  const EventTable& table, const DayClocks& clocks);

#endif
