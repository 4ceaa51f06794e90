#include "formats/csv.h"

#include <cstdlib>

#include "core/text_format.h"
#include "core/units.h"
#include "words/output.h"

namespace korvex {
namespace {

constexpr const char* LINE_END = "\r\n";
// The header is a data format, for scripts: never translated.
constexpr const char* TABLE_HEADER = "day,date,weekday,sunrise,sunset,zone,utc_offset";
constexpr const char* DATE_FORMAT = "%.4d-%.2d-%.2d";  // 2027-03-02
constexpr const char* TIME_FORMAT = "%.2d:%.2d";       // 06:07
constexpr const char* OFFSET_FORMAT = "%c%.2d:%.2d";   // +02:00
constexpr const char* DAY_ROW_FORMAT = "%d,%s,%s,%s,%s,%s,%s";

/// Writes a time as HH:MM, or empty for none, into text. Returns false when
/// it could not be formatted.
[[nodiscard]] bool timeText(const ShownTime& time, std::string& text) {
    text.clear();
    return time.kind == ShownKind::None ||
           formatText(text, TIME_FORMAT, time.clockMinutes / MINUTES_PER_HOUR, time.clockMinutes % MINUTES_PER_HOUR);
}

/// Quotes a field as RFC 4180 writes it, its quotes doubled, only when it
/// holds a comma, a quote, a CR or an LF. Returns the field as written.
[[nodiscard]] std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

bool offsetText(int minutesEast, std::string& text) {
    const int magnitude = std::abs(minutesEast);
    return formatText(text, OFFSET_FORMAT, minutesEast < 0 ? '-' : '+', magnitude / MINUTES_PER_HOUR,
                      magnitude % MINUTES_PER_HOUR);
}

namespace csv {

bool text(const ShownYear& shown, const FormatOptions&, std::string& text) {
    text.clear();
    std::string out = std::string(TABLE_HEADER) + LINE_END;
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        std::string date;
        std::string sunrise;
        std::string sunset;
        std::string offset;
        std::string row;
        if (!formatText(date, DATE_FORMAT, day.date.year, day.date.month, day.date.day) ||
            !timeText(day.sunrise, sunrise) || !timeText(day.sunset, sunset) ||
            !offsetText(day.offsetMinutesEast, offset) ||
            !formatText(row, DAY_ROW_FORMAT, i + 1, date.c_str(), say(Language::English, WEEKDAY_NAMES[day.weekday]),
                        sunrise.c_str(), sunset.c_str(), csvField(day.zoneName).c_str(), offset.c_str())) {
            return false;
        }
        out += row + LINE_END;
    }
    text = out;
    return true;
}

}  // namespace csv
}  // namespace korvex
