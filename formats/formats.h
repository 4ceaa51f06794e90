#ifndef KORVEX_FORMATS_FORMATS_H
#define KORVEX_FORMATS_FORMATS_H

#include <cstddef>
#include <string>

#include "core/run_settings.h"
#include "formats/format_options.h"
#include "shown/shown_year.h"
#include "words/words.h"

namespace korvex {

// The files a run can write, one row each: how the command line asks for
// it, its name, what the screen says of it, and its writer. The command
// line, the help and the run each go through this table, so that a new
// format is a writer and a row.

/// Writes a shown year in one format into text. Returns false, text empty,
/// when it could not be formatted.
using FormatWriter = bool (*)(const ShownYear& shown, const FormatOptions& options, std::string& text);

/// One format.
struct FileFormat {
    const char* dosSwitch;   // "ics" for /ics and -ics, in any case; null: always written (the listing)
    const char* longOption;  // "ics" for --ics; null: always written
    const char* extension;   // after the files' stem: ".ics"
    const Word* progress;    // the line shown as the file is written; printf: %s, its path
    const Word* failure;     // the message when it could not be written; the reason follows
    const Word* notOpened;   // the message when it could not even be made or opened; null: failure
    const Word* help;        // --help's line for its option; null: always written
    FormatWriter write;
};

/// The formats, in the order a year's files are written: the listing
/// first, the page last, once the others are in place.
extern const FileFormat FILE_FORMATS[];
/// How many rows FILE_FORMATS has.
extern const std::size_t FILE_FORMAT_COUNT;

/// The rows of FILE_FORMATS that the run's code names: the listing, always
/// written, and the calendar, which --remind asks for.
constexpr std::size_t LISTING_FORMAT = 0;
constexpr std::size_t CALENDAR_FORMAT = 1;

/// Adds row of FILE_FORMATS to formats.
void addFormat(FormatSet& formats, std::size_t row);

/// Looks up row of FILE_FORMATS in formats. Returns whether it is asked
/// for; the listing's always is.
[[nodiscard]] bool hasFormat(const FormatSet& formats, std::size_t row);

/// Names the file of row for shown: its stem and the row's extension.
/// Returns the name, "FAST183.ics".
[[nodiscard]] std::string formatFileName(const ShownYear& shown, std::size_t row);

}  // namespace korvex

#endif
