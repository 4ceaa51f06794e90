#include "listing/calendar.h"

#include <cmath>
#include <cstdio>

#include "core/calendar.h"
#include "core/units.h"
#include "core/version.h"
#include "listing/listing.h"
#include "listing/text_format.h"

namespace korvex {
namespace {

constexpr const char* LINE_END = "\r\n";
constexpr std::size_t FOLD_OCTETS = 75;  // longest physical line, its CR LF not counted (RFC 5545 3.1)

// The calendar's fixed texts, in UTF-8: \xC3\xA1 is á, \xC3\xAD í and
// \xCA\xBB the modifier letter turned comma U+02BB of ʻAlá.
constexpr const char* TITLE_FORMAT = "Bah\xC3\xA1'\xC3\xAD Fast %d BE";        // Bahá'í Fast 183 BE
constexpr const char* SUMMARY_FORMAT = "Fast, day %d of \xCA\xBB" "Al\xC3\xA1";  // Fast, day 1 of ʻAlá
constexpr const char* DESCRIPTION_FORMAT = "Sunrise %s, sunset %s, %s";     // Sunrise 7:36AM, sunset 6:00PM, GMT+1
constexpr const char* UID_FORMAT = "%d-%.2d-%.4f%c-%.4f%c@korvex";          // 183-01-62.2000N-6.1333E@korvex
constexpr const char* UTC_FORMAT = "%.4d%.2d%.2dT%.2d%.2d%.2dZ";            // 20270302T063600Z
constexpr const char* DATE_FORMAT = "%.4d%.2d%.2d";                          // 20270302

/// A text value as RFC 5545 writes it: backslash, semicolon and comma escaped.
[[nodiscard]] std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        out += c;
    }
    return out;
}

[[nodiscard]] bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Appends one content line, folded so that no physical line holds more than
/// FOLD_OCTETS octets: each takes as many whole UTF-8 characters as fit, and
/// each continuation starts with a blank, which counts among its octets.
void addLine(std::string& out, const std::string& line) {
    std::size_t start = 0;
    std::size_t room = FOLD_OCTETS;
    for (;;) {
        if (line.size() - start <= room) {
            out.append(line, start, std::string::npos);
            out += LINE_END;
            return;
        }
        std::size_t end = start + room;
        while (end > start && isContinuationByte(line[end])) --end;  // never inside a character
        if (end == start) end = start + room;  // not UTF-8 at all: cut where it must be
        out.append(line, start, end - start);
        out += LINE_END;
        out += ' ';
        start = end;
        room = FOLD_OCTETS - 1;
    }
}

/// The date of a day of the year as DATE_FORMAT writes it.
[[nodiscard]] bool dateText(int year, int dayOfYear, std::string& text) {
    const CalendarDate date = dateOfDayNumber(dayNumber(year, dayOfYear));
    return formatText(text, DATE_FORMAT, date.year, date.month, date.day);
}

/// The UID part of an angle: "62.2000N" for 62.2, "6.1333E" for -6.1333 as a longitude.
struct UidAngle {
    double magnitude;  // degrees, >= 0
    char letter;
};
[[nodiscard]] UidAngle uidAngle(double angle, char positiveLetter, char negativeLetter) {
    return {std::fabs(angle), angle < 0.0 ? negativeLetter : positiveLetter};
}

/// The two alarms of a timed event, remindMinutes (0..240) before its start
/// and its end: "Sunrise in 15 minutes" at -PT15M, "Sunset" at PT0M.
void addAlarms(std::string& out, int remindMinutes) {
    struct Alarm {
        const char* event;
        const char* trigger;  // the property, related to the event's start or its end
    };
    constexpr Alarm ALARMS[] = {{"Sunrise", "TRIGGER:"}, {"Sunset", "TRIGGER;RELATED=END:"}};
    const std::string minutes = std::to_string(remindMinutes);
    const std::string ahead = remindMinutes == 0   ? ""
                              : remindMinutes == 1 ? " in 1 minute"
                                                   : " in " + minutes + " minutes";
    const std::string duration = remindMinutes == 0 ? "PT0M" : "-PT" + minutes + "M";
    for (const Alarm& alarm : ALARMS) {
        addLine(out, "BEGIN:VALARM");
        addLine(out, "ACTION:DISPLAY");
        addLine(out, std::string("DESCRIPTION:") + alarm.event + ahead);
        addLine(out, alarm.trigger + duration);
        addLine(out, "END:VALARM");
    }
}

}  // namespace

std::string calendarPlaceText(const RunSettings& settings) {
    const std::string place = settings.locationNameUtf8;
    return trimmed(place).empty() ? "" : place;
}

std::string calendarFileName(int year) {
    return fastFileName(year, ".ics");
}

bool utcStampText(long long seconds, std::string& text) {
    // Days and seconds of the day rounded down, so that times before 1970 work alike.
    long long days = seconds / SECONDS_PER_DAY;
    long long secondOfDay = seconds % SECONDS_PER_DAY;
    if (secondOfDay < 0) {
        secondOfDay += SECONDS_PER_DAY;
        --days;
    }
    const CalendarDate date = dateOfDayNumber(days + dayNumber(UNIX_EPOCH_YEAR, 1));
    const int hour = static_cast<int>(secondOfDay / SECONDS_PER_HOUR);
    const int minute = static_cast<int>(secondOfDay % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
    const int second = static_cast<int>(secondOfDay % SECONDS_PER_MINUTE);
    return formatText(text, UTC_FORMAT, date.year, date.month, date.day, hour, minute, second);
}

bool calendarText(const RunSettings& settings, const EventTable& table, const ShownDays& shown,
                  long long stampSeconds, std::string& text, int remindMinutes) {
    text.clear();
    const int bahaiYear = settings.year - BAHAI_ERA_OFFSET;
    const std::string place = calendarPlaceText(settings);
    const UidAngle latitude = uidAngle(settings.latitude, 'N', 'S');
    const UidAngle longitude = uidAngle(settings.longitude, 'W', 'E');
    std::string stamp;
    std::string title;
    if (!utcStampText(stampSeconds, stamp) || !formatText(title, TITLE_FORMAT, bahaiYear)) return false;
    if (!place.empty()) title += ", " + place;
    title = escaped(title);

    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:-//korvex//korvex " + korvexVersionNumber() + "//EN");
    addLine(out, "CALSCALE:GREGORIAN");
    addLine(out, "METHOD:PUBLISH");
    addLine(out, "NAME:" + title);
    addLine(out, "X-WR-CALNAME:" + title);

    const int firstDay = fastFirstDayOfYear(settings.year);
    for (int i = 0; i < FAST_DAYS; ++i) {
        const int dayOfYear = firstDay + i;
        const EventTime& sunrise = table.sunrise[i];
        const EventTime& sunset = table.sunset[i];
        const int sunriseMinutes = sunrise.minutesOfDay();
        const int sunsetMinutes = sunset.minutesOfDay();
        const bool timed = sunrise.happens() && sunset.happens() && sunsetMinutes > sunriseMinutes;

        std::string uid;
        std::string start;
        std::string end;
        std::string summary;
        std::string description;
        const bool times =
            timed ? utcStampText(utcSecondsOf(settings.year, dayOfYear, sunriseMinutes, settings.zone.minutes), start) &&
                        utcStampText(utcSecondsOf(settings.year, dayOfYear, sunsetMinutes, settings.zone.minutes), end)
                  : dateText(settings.year, dayOfYear, start) && dateText(settings.year, dayOfYear + 1, end);
        if (!times ||
            !formatText(uid, UID_FORMAT, bahaiYear, i + 1, latitude.magnitude, latitude.letter, longitude.magnitude,
                    longitude.letter) ||
            !formatText(summary, SUMMARY_FORMAT, i + 1) ||
            !formatText(description, DESCRIPTION_FORMAT, trimmed(shown.days[i].sunriseText).c_str(),
                    trimmed(shown.days[i].sunsetText).c_str(), shown.days[i].zoneName.c_str())) {
            return false;
        }
        if (!place.empty()) description += ", " + place;

        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + uid);
        addLine(out, "DTSTAMP:" + stamp);
        addLine(out, (timed ? "DTSTART:" : "DTSTART;VALUE=DATE:") + start);
        addLine(out, (timed ? "DTEND:" : "DTEND;VALUE=DATE:") + end);
        addLine(out, "SUMMARY:" + escaped(summary));
        addLine(out, "DESCRIPTION:" + escaped(description));
        addLine(out, "TRANSP:TRANSPARENT");
        if (timed && remindMinutes >= 0) addAlarms(out, remindMinutes);
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    text = out;
    return true;
}

}  // namespace korvex
