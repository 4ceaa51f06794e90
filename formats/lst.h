#ifndef KORVEX_FORMATS_LST_H
#define KORVEX_FORMATS_LST_H

#include <string>

#include "formats/format_options.h"
#include "shown/shown_year.h"

namespace korvex {

/// An angle split for display. degrees and minutes are whole numbers.
struct Dms {
    double degrees = 0.0;  // whole degrees, >= 0
    double minutes = 0.0;  // whole minutes, 0..59
    double seconds = 0.0;  // arc seconds with fraction, 0..60
};

/// Splits an angle x >= 0 into degrees, minutes and seconds. Returns them.
[[nodiscard]] Dms degreesToDms(double x);

/// Says which language the listing is written in for a run in language:
/// that language where code page 437 has its letters (English, Spanish,
/// French, Portuguese, German, Swahili), else English (Persian, Hindi,
/// Vietnamese; the page and the calendar are in the run's language).
/// Returns the listing's language.
[[nodiscard]] Language listingLanguage(Language language);

namespace lst {

/// Writes the whole listing of shown in code page 437, in
/// listingLanguage(options.language), into text: the header
/// (place, coordinates, the header's zone, the years), the nineteen rows,
/// the notes wrapped after an empty line, and the closing form feed; every
/// line end is CR LF. Returns false, text empty, when a line could not be
/// formatted whole.
[[nodiscard]] bool text(const ShownYear& shown, const FormatOptions& options, std::string& text);

}  // namespace lst
}  // namespace korvex

#endif
