#ifndef KORVEX_FORMATS_WORDING_H
#define KORVEX_FORMATS_WORDING_H

#include <cstddef>
#include <string>
#include <vector>

#include "shown/shown_year.h"
#include "words/words.h"

namespace korvex {

// What several formats and the screen say alike: a shown time as the
// listing's column writes it, the notes under the table and their
// wrapping, and a word in code page 437.

/// Longest note line, in columns of the screen; a longer one is wrapped.
constexpr std::size_t NOTE_LINE_WIDTH = 78;

/// Writes a shown time as a listing column. Returns " 7:17AM", "12:05PM",
/// " 07:17  " (twelveHourClock false), or a blank and LISTING_NO_TIME.
[[nodiscard]] std::string eventTimeText(const ShownTime& time, bool twelveHourClock, Language language);

/// Says one note of shown in language (NOTE_CLOCKS_READ_LATER and the like,
/// its days as NOTE_DAY), without an indent, into text. Returns false, text
/// unchanged, when a word could not be formatted.
[[nodiscard]] bool noteText(const ShownYear& shown, const ShownNote& note, Language language, std::string& text);

/// Says every note of shown, each after two blanks and wrapped
/// (wrapNoteLine), as the listing and the screen show them, into lines.
/// Returns false, lines unchanged, when a note could not be formatted.
[[nodiscard]] bool noteLines(const ShownYear& shown, Language language, std::vector<std::string>& lines);

/// Finds where a UTF-8 line would be cut to fit width columns of the
/// screen (each character a column but for the marks drawn over their
/// letter): the last blank after the leading ones with at most width columns
/// before it. Returns its byte index, or npos when the line fits or has no
/// such blank.
[[nodiscard]] std::size_t cutAtColumns(const std::string& line, std::size_t width);

/// Cuts line (UTF-8) into lines of at most NOTE_LINE_WIDTH columns, each
/// character a column but for the marks drawn over their letter (Devanagari
/// vowel signs, Arabic vowel marks, ZWNJ): at the last blank after the
/// leading ones with at most that many columns before it, the blank
/// dropped, the rest on the next line after four blanks. Returns the lines;
/// a line with no such blank stays whole.
[[nodiscard]] std::vector<std::string> wrapNoteLine(const std::string& line);

/// Turns a UTF-8 text into code page 437, as the listing and a code page
/// 437 screen show it: the modifier letter turned comma of ʻAlá as a grave
/// accent, a Latin letter it lacks by its plain letters (ã as a, œ as oe), a
/// typographic quote or dash as its ASCII one, any other character it lacks
/// as '?'. Returns the bytes.
[[nodiscard]] std::string cp437FromUtf8(const char* text);

}  // namespace korvex

#endif
