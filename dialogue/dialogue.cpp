#include "dialogue/dialogue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calendar.h"
#include "core/units.h"
#include "core/version.h"
#include "dialogue/coordinate.h"
#include "dialogue/place.h"
#include "dialogue/scan.h"

namespace {

constexpr const char* BANNER =
    "\n  KORVEX " KORVEX_VERSION_TEXT "  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n"
    "  Type KORVEX ? for help.\n\n";
constexpr const char* LOCATION_PROMPT = "\nLocation: ";
constexpr const char* LATITUDE_PROMPT = "\nLatitude: ";
constexpr const char* LONGITUDE_PROMPT = "\nLongitude: ";
constexpr const char* YEAR_PROMPT = "\nYear: ";
constexpr const char* ZONE_PROMPT = "\nTime Zone: ";

constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2080;
constexpr int FIRST_BAHAI_YEAR = 136;
constexpr int LAST_BAHAI_YEAR = 236;

/// Reads a zone written as TZ writes its offset, "[+|-]h:mm[:ss]", at the
/// start of reply (after white space); trailing text is ignored. Returns
/// false when the reply is not in that form; otherwise check holds the
/// outcome and zoneMinutes is written when it is Accepted.
bool parseClockZone(const char* reply, ZoneCheck& check, int& zoneMinutes) {
    ClockOffset offset;
    if (readClockOffset(skipSpaces(reply), offset) == nullptr || !offset.hasMinutes) return false;
    if (offset.minutes >= MINUTES_PER_HOUR || offset.seconds >= SECONDS_PER_MINUTE) {
        check = ZoneCheck::NotANumber;  // "5:75" is no time of day, not a zone out of range
        return true;
    }
    const long long totalSeconds = offsetSeconds(offset);
    if (totalSeconds > ZONE_LIMIT_SECONDS) {
        check = ZoneCheck::OutOfRange;
        return true;
    }
    const long long minutesWest = totalSeconds / SECONDS_PER_MINUTE;  // truncates toward zero, as for TZ
    zoneMinutes = static_cast<int>(offset.negative ? -minutesWest : minutesWest);
    check = ZoneCheck::Accepted;
    return true;
}

/// Where reply has a decimal comma, "[+|-]digits,digits" after white space:
/// the comma's position, or -1.
int decimalCommaAt(const char* reply) {
    const char* p = skipSpaces(reply);
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return -1;
    while (isDigit(*p)) ++p;
    if (!(p[0] == ',' && isDigit(p[1]))) return -1;
    return static_cast<int>(p - reply);
}

/// True when the zone from TZ is kept, now written into settings. A zone
/// file's zone is looked up only now, when it is asked for and the year is
/// known; when it cannot be used, TZ gives no zone from then on.
bool keepsTzZone(TzDefault& fromTz, RunSettings& settings) {
    if (!fromTz.given) return false;
    if (fromTz.zone.zoneFile && standardTime(settings.year, fromTz.zone) == 0) {
        fromTz.given = false;  // too far from Greenwich: it must be typed
        return false;
    }
    settings.zoneMinutes = fromTz.zone.zoneMinutes;
    std::memcpy(settings.zoneName, fromTz.zone.name, sizeof settings.zoneName);
    return true;
}

/// A coordinate with its hemisphere's sign: north and west positive.
int askSignedCoordinate(const Console& console, CoordinateKind kind, const char* prompt, double& value) {
    Coordinate coordinate;
    if (askCoordinate(console, kind, prompt, coordinate) == 0) return 0;
    value = coordinate.sign < 0 ? -coordinate.value : coordinate.value;
    return 1;
}

}  // namespace

YearCheck parseYear(const char* reply, int& year) {
    char* end = nullptr;
    const long n = std::strtol(reply, &end, 10);  // too large to hold saturates on its own side
    if (end == reply) return YearCheck::NotANumber;
    if (n >= FIRST_YEAR && n <= LAST_YEAR) {
        year = static_cast<int>(n);
        return YearCheck::Accepted;
    }
    if (n >= FIRST_BAHAI_YEAR && n <= LAST_BAHAI_YEAR) {
        year = static_cast<int>(n) + BAHAI_ERA_OFFSET;
        return YearCheck::Accepted;
    }
    return n < FIRST_YEAR ? YearCheck::TooEarly : YearCheck::TooLate;
}

ZoneCheck parseZone(const char* reply, int& zoneMinutes) {
    ZoneCheck check = ZoneCheck::NotANumber;
    if (parseClockZone(reply, check, zoneMinutes)) return check;

    // A decimal comma reads as the same text with a point: "-5,75" is -5.75.
    std::string pointed;
    const int comma = decimalCommaAt(reply);
    if (comma >= 0) {
        pointed = reply;
        pointed[static_cast<std::size_t>(comma)] = '.';
    }
    const char* text = comma >= 0 ? pointed.c_str() : reply;

    char* end = nullptr;
    const double hours = std::strtod(text, &end);
    if (end == text) return ZoneCheck::NotANumber;
    if (!(std::fabs(hours) <= ZONE_LIMIT_HOURS)) return ZoneCheck::OutOfRange;  // NaN too
    zoneMinutes = static_cast<int>(MINUTES_PER_HOUR * hours);
    return ZoneCheck::Accepted;
}

void showBanner(const Console& console) {
    writeOut(console, screenText(BANNER, console.screen).c_str());
}

int askLocation(const Console& console, RunSettings& settings) {
    // At the end of input the name stays empty; the next prompt stops the run.
    writeOut(console, LOCATION_PROMPT);
    PlaceLine line;
    const int length = readPlaceLine(console, settings.locationName, line);
    if (length >= 0) finishPlaceLineUtf8(line, settings.locationNameUtf8);
    return length == REPLY_READ_ERROR ? 0 : 1;
}

int askYear(const Console& console, RunSettings& settings) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        if (reportIfDialogueEnds(console, askReply(console, YEAR_PROMPT, reply))) return 0;
        switch (parseYear(reply, settings.year)) {
            case YearCheck::Accepted:
                return 1;
            case YearCheck::NotANumber:
                reportError(console, "Bad value for year");
                break;
            case YearCheck::TooEarly:
                reportError(console, "The year cannot be earlier than 136BE (1980)");
                break;
            case YearCheck::TooLate:
                reportError(console, "The year cannot be later than 236BE (2080)");
                break;
        }
    }
}

int askTimeZone(const Console& console, TzDefault& fromTz, RunSettings& settings) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const int length = askReply(console, ZONE_PROMPT, reply);
        // An empty reply, or the end of input, keeps the zone from TZ.
        if ((length == 0 || length == REPLY_END_OF_INPUT) && keepsTzZone(fromTz, settings)) return 1;
        if (reportIfDialogueEnds(console, length)) return 0;
        switch (parseZone(reply, settings.zoneMinutes)) {
            case ZoneCheck::Accepted:
                settings.zoneName[0] = '\0';  // a typed zone is shown as its GMT offset
                return 1;
            case ZoneCheck::NotANumber:
                reportError(console, "Bad value for Time Zone");
                break;
            case ZoneCheck::OutOfRange:
                reportError(console, "The zone cannot be less than -12 or more than 12");
                break;
        }
    }
}

int askRunSettings(const Console& console, const char* tzValue, RunSettings& settings) {
    TzDefault fromTz = zoneFromTz(tzValue);
    showBanner(console);
    if (askLocation(console, settings) == 0) return 0;
    if (askSignedCoordinate(console, CoordinateKind::Latitude, LATITUDE_PROMPT, settings.latitude) == 0) return 0;
    if (askSignedCoordinate(console, CoordinateKind::Longitude, LONGITUDE_PROMPT, settings.longitude) == 0) return 0;
    if (askYear(console, settings) == 0) return 0;
    return askTimeZone(console, fromTz, settings);
}
