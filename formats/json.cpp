#include "formats/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/calendar.h"
#include "core/text_format.h"
#include "core/units.h"
#include "formats/csv.h"
#include "words/output.h"

namespace korvex {
namespace {

constexpr const char* DATE_FORMAT = "%.4d-%.2d-%.2d";  // 2027-03-02
constexpr const char* INSTANT_FORMAT = "%sT%.2d:%.2d:00%s";  // 2027-03-02T06:07:00+02:00
constexpr double COORDINATE_SCALE = 1e6;  // latitude and longitude to 6 decimals

/// Writes the date of a day, moved by dayShift days, as DATE_FORMAT does
/// into text. Returns false when it could not be formatted.
[[nodiscard]] bool dateText(const ShownDay& day, int dayShift, std::string& text) {
    const CalendarDate shifted = dateOfDayNumber(day.dayNumber + dayShift);
    return formatText(text, DATE_FORMAT, shifted.year, shifted.month, shifted.day);
}

/// Rounds degrees to 6 decimals. Returns them, a negative zero as zero.
[[nodiscard]] double roundedCoordinate(double degrees) {
    const double rounded = std::round(degrees * COORDINATE_SCALE) / COORDINATE_SCALE;
    return rounded == 0.0 ? 0.0 : rounded;
}

/// Writes one event as an ISO 8601 local time with its offset, or null,
/// into value. Returns false when it could not be formatted.
[[nodiscard]] bool instantValue(const ShownDay& day, const ShownTime& time, const std::string& offset,
                                nlohmann::ordered_json& value) {
    value = nullptr;
    if (time.kind == ShownKind::None) return true;
    std::string date;
    std::string instant;
    if (!dateText(day, time.dayShift, date) ||
        !formatText(instant, INSTANT_FORMAT, date.c_str(), time.clockMinutes / MINUTES_PER_HOUR,
                    time.clockMinutes % MINUTES_PER_HOUR, offset.c_str())) {
        return false;
    }
    value = instant;
    return true;
}

}  // namespace

namespace json {

bool text(const ShownYear& shown, const FormatOptions&, std::string& text) {
    text.clear();
    nlohmann::ordered_json document;
    document["place"] = shown.namedPlace;
    document["found"] =
        shown.foundPlace.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(shown.foundPlace);
    document["latitude"] = roundedCoordinate(shown.latitude);
    document["longitude"] = roundedCoordinate(-shown.longitude);  // kept west positive
    document["zone"] = shown.zoneText;
    // The zone-database name the zone comes from; a typed number, an abbreviation or POSIX rules have none.
    document["time_zone"] =
        shown.zoneFileName.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(shown.zoneFileName);
    document["year"] = shown.year;
    document["badi_year"] = shown.bahaiYear;
    document["clock_times"] = shown.clockTimes;
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& shownDay = shown.days[i];
        std::string offset;
        std::string date;
        nlohmann::ordered_json sunrise;
        nlohmann::ordered_json sunset;
        if (!offsetText(shownDay.offsetMinutesEast, offset) || !dateText(shownDay, 0, date) ||
            !instantValue(shownDay, shownDay.sunrise, offset, sunrise) ||
            !instantValue(shownDay, shownDay.sunset, offset, sunset)) {
            return false;
        }
        nlohmann::ordered_json day;
        day["day"] = i + 1;
        day["date"] = date;
        day["weekday"] = say(Language::English, WEEKDAY_NAMES[shownDay.weekday]);
        day["sunrise"] = sunrise;
        day["sunset"] = sunset;
        day["zone"] = shownDay.zoneName;
        days.push_back(day);
    }
    document["days"] = days;
    // The place is well-formed UTF-8 as read; a byte that were not would be replaced, never thrown over.
    text = document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    return true;
}

}  // namespace json
}  // namespace korvex
