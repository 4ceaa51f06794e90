#include "dialogue/dialogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/calendar.h"
#include "dialogue/place.h"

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

constexpr const char* DEFAULT_ZONE_DIRECTORY = "/usr/share/zoneinfo";
constexpr char ZONE_FILE_MAGIC[4] = {'T', 'Z', 'i', 'f'};
constexpr long STANDARD_TIME_LIMIT_SECONDS = 12L * 3600L;  // as for a typed zone
constexpr long SECONDS_PER_DAY = 24L * 3600L;
constexpr long NOON_SECONDS = 12L * 3600L;
constexpr long SECOND_SAMPLE_DAYS = 182;  // half a year on: the other season

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLetter(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z');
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

/// Reads a TZ offset, [+|-]hh[:mm[:ss]], at p: west of Greenwich unless "-".
/// Returns 1 with the offset in minutes west (truncated toward zero), or 0
/// when there is no offset at p or it is more than a day.
int readTzOffset(const char* p, int& zoneMinutes) {
    bool east = false;
    if (*p == '-') {
        east = true;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    if (!isDigit(*p)) return 0;
    long hours = 0;
    long minutes = 0;
    long secs = 0;
    p = readDigits(p, hours);
    p = readClockPart(p, minutes);
    readClockPart(p, secs);  // anything after this, daylight-saving rules, is ignored
    long seconds = hours * 3600 + minutes * 60 + secs;
    if (seconds > TZ_LIMIT_SECONDS) return 0;
    if (east) seconds = -seconds;
    zoneMinutes = static_cast<int>(seconds / 60);  // truncates toward zero
    return 1;
}

/// The listing's name for a zone: name when it is three letters A to Z
/// (CET, IST), otherwise empty, so that the listing shows a GMT offset.
void setListingName(char (&target)[ZONE_NAME_CAPACITY + 1], const char* name, std::size_t length) {
    target[0] = '\0';
    if (length != 3 || !isUpper(name[0]) || !isUpper(name[1]) || !isUpper(name[2])) return;
    std::memcpy(target, name, 3);
    target[3] = '\0';
}

/// "<name>offset...": the quoted name holds letters, digits, '+' and '-',
/// three of them at least.
int readQuotedZone(const char* value, TzZone& zone) {
    const char* name = value + 1;
    const char* end = name;
    while (isLetter(*end) || isDigit(*end) || *end == '+' || *end == '-') ++end;
    const std::size_t length = static_cast<std::size_t>(end - name);
    if (*end != '>' || length < 3) return 0;
    TzZone quoted;
    if (readTzOffset(end + 1, quoted.zoneMinutes) == 0) return 0;
    setListingName(quoted.name, name, length);
    zone = quoted;
    return 1;
}

/// "NAM[offset...]": any three characters, then an offset or nothing (0).
int readThreeCharacterZone(const char* value, TzZone& zone) {
    if (std::strlen(value) < 3) return 0;
    TzZone named;
    if (value[3] != '\0' && readTzOffset(value + 3, named.zoneMinutes) == 0) return 0;
    std::memcpy(named.name, value, 3);
    named.name[3] = '\0';
    zone = named;
    return 1;
}

/// "NAMEoffset...": three or more letters, then an offset.
int readLongNameZone(const char* value, TzZone& zone) {
    const char* end = value;
    while (isLetter(*end)) ++end;
    const std::size_t length = static_cast<std::size_t>(end - value);
    if (length < 3) return 0;
    TzZone named;
    if (readTzOffset(end, named.zoneMinutes) == 0) return 0;
    setListingName(named.name, value, length);
    zone = named;
    return 1;
}

int setZoneFile(TzZone& zone) {
    zone = TzZone{};
    zone.zoneFile = true;
    return 1;
}

/// Where the C library looks for zone files: TZDIR, unless unset or empty.
const char* zoneDirectory() {
    const char* directory = std::getenv("TZDIR");
    return directory != nullptr && directory[0] != '\0' ? directory : DEFAULT_ZONE_DIRECTORY;
}

/// True when path is a regular file whose first bytes are ZONE_FILE_MAGIC.
/// Nothing but a regular file is opened, and then without waiting (a FIFO
/// swapped in after the first look is refused by the second).
bool hasZoneFileMagic(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    char magic[sizeof ZONE_FILE_MAGIC] = {};
    const bool isRegular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool read4 = isRegular && read(fd, magic, sizeof magic) == static_cast<ssize_t>(sizeof magic);
    close(fd);
    return read4 && std::memcmp(magic, ZONE_FILE_MAGIC, sizeof magic) == 0;
}

/// Seconds from 1970-01-01 00:00 UTC to 12:00 UTC on the first day of the
/// Fast of year (>= 1970).
std::time_t noonOfFastStart(int year) {
    long days = 0;
    for (int y = 1970; y < year; ++y) days += isLeapYear(y) ? 366 : 365;
    days += fastFirstDayOfYear(year) - 1;
    return static_cast<std::time_t>(days * SECONDS_PER_DAY + NOON_SECONDS);
}

/// True when there is a zone from TZ to keep. A zone file's zone is looked
/// up only now, when it is asked for and the year is known.
bool keepsTzZone(ObservationRecord& record, RunSettings& settings) {
    if (!settings.zoneFromEnvironment) return false;
    if (!settings.zoneFromDatabase) return true;
    TzZone zone;
    if (standardTime(record.year, zone) == 0) {
        settings.zoneFromEnvironment = false;  // too far from Greenwich: it must be typed
        return false;
    }
    record.zoneMinutes = static_cast<std::int16_t>(zone.zoneMinutes);
    std::memcpy(settings.zoneName, zone.name, sizeof settings.zoneName);
    return true;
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
    if (value[0] == '<') return readQuotedZone(value, zone);
    if (value[0] == '\0') {
        TzZone empty;
        std::memcpy(empty.name, DEFAULT_TZ_NAME, sizeof empty.name);
        empty.zoneMinutes = DEFAULT_TZ_MINUTES;
        zone = empty;
        return 1;
    }
    if (std::strlen(value) == 3 && isZoneFile(value)) return setZoneFile(zone);  // EST, CET, PRC
    if (readThreeCharacterZone(value, zone) == 1) return 1;
    if (readLongNameZone(value, zone) == 1) return 1;
    if (isZoneFile(value)) return setZoneFile(zone);
    return 0;
}

bool isZoneFile(const char* name) {
    if (name[0] == ':') ++name;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > static_cast<std::size_t>(ZONE_FILE_NAME_CAPACITY)) return false;
    if (name[0] == '/' || std::strstr(name, "..") != nullptr) return false;
    return hasZoneFileMagic(std::string(zoneDirectory()) + "/" + name);
}

int standardTime(int year, TzZone& zone) {
    tzset();  // the process's TZ as it is now
    const std::time_t first = noonOfFastStart(year);
    const std::time_t instants[] = {first, first + static_cast<std::time_t>(SECOND_SAMPLE_DAYS * SECONDS_PER_DAY)};
    std::tm standard{};
    bool found = false;
    for (const std::time_t instant : instants) {
        std::tm local{};
        if (localtime_r(&instant, &local) == nullptr) return 0;
        if (!found || local.tm_gmtoff < standard.tm_gmtoff) standard = local;
        found = true;
    }
    if (std::labs(standard.tm_gmtoff) > STANDARD_TIME_LIMIT_SECONDS) return 0;  // Pacific/Kiritimati
    TzZone looked;
    looked.zoneFile = true;
    looked.zoneMinutes = static_cast<int>(-(standard.tm_gmtoff / 60));  // east to west, toward zero
    const char* abbreviation = standard.tm_zone != nullptr ? standard.tm_zone : "";
    setListingName(looked.name, abbreviation, std::strlen(abbreviation));
    zone = looked;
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
        settings.zoneFromDatabase = false;
        return 0;
    }
    record.zoneMinutes = static_cast<std::int16_t>(zone.zoneMinutes);
    std::memcpy(settings.zoneName, zone.name, sizeof settings.zoneName);
    settings.zoneFromEnvironment = true;
    settings.zoneFromDatabase = zone.zoneFile;
    return 1;
}

void showBanner(const Console& console) {
    writeOut(console, screenText(BANNER, console.screen).c_str());
}

int askLocation(const Console& console, RunSettings& settings) {
    // At the end of input the name stays empty; the next prompt stops the run.
    writeOut(console, LOCATION_PROMPT);
    const int length = readPlaceLine(console, settings.locationName);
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
        if ((length == 0 || length == REPLY_END_OF_INPUT) && keepsTzZone(record, settings)) return 1;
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
