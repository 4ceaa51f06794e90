#ifndef KORVEX_LISTING_LISTING_H
#define KORVEX_LISTING_LISTING_H

#include <cstdio>
#include <string>

#include "core/run_settings.h"
#include "listing/clock_note.h"

namespace korvex {

/// An angle split for display. degrees and minutes are whole numbers.
struct Dms {
    double degrees = 0.0;  // whole degrees, >= 0
    double minutes = 0.0;  // whole minutes, 0..59
    double seconds = 0.0;  // arc seconds with fraction, 0..60
};

/// "FAST" + the Bahá'í year + ".LST": FAST151.LST for 1995.
[[nodiscard]] std::string listingFileName(int year);
/// The name of another file of the year's, beside the listing: the
/// listing's name with extension (".ics") for its own.
[[nodiscard]] std::string fastFileName(int year, const char* extension);
/// Splits an angle x >= 0 into degrees, minutes and seconds.
[[nodiscard]] Dms degreesToDms(double x);
/// "151BE (1995)" for 1995.
[[nodiscard]] std::string yearLabel(int year);
/// Weekday of the Fast's first day in year, 0 = Sunday.
[[nodiscard]] int firstWeekday(int year);
/// "Sun".."Sat" for i mod 7, i >= 0.
[[nodiscard]] const char* weekdayName(int i);

/// Writes the whole listing of settings' place and year, shown as shown
/// gives it (the header's zone text, the nineteen rows, the notes wrapped),
/// and the closing form feed, to a stream opened in binary mode; every line
/// end is written as CR LF. Returns false when a line could not be
/// formatted whole, shown's notes included (nothing of it is written then).
/// The caller checks the stream for errors.
[[nodiscard]] bool writeListing(std::FILE* stream, const RunSettings& settings, const ShownDays& shown);

}  // namespace korvex

#endif
