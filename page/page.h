#ifndef KORVEX_PAGE_PAGE_H
#define KORVEX_PAGE_PAGE_H

#include <string>

#include "core/run_settings.h"
#include "listing/clock_note.h"

namespace korvex {

// The page: the Fast as one HTML5 document in UTF-8, for a browser to show
// in any script and to print on one sheet. It holds the listing's header,
// table and notes, and a picture of each day's fast, and nothing from
// outside itself: no script, no file, font or link; its style and its
// picture (SVG) are inline.

/// The listing's name with ".html": FAST151.html for 1995.
[[nodiscard]] std::string pageFileName(int year);

/// text (UTF-8) as HTML text or a quoted attribute value: & < > " ' as
/// character references; each character that HTML forbids in a document (the
/// controls but tab, line feed, form feed and carriage return; the
/// noncharacters) and each byte of ill-formed UTF-8 as U+FFFD.
[[nodiscard]] std::string escapedHtml(const std::string& text);

/// An angle as the page shows it, in whole seconds (rounded, as a place's
/// coordinates are offered) with the real symbols: "32° 49′ 6″ N". angle is
/// in degrees; positiveLetter names angle >= 0, negativeLetter angle < 0.
/// Writes it into text and returns true, or returns false, text unchanged,
/// when it could not be formatted.
[[nodiscard]] bool pageAngleText(double angle, char positiveLetter, char negativeLetter, std::string& text);

/// The whole page for the year of settings as the listing shows it (shown):
/// the heading with the Fast's Bahá'í and Gregorian years, the place
/// (locationNameUtf8), its coordinates and the listing's zone text, the
/// nineteen days with the listing's shown times, the listing's notes, one
/// paragraph each, and the picture, its hours on the clock of options. Writes
/// it into text and returns true, or returns false with text empty when a
/// part could not be formatted.
[[nodiscard]] bool pageText(const RunSettings& settings, const RunOptions& options, const ShownDays& shown,
                            std::string& text);

}  // namespace korvex

#endif
