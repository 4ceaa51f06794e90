#include "dialogue/tz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/calendar.h"
#include "core/units.h"
#include "dialogue/scan.h"

namespace {

constexpr const char* DEFAULT_TZ_NAME = "PST";  // an empty TZ
constexpr int DEFAULT_TZ_MINUTES = 480;
constexpr std::size_t POSIX_NAME_MINIMUM = 3;  // the fewest characters a POSIX zone name has
/// The name of the "NAM[offset]" form is always its first three characters,
/// whatever the listing could show.
constexpr std::size_t SHORT_FORM_NAME_LENGTH = 3;
static_assert(SHORT_FORM_NAME_LENGTH <= ZONE_NAME_CAPACITY, "the short form's name fits the listing");
constexpr long long TZ_LIMIT_SECONDS = SECONDS_PER_DAY;  // a POSIX offset is at most a day

constexpr const char* DEFAULT_ZONE_DIRECTORY = "/usr/share/zoneinfo";
constexpr char ZONE_FILE_MAGIC[4] = {'T', 'Z', 'i', 'f'};
constexpr int UNIX_EPOCH_YEAR = 1970;  // time_t counts from its January 1, 00:00 UTC
constexpr long NOON_SECONDS = 12L * SECONDS_PER_HOUR;
constexpr long SECOND_SAMPLE_DAYS = 182;  // half a year on: the other season

/// Reads a TZ offset, [+|-]hh[:mm[:ss]], at p: west of Greenwich unless "-".
/// Returns 1 with the offset in minutes west (truncated toward zero), or 0
/// when there is no offset at p or it is more than a day. Anything after it,
/// daylight-saving rules, is ignored.
int readTzOffset(const char* p, int& zoneMinutes) {
    ClockOffset offset;
    if (readClockOffset(p, offset) == nullptr) return 0;
    long long seconds = offsetSeconds(offset);
    if (seconds > TZ_LIMIT_SECONDS) return 0;
    if (offset.negative) seconds = -seconds;
    zoneMinutes = static_cast<int>(seconds / SECONDS_PER_MINUTE);  // truncates toward zero
    return 1;
}

/// The listing's name for a zone: name when it is three letters A to Z
/// (CET, IST), otherwise empty, so that the listing shows a GMT offset.
void setListingName(char (&target)[ZONE_NAME_CAPACITY + 1], const char* name, std::size_t length) {
    target[0] = '\0';
    if (length != ZONE_NAME_CAPACITY) return;
    for (std::size_t i = 0; i < length; ++i) {
        if (!isUpper(name[i])) return;
    }
    std::memcpy(target, name, ZONE_NAME_CAPACITY);
    target[ZONE_NAME_CAPACITY] = '\0';
}

/// "<name>offset...": the quoted name holds letters, digits, '+' and '-',
/// three of them at least.
int readQuotedZone(const char* value, TzZone& zone) {
    const char* name = value + 1;
    const char* end = name;
    while (isLetter(*end) || isDigit(*end) || *end == '+' || *end == '-') ++end;
    const std::size_t length = static_cast<std::size_t>(end - name);
    if (*end != '>' || length < POSIX_NAME_MINIMUM) return 0;
    TzZone quoted;
    if (readTzOffset(end + 1, quoted.zoneMinutes) == 0) return 0;
    setListingName(quoted.name, name, length);
    zone = quoted;
    return 1;
}

/// "NAM[offset...]": any three characters, then an offset or nothing (0).
int readThreeCharacterZone(const char* value, TzZone& zone) {
    if (std::strlen(value) < SHORT_FORM_NAME_LENGTH) return 0;
    TzZone named;
    const char* offset = value + SHORT_FORM_NAME_LENGTH;
    if (*offset != '\0' && readTzOffset(offset, named.zoneMinutes) == 0) return 0;
    std::memcpy(named.name, value, SHORT_FORM_NAME_LENGTH);
    named.name[SHORT_FORM_NAME_LENGTH] = '\0';
    zone = named;
    return 1;
}

/// "NAMEoffset...": three or more letters, then an offset.
int readLongNameZone(const char* value, TzZone& zone) {
    const char* end = value;
    while (isLetter(*end)) ++end;
    const std::size_t length = static_cast<std::size_t>(end - value);
    if (length < POSIX_NAME_MINIMUM) return 0;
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
    const long days = dayNumber(year, fastFirstDayOfYear(year)) - dayNumber(UNIX_EPOCH_YEAR, 1);
    return static_cast<std::time_t>(days * SECONDS_PER_DAY + NOON_SECONDS);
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
    if (std::strlen(value) == SHORT_FORM_NAME_LENGTH && isZoneFile(value)) return setZoneFile(zone);  // EST, CET, PRC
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
    if (standard.tm_gmtoff > ZONE_EAST_LIMIT_SECONDS || standard.tm_gmtoff < -ZONE_WEST_LIMIT_SECONDS) return 0;
    TzZone looked;
    looked.zoneFile = true;
    looked.zoneMinutes = static_cast<int>(-(standard.tm_gmtoff / SECONDS_PER_MINUTE));  // east to west, toward zero
    const char* abbreviation = standard.tm_zone != nullptr ? standard.tm_zone : "";
    setListingName(looked.name, abbreviation, std::strlen(abbreviation));
    zone = looked;
    return 1;
}

TzDefault zoneFromTz(const char* tzValue) {
    TzDefault fromTz;
    fromTz.given = tzValue != nullptr && parseTz(tzValue, fromTz.zone) == 1;
    return fromTz;
}
