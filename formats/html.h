#ifndef KORVEX_FORMATS_HTML_H
#define KORVEX_FORMATS_HTML_H

#include <string>

#include "formats/format_options.h"
#include "shown/shown_year.h"

namespace korvex {

// The page: the Fast as one HTML5 document in UTF-8, for a browser to show
// in any script and to print on one sheet. It holds the listing's header,
// table and notes, and a picture of each day's fast, and nothing from
// outside itself: no script, no file, font or link; its style and its
// picture (SVG) are inline.

/// Escapes text (UTF-8) as HTML text or a quoted attribute value: & < > " '
/// as character references; each character that HTML forbids in a document
/// (the controls but tab, line feed, form feed and carriage return; the
/// noncharacters) and each byte of ill-formed UTF-8 as U+FFFD. Returns the
/// escaped text.
[[nodiscard]] std::string escapedHtml(const std::string& text);

/// Writes an angle as the page shows it into text, in whole seconds
/// (rounded, as a place's coordinates are offered) with the real symbols:
/// "32° 49′ 6″ N". angle is in degrees; positiveLetter names angle >= 0,
/// negativeLetter angle < 0. Returns false, text unchanged, when it could
/// not be formatted.
[[nodiscard]] bool pageAngleText(double angle, char positiveLetter, char negativeLetter, std::string& text);

/// Estimates how wide text (UTF-8) is drawn in the page's fonts, in ems:
/// the sum of its letters' advances in DejaVu Sans (Lohit Devanagari for
/// Devanagari), the widest form of a joining letter, an em for a letter of
/// a script it does not know. Returns -1 when text is not well-formed.
[[nodiscard]] double textWidthEstimate(const std::string& text);

namespace html {

/// Writes the whole page of shown into text: the heading with the Fast's
/// Bahá'í and Gregorian years, the place (shown.placeUtf8), its coordinates
/// and the header's zone, the nineteen days with their shown times, the
/// notes, one paragraph each, unwrapped, and the picture, its hours on the
/// clock of options. Returns false, text empty, when a part could not be
/// formatted.
[[nodiscard]] bool text(const ShownYear& shown, const FormatOptions& options, std::string& text);

}  // namespace html
}  // namespace korvex

#endif
