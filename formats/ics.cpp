#include "formats/ics.h"

#include <cmath>

#include "core/calendar.h"
#include "core/text_format.h"
#include "core/units.h"
#include "core/version.h"
#include "formats/wording.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

constexpr const char* LINE_END = "\r\n";
constexpr std::size_t FOLD_OCTETS = 75;  // longest physical line, its CR LF not counted (RFC 5545 3.1)

constexpr const char* UID_FORMAT = "%d-%.2d-%.4f%c-%.4f%c@korvex";  // 183-01-62.2000N-6.1333E@korvex
constexpr const char* UTC_FORMAT = "%.4d%.2d%.2dT%.2d%.2d%.2dZ";    // 20270302T063600Z
constexpr const char* DATE_FORMAT = "%.4d%.2d%.2d";                 // 20270302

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

/// Writes a date as DATE_FORMAT does into text. Returns false, text
/// unchanged, when it could not be formatted.
[[nodiscard]] bool dateText(const CalendarDate& date, std::string& text) {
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

/// The name and parameters of a text property said in language: "SUMMARY:",
/// or with the language named, "SUMMARY;LANGUAGE=de:". English, the
/// calendar's own language, is not named. Returns the line's start.
[[nodiscard]] std::string textProperty(const char* name, Language language) {
    std::string start = name;
    if (language != Language::English) start += std::string(";LANGUAGE=") + languageCode(language);
    return start + ":";
}

/// Appends the two alarms of a timed event, remindMinutes (0..240) before
/// its start and its end: ALARM_SUNRISE_AHEAD of 15 at -PT15M, ALARM_SUNSET
/// at PT0M. Returns false when a word could not be formatted.
[[nodiscard]] bool addAlarms(std::string& out, int remindMinutes, Language language) {
    struct Alarm {
        Word now;
        PluralWord ahead;
        const char* trigger;  // the property, related to the event's start or its end
    };
    const Alarm alarms[] = {{ALARM_SUNRISE, ALARM_SUNRISE_AHEAD, "TRIGGER:"},
                            {ALARM_SUNSET, ALARM_SUNSET_AHEAD, "TRIGGER;RELATED=END:"}};
    const std::string duration = remindMinutes == 0 ? "PT0M" : "-PT" + std::to_string(remindMinutes) + "M";
    for (const Alarm& alarm : alarms) {
        std::string description = say(language, alarm.now);
        if (remindMinutes != 0 &&
            !formatText(description, say(language, alarm.ahead, remindMinutes), remindMinutes)) {
            return false;
        }
        addLine(out, "BEGIN:VALARM");
        addLine(out, "ACTION:DISPLAY");
        addLine(out, textProperty("DESCRIPTION", language) + escaped(description));
        addLine(out, alarm.trigger + duration);
        addLine(out, "END:VALARM");
    }
    return true;
}

}  // namespace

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

namespace ics {

bool text(const ShownYear& shown, const FormatOptions& options, std::string& text) {
    text.clear();
    const Language language = options.language;
    const std::string& place = shown.namedPlace;
    const UidAngle latitude = uidAngle(shown.latitude, 'N', 'S');
    const UidAngle longitude = uidAngle(shown.longitude, 'W', 'E');
    std::string stamp;
    std::string title;
    if (!utcStampText(options.stampSeconds, stamp) || !formatText(title, say(language, FAST_NAME), shown.bahaiYear)) {
        return false;
    }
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

    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        const bool timed = day.sunrise.kind == ShownKind::Time && day.sunset.kind == ShownKind::Time &&
                           day.sunset.utcSeconds > day.sunrise.utcSeconds;
        std::string uid;
        std::string start;
        std::string end;
        std::string summary;
        std::string description;
        const bool times = timed ? utcStampText(day.sunrise.utcSeconds, start) && utcStampText(day.sunset.utcSeconds, end)
                                 : dateText(day.date, start) && dateText(dateOfDayNumber(day.dayNumber + 1), end);
        if (!times ||
            !formatText(uid, UID_FORMAT, shown.bahaiYear, i + 1, latitude.magnitude, latitude.letter,
                        longitude.magnitude, longitude.letter) ||
            !formatText(summary, say(language, CALENDAR_SUMMARY), i + 1) ||
            !formatText(description, say(language, CALENDAR_DESCRIPTION),
                        trimmed(eventTimeText(day.sunrise, writesTwelveHourClock(options), language)).c_str(),
                        trimmed(eventTimeText(day.sunset, writesTwelveHourClock(options), language)).c_str(),
                        day.zoneName.c_str())) {
            return false;
        }
        if (!place.empty()) description += ", " + place;

        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + uid);
        addLine(out, "DTSTAMP:" + stamp);
        addLine(out, (timed ? "DTSTART:" : "DTSTART;VALUE=DATE:") + start);
        addLine(out, (timed ? "DTEND:" : "DTEND;VALUE=DATE:") + end);
        addLine(out, textProperty("SUMMARY", language) + escaped(summary));
        addLine(out, textProperty("DESCRIPTION", language) + escaped(description));
        addLine(out, "TRANSP:TRANSPARENT");
        if (timed && options.remindMinutes >= 0 && !addAlarms(out, options.remindMinutes, language)) return false;
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    text = out;
    return true;
}

}  // namespace ics
}  // namespace korvex
