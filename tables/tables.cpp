#include "tables/tables.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/calendar.h"
#include "core/units.h"
#include "listing/calendar.h"
#include "listing/clock_note.h"
#include "listing/listing.h"
#include "listing/text_format.h"

namespace korvex {
namespace {

constexpr const char* LINE_END = "\r\n";
constexpr const char* TABLE_HEADER = "day,date,weekday,sunrise,sunset,zone,utc_offset";
constexpr const char* DATE_FORMAT = "%.4d-%.2d-%.2d";     // 2027-03-02
constexpr const char* TIME_FORMAT = "%.2d:%.2d";          // 06:07
constexpr const char* OFFSET_FORMAT = "%c%.2d:%.2d";      // +02:00
constexpr const char* INSTANT_FORMAT = "%sT%s:00%s";      // 2027-03-02T06:07:00+02:00
constexpr const char* DAY_ROW_FORMAT = "%d,%s,%s,%s,%s,%s,%s";
constexpr double COORDINATE_SCALE = 1e6;  // latitude and longitude to 6 decimals

/// The date of a day of the year, moved by dayShift days, as DATE_FORMAT writes it.
[[nodiscard]] bool dateText(int year, int dayOfYear, int dayShift, std::string& text) {
    // The shift is added to the day number before it is turned into a date, so no month-end
    // arithmetic is needed here.
    const CalendarDate date = dateOfDayNumber(dayNumber(year, dayOfYear) + dayShift);
    return formatText(text, DATE_FORMAT, date.year, date.month, date.day);
}

/// A time as HH:MM, or empty for none.
[[nodiscard]] bool timeText(const EventTime& time, std::string& text) {
    text.clear();
    // A time that does not happen is a success with empty text; false means only that formatting
    // failed.
    return !time.happens() || formatText(text, TIME_FORMAT, time.hour(), time.minute());
}

/// A field as RFC 4180 writes it: quoted, its quotes doubled, only when it
/// holds a comma, a quote, a CR or an LF.
[[nodiscard]] std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote is written twice, so say "hi" becomes "say ""hi""" once the outer quotes are on.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

/// Days by which the clock moves an event off its row's date: -1, 0 or +1.
[[nodiscard]] int dayShiftOf(const EventTime& listed, int differenceMinutes) {
    // Takes the listed time because the shown one has already wrapped: 23:30 is 1410, and 60 more
    // gives 1470, past the day's 1440, so +1. From 00:30 alone the crossing could not be seen. The
    // difference must be shorter than a day.
    const int minutes = listed.minutesOfDay() + differenceMinutes;
    if (minutes < 0) return -1;
    return minutes >= MINUTES_PER_DAY ? 1 : 0;
}

/// degrees rounded to 6 decimals, a negative zero as zero.
[[nodiscard]] double roundedCoordinate(double degrees) {
    const double rounded = std::round(degrees * COORDINATE_SCALE) / COORDINATE_SCALE;
    // -0.0 compares equal to 0.0, so this test catches it and returns the positive zero.
    return rounded == 0.0 ? 0.0 : rounded;
}

/// One event as an ISO 8601 local time with its offset, or null.
[[nodiscard]] bool instantValue(const RunSettings& settings, int dayOfYear, const EventTime& listed,
                                const EventTime& shown, int differenceMinutes, const std::string& offset,
                                nlohmann::ordered_json& value) {
    // Set first, so that a missing event succeeds with null and a failed format leaves null too.
    value = nullptr;
    if (!shown.happens()) return true;
    std::string date;
    std::string time;
    std::string instant;
    // The date comes from the listed time and the clock reading from the shown one; listed 23:30
    // on March 20 with 60 minutes' difference gives March 21 and 00:30.
    if (!dateText(settings.year, dayOfYear, dayShiftOf(listed, differenceMinutes), date) || !timeText(shown, time) ||
        !formatText(instant, INSTANT_FORMAT, date.c_str(), time.c_str(), offset.c_str())) {
        return false;
    }
    value = instant;
    return true;
}

}  // namespace

std::string tableFileName(int year) {
    return fastFileName(year, ".csv");
}

std::string dataFileName(int year) {
    return fastFileName(year, ".json");
}

int shownOffsetMinutes(const RunSettings& settings, const DayClocks& clocks, bool clockTimes, int i) {
    // zone.minutes counts west as positive, hence the sign change: 300 gives -300, and a clock
    // difference of 60 makes it -240, or -04:00. The index i counts from 0.
    return -settings.zone.minutes + (clockTimes ? clocks.days[i].differenceMinutes : 0);
}

bool offsetText(int minutesEast, std::string& text) {
    // The sign is written apart from the hours, as -30 has zero hours and would otherwise lose its
    // minus.
    const int magnitude = std::abs(minutesEast);
    return formatText(text, OFFSET_FORMAT, minutesEast < 0 ? '-' : '+', magnitude / MINUTES_PER_HOUR,
                      magnitude % MINUTES_PER_HOUR);
}

bool tableText(const RunSettings& settings, const ShownDays& shown, const DayClocks& clocks, bool clockTimes,
               std::string& text) {
    text.clear();
    std::string out = std::string(TABLE_HEADER) + LINE_END;
    const int firstDay = fastFirstDayOfYear(settings.year);
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        std::string date;
        std::string sunrise;
        std::string sunset;
        std::string offset;
        std::string row;
        // The date is not shifted here: a sunset moved past midnight stays in its own day's row.
        // The temporary string from csvField lives until the whole call has ended, so its c_str()
        // is valid while formatText reads it.
        if (!dateText(settings.year, firstDay + i, 0, date) || !timeText(day.sunrise, sunrise) ||
            !timeText(day.sunset, sunset) || !offsetText(shownOffsetMinutes(settings, clocks, clockTimes, i), offset) ||
            !formatText(row, DAY_ROW_FORMAT, i + 1, date.c_str(), fullWeekdayName(weekdayOf(settings.year, firstDay + i)),
                        sunrise.c_str(), sunset.c_str(), csvField(day.zoneName).c_str(), offset.c_str())) {
            return false;
        }
        out += row + LINE_END;
    }
    text = out;
    return true;
}

bool dataText(const RunSettings& settings, const EventTable& table, const ShownDays& shown, const DayClocks& clocks,
              bool clockTimes, std::string& text) {
    text.clear();
    nlohmann::ordered_json document;
    document["place"] = calendarPlaceText(settings);
    document["found"] = settings.foundPlace.empty() ? nlohmann::ordered_json(nullptr)
                                                    : nlohmann::ordered_json(settings.foundPlace);
    document["latitude"] = roundedCoordinate(settings.latitude);
    document["longitude"] = roundedCoordinate(-settings.longitude);  // kept west positive
    document["zone"] = shown.zoneText;
    // The zone-database name the zone comes from; a typed number, an abbreviation or POSIX rules have none.
    document["time_zone"] = settings.zone.clock == ClockSource::ZoneFile ? nlohmann::ordered_json(settings.zone.fileName)
                                                                         : nlohmann::ordered_json(nullptr);
    document["year"] = settings.year;
    document["badi_year"] = settings.year - BAHAI_ERA_OFFSET;
    document["clock_times"] = clockTimes;
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    const int firstDay = fastFirstDayOfYear(settings.year);
    for (int i = 0; i < FAST_DAYS; ++i) {
        const int dayOfYear = firstDay + i;
        const int difference = clockTimes ? clocks.days[i].differenceMinutes : 0;
        std::string offset;
        nlohmann::ordered_json day;
        std::string date;
        nlohmann::ordered_json sunrise;
        nlohmann::ordered_json sunset;
        if (!offsetText(shownOffsetMinutes(settings, clocks, clockTimes, i), offset) ||
            !dateText(settings.year, dayOfYear, 0, date) ||
            !instantValue(settings, dayOfYear, table.sunrise[i], shown.days[i].sunrise, difference, offset, sunrise) ||
            !instantValue(settings, dayOfYear, table.sunset[i], shown.days[i].sunset, difference, offset, sunset)) {
            return false;
        }
        day["day"] = i + 1;
        day["date"] = date;
        day["weekday"] = fullWeekdayName(weekdayOf(settings.year, dayOfYear));
        day["sunrise"] = sunrise;
        day["sunset"] = sunset;
        day["zone"] = shown.days[i].zoneName;
        days.push_back(day);
    }
    document["days"] = days;
    // The place is well-formed UTF-8 as read; a byte that were not would be replaced, never thrown over.
    text = document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    return true;
}

}  // namespace korvex
