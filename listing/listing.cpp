#include "listing/listing.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/units.h"
#include "core/version.h"

namespace korvex {
namespace {

constexpr double DMS_NUDGE = 2.777777777777778e-09;  // 1e-5 arc second, so 45" does not show as 44.99

// The listing's text is code page 437: \xA0 is á, \xA1 í, \xA7 º. Line ends
// are written "\n" here and turned into CR LF by putText.
constexpr const char* HEADER_FORMAT =
    "\n\n  KORVEX   " KORVEX_VERSION_TEXT "\n\n"
    "   Location: %s\n"
    "   Latitude: %3d\xA7 %.2d' %5.2f\" %c\n"  //    Latitude:  48º 11' 45.00" N
    "  Longitude: %3d\xA7 %.2d' %5.2f\" %c\n"  //   Longitude: 114º 18' 47.00" W
    "  Time Zone: %s\n\n\n\n\n"
    "             Sunrise/Sunset Times, Bah\xA0'\xA1 Fast -- %s\n\n\n"
    "                  `Al\xA0"
    "      March     Sunrise     Sunset\n"
    "                  ----      -----     -------     ------\n";
//                     1   Thu   2        7:17AM     6:23PM
constexpr const char* ROW_FORMAT = "\n                  %3d   %s %3d       %s    %s\n";
// After the rows, where the clock differs: an empty line, then the note's lines.
constexpr const char* NOTE_START = "\n";
constexpr const char* NOTE_LINE_FORMAT = "%s\n";  //   Clocks read 1 hour later than this table from ...
constexpr const char* END_OF_LISTING = "\f";
constexpr const char* SECONDS_FORMAT = "%5.2f";  // the seconds of the Latitude and Longitude lines

constexpr const char* WEEKDAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

/// Characters of the longest int in decimal, its sign included.
constexpr std::size_t INT_TEXT_MAX = std::numeric_limits<int>::digits10 + 2;

/// True when snprintf wrote its whole text into a buffer of size bytes.
[[nodiscard]] bool formattedWhole(int length, std::size_t size) {
    return length >= 0 && static_cast<std::size_t>(length) < size;
}

/// Writes text with every "\n" as CR LF.
void putText(std::FILE* stream, const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') std::fputc('\r', stream);
        std::fputc(static_cast<unsigned char>(*p), stream);
    }
}

struct DisplayAngle {
    Dms dms;
    char letter;
};

/// The angle as the header shows it. Seconds that the header's "%5.2f" would
/// round up to "60.00" show as 0 and carry into the minutes, and 60 minutes
/// into the degrees: 48 11 59.996 shows as 48 12 0.00.
[[nodiscard]] DisplayAngle displayAngle(double angle, char positiveLetter, char negativeLetter) {
    DisplayAngle display{degreesToDms(std::fabs(angle)), angle < 0.0 ? negativeLetter : positiveLetter};
    char seconds[16];
    const int length = std::snprintf(seconds, sizeof seconds, SECONDS_FORMAT, display.dms.seconds);
    if (formattedWhole(length, sizeof seconds) && std::strcmp(seconds, "60.00") == 0) {
        display.dms.seconds = 0.0;
        display.dms.minutes += 1.0;
        if (display.dms.minutes >= 60.0) {
            display.dms.minutes = 0.0;
            display.dms.degrees += 1.0;
        }
    }
    return display;
}

}  // namespace

std::string listingFileName(int year) {
    char digits[16];
    static_assert(sizeof digits > INT_TEXT_MAX, "any int fits");
    std::snprintf(digits, sizeof digits, "%d", year - BAHAI_ERA_OFFSET);
    return "FAST" + std::string(digits).substr(0, 3) + ".LST";
}

std::string fastFileName(int year, const char* extension) {
    const std::string listing = listingFileName(year);
    return listing.substr(0, listing.rfind('.')) + extension;
}

Dms degreesToDms(double x) {
    const double a = x + DMS_NUDGE;
    Dms dms;
    dms.degrees = std::floor(a);
    dms.minutes = std::floor((a - dms.degrees) * 60.0);
    dms.seconds = ((a - dms.degrees) * 60.0 - dms.minutes) * 60.0;
    return dms;
}

std::string yearLabel(int year) {
    char text[32];
    static_assert(sizeof text > 2 * INT_TEXT_MAX + 5, "any year fits");
    std::snprintf(text, sizeof text, "%dBE (%d)", year - BAHAI_ERA_OFFSET, year);
    return text;
}

int firstWeekday(int year) {
    return weekdayOf(year, fastFirstDayOfYear(year));
}

const char* weekdayName(int i) {
    return WEEKDAYS[i % 7];
}

bool writeListing(std::FILE* stream, const RunSettings& settings, const ShownDays& shown) {
    if (!shown.whole) return false;
    const DisplayAngle latitude = displayAngle(settings.latitude, 'N', 'S');
    const DisplayAngle longitude = displayAngle(settings.longitude, 'W', 'E');
    const std::string yearText = yearLabel(settings.year);

    // Place (79) + zone (<= 10, or in clock times a few of them) + year (<= 14) + four angles + fixed text stays far below this.
    char header[1024];
    const int headerLength =
        std::snprintf(header, sizeof header, HEADER_FORMAT, settings.locationName,
                      static_cast<int>(latitude.dms.degrees), static_cast<int>(latitude.dms.minutes),
                      latitude.dms.seconds, latitude.letter, static_cast<int>(longitude.dms.degrees),
                      static_cast<int>(longitude.dms.minutes), longitude.dms.seconds, longitude.letter,
                      shown.zoneText.c_str(), yearText.c_str());
    if (!formattedWhole(headerLength, sizeof header)) return false;
    putText(stream, header);

    const int first = firstWeekday(settings.year);
    const int firstOfMarch = fastFirstDayOfMarch(settings.year);
    for (int i = 0; i < FAST_DAYS; ++i) {
        char row[128];
        const int rowLength = std::snprintf(row, sizeof row, ROW_FORMAT, i + 1, weekdayName(first + i),
                                            firstOfMarch + i, shown.days[i].sunriseText.c_str(),
                                            shown.days[i].sunsetText.c_str());
        if (!formattedWhole(rowLength, sizeof row)) return false;
        putText(stream, row);
    }
    const std::vector<std::string> note = wrapNotes(shown.notes);
    if (!note.empty()) putText(stream, NOTE_START);
    for (const std::string& line : note) {
        char text[NOTE_LINE_WIDTH * 2];
        const int lineLength = std::snprintf(text, sizeof text, NOTE_LINE_FORMAT, line.c_str());
        if (!formattedWhole(lineLength, sizeof text)) return false;
        putText(stream, text);
    }
    putText(stream, END_OF_LISTING);
    return true;
}

}  // namespace korvex
