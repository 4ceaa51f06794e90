#include "dialogue/dialogue.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* BANNER =
    "\n  KORVEX V02.13  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n"
    "  Type KORVEX ? for help.\n\n";
constexpr const char* LOCATION_PROMPT = "\nLocation: ";
constexpr const char* YEAR_PROMPT = "\nYear: ";
constexpr const char* ZONE_PROMPT = "\nTime Zone: ";

constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2080;
constexpr int FIRST_BAHAI_YEAR = 136;
constexpr int LAST_BAHAI_YEAR = 236;
constexpr double ZONE_LIMIT_HOURS = 12.0;
constexpr long ZONE_LIMIT_SECONDS = 12L * 3600L;

constexpr const char* DEFAULT_TZ_NAME = "PST";  // an empty TZ
constexpr int DEFAULT_TZ_MINUTES = 480;
constexpr long TZ_LIMIT_SECONDS = 24L * 3600L;
constexpr long DIGITS_CAP = 1000000L;  // any more is out of range anyway

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads decimal digits at p, saturating at DIGITS_CAP; returns where they end.
const char* readDigits(const char* p, long& value) {
    value = 0;
    for (; isDigit(*p); ++p) {
        if (value < DIGITS_CAP) value = value * 10 + (*p - '0');
    }
    return p;
}

/// Reads ":digits" at p into value if it is there; returns where it ends.
const char* readClockPart(const char* p, long& value) {
    value = 0;
    if (p[0] == ':' && isDigit(p[1])) return readDigits(p + 1, value);
    return p;
}

/// White space as the formatted-input conversions skip it.
bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Reads a zone written as TZ writes its offset, "[+|-]h:mm[:ss]", at the
/// start of reply (after white space); trailing text is ignored. Returns
/// false when the reply is not in that form; otherwise check holds the
/// outcome and zoneMinutes is written when it is Accepted.
bool parseClockZone(const char* reply, ZoneCheck& check, int& zoneMinutes) {
    const char* p = reply;
    while (isSpace(*p)) ++p;
    const bool east = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return false;
    long hours = 0;
    p = readDigits(p, hours);
    if (!(p[0] == ':' && isDigit(p[1]))) return false;
    long minutes = 0;
    long seconds = 0;
    p = readClockPart(p, minutes);
    readClockPart(p, seconds);
    if (minutes >= 60 || seconds >= 60) {
        check = ZoneCheck::NotANumber;  // "5:75" is no time of day, not a zone out of range
        return true;
    }
    const long long totalSeconds = hours * 3600LL + minutes * 60 + seconds;  // hours < 10^7
    if (totalSeconds > ZONE_LIMIT_SECONDS) {
        check = ZoneCheck::OutOfRange;
        return true;
    }
    const long long minutesWest = totalSeconds / 60;  // truncates toward zero, as for TZ
    zoneMinutes = static_cast<int>(east ? -minutesWest : minutesWest);
    check = ZoneCheck::Accepted;
    return true;
}

/// Where reply has a decimal comma, "[+|-]digits,digits" after white space:
/// the comma's position, or -1.
int decimalCommaAt(const char* reply) {
    const char* p = reply;
    while (isSpace(*p)) ++p;
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return -1;
    while (isDigit(*p)) ++p;
    if (!(p[0] == ',' && isDigit(p[1]))) return -1;
    return static_cast<int>(p - reply);
}

}  // namespace

int parseTz(const char* value, TzZone& zone) {
    if (value[0] == '\0') {
        std::memcpy(zone.name, DEFAULT_TZ_NAME, sizeof zone.name);
        zone.zoneMinutes = DEFAULT_TZ_MINUTES;
        return 1;
    }
    if (std::strlen(value) < 3) return 0;

    const char* p = value + 3;
    long seconds = 0;
    if (*p != '\0') {
        bool east = false;
        if (*p == '-') {
            east = true;
            ++p;
        } else if (*p == '+') {
            ++p;
        }
        if (!isDigit(*p)) return 0;  // a zone-database name, or a longer zone name
        long hours = 0;
        long minutes = 0;
        long secs = 0;
        p = readDigits(p, hours);
        p = readClockPart(p, minutes);
        readClockPart(p, secs);  // anything after this, daylight-saving rules, is ignored
        seconds = hours * 3600 + minutes * 60 + secs;
        if (seconds > TZ_LIMIT_SECONDS) return 0;
        if (east) seconds = -seconds;
    }
    std::memcpy(zone.name, value, 3);
    zone.name[3] = '\0';
    zone.zoneMinutes = static_cast<int>(seconds / 60);  // truncates toward zero
    return 1;
}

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
    zoneMinutes = static_cast<int>(60.0 * hours);
    return ZoneCheck::Accepted;
}

int zoneFromTz(ObservationRecord& record, RunSettings& settings, const char* tzValue) {
    TzZone zone;
    if (tzValue == nullptr || parseTz(tzValue, zone) == 0) {
        settings.zoneFromEnvironment = false;
        return 0;
    }
    record.zoneMinutes = static_cast<std::int16_t>(zone.zoneMinutes);
    std::memcpy(settings.zoneName, zone.name, sizeof settings.zoneName);
    settings.zoneFromEnvironment = true;
    return 1;
}

void showBanner(const Console& console) {
    writeOut(console, BANNER);
}

int askLocation(const Console& console, RunSettings& settings) {
    // At the end of input the name stays empty; the next prompt stops the run.
    const int length = askReply(console, LOCATION_PROMPT, settings.locationName, LOCATION_CAPACITY);
    return length == REPLY_READ_ERROR ? 0 : 1;
}

int askYear(const Console& console, ObservationRecord& record) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        if (endsTheDialogue(console, askReply(console, YEAR_PROMPT, reply))) return 0;
        int year = 0;
        switch (parseYear(reply, year)) {
            case YearCheck::Accepted:
                record.year = static_cast<std::int16_t>(year);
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

int askTimeZone(const Console& console, ObservationRecord& record, RunSettings& settings) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const int length = askReply(console, ZONE_PROMPT, reply);
        // An empty reply, or the end of input, keeps the zone from TZ.
        if ((length == 0 || length == REPLY_END_OF_INPUT) && settings.zoneFromEnvironment) return 1;
        if (endsTheDialogue(console, length)) return 0;
        int zoneMinutes = 0;
        switch (parseZone(reply, zoneMinutes)) {
            case ZoneCheck::Accepted:
                settings.zoneFromEnvironment = false;
                record.zoneMinutes = static_cast<std::int16_t>(zoneMinutes);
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
