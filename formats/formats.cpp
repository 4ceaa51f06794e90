/*
 * Holds the table of output formats and treats a row's index as its bit number in a FormatSet, so
 * choosing, testing and naming a file all take the same index.
 */
#include "formats/formats.h"

#include <iterator>

#include "formats/csv.h"
#include "formats/html.h"
#include "formats/ics.h"
#include "formats/json.h"
#include "formats/lst.h"
#include "words/program.h"

namespace korvex {

// Row order matters: LISTING_FORMAT and CALENDAR_FORMAT index rows 0 and 1, so a new format must
// not go before them.
const FileFormat FILE_FORMATS[] = {
    {nullptr, nullptr, ".LST", &WRITING_LISTING, &LISTING_NOT_WRITTEN, &LISTING_NOT_OPENED, nullptr, lst::text},
    {"ics", "ics", ".ics", &WRITING_CALENDAR, &CALENDAR_NOT_WRITTEN, nullptr, &OPTION_ICS, ics::text},
    {"csv", "csv", ".csv", &WRITING_TABLE, &TABLE_NOT_WRITTEN, nullptr, &OPTION_CSV, csv::text},
    {"json", "json", ".json", &WRITING_DATA, &DATA_NOT_WRITTEN, nullptr, &OPTION_JSON, json::text},
    {"html", "html", ".html", &WRITING_PAGE, &PAGE_NOT_WRITTEN, nullptr, &OPTION_HTML, html::text},
};
// Counted here because the header declares the array without its size.
const std::size_t FILE_FORMAT_COUNT = std::size(FILE_FORMATS);
static_assert(std::size(FILE_FORMATS) <= 8 * sizeof(FormatSet{}.rows), "a bit of FormatSet for every format");

// Row 2, ".csv", sets the bit of value 4; adding a row again changes nothing.
void addFormat(FormatSet& formats, std::size_t row) {
    formats.rows |= 1U << row;
}

// The listing is answered by its index, so even an empty set has it.
bool hasFormat(const FormatSet& formats, std::size_t row) {
    return row == LISTING_FORMAT || (formats.rows & (1U << row)) != 0;
}

// The row is not checked, so it must be below FILE_FORMAT_COUNT.
std::string formatFileName(const ShownYear& shown, std::size_t row) {
    return shown.fileStem + FILE_FORMATS[row].extension;
}

}  // namespace korvex
