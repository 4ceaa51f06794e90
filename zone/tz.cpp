#include "zone/tz.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/ascii.h"
#include "core/calendar.h"
#include "core/units.h"
#include "zone/offset.h"

namespace korvex {
namespace {

constexpr const char* DEFAULT_TZ_NAME = "PST";  // an empty TZ
constexpr int DEFAULT_TZ_MINUTES = 480;
constexpr std::size_t POSIX_NAME_MINIMUM = 3;  // the fewest characters a POSIX zone name has
/// The name of the "NAM[offset]" form is always its first three characters,
/// whatever the listing could show.
constexpr std::size_t SHORT_FORM_NAME_LENGTH = 3;
/// A TZ value of three characters alone names a zone only as one of these
/// (or as a zone file): "JST" alone is no zone of the C library's.
constexpr const char* GREENWICH_TZ_NAMES[] = {"GMT", "UTC"};

constexpr const char* DEFAULT_ZONE_DIRECTORY = "/usr/share/zoneinfo";
// RFC 8536: a header of 44 bytes, the magic, the version, 15 bytes unused
// and six counts; then the data block: transition times, their type
// indices, the types (6 bytes each, the abbreviation index last), the
// abbreviation characters, leap-second records and two indicator arrays.
constexpr char ZONE_FILE_MAGIC[4] = {'T', 'Z', 'i', 'f'};
constexpr std::size_t TZIF_HEADER_SIZE = 44;
constexpr std::size_t TZIF_VERSION_OFFSET = 4;
constexpr char TZIF_VERSION_1 = '\0';
constexpr std::size_t TZIF_COUNTS_OFFSET = 20;
constexpr std::uint64_t TZIF_V1_TIME_SIZE = 4;
constexpr std::uint64_t TZIF_V2_TIME_SIZE = 8;
constexpr std::uint64_t TZIF_TYPE_SIZE = 6;
constexpr std::uint64_t TZIF_IS_DST_OFFSET = 4;
constexpr std::uint64_t TZIF_ABBREVIATION_INDEX_OFFSET = 5;
constexpr std::uint64_t TZIF_LEAP_CORRECTION_SIZE = 4;
// A type's offset from UT, seconds east: RFC 8536 keeps it from -25 hours
// (less a second) to 26 hours (less a second); a clock beyond that is none
// a person keeps, and would reach the notes and the clock times as it is.
constexpr long long TZIF_LOWEST_OFFSET = -89999;
constexpr long long TZIF_HIGHEST_OFFSET = 93599;
constexpr char TZIF_FOOTER_MARK = '\n';  // the footer of version 2 on: a newline, the TZ text, a newline
constexpr long SECOND_SAMPLE_DAYS = 182;  // half a year on: the other season
// The zone file that carries POSIX rules: version 2, so that it has a
// footer, and one transition, long before any listed day, to standard time;
// the C library reads the footer only for instants after the last
// transition, and ignores it in a file that has none.
constexpr char TZIF_RULES_VERSION = '2';
constexpr long long RULES_TRANSITION_SECONDS = -(1LL << 59);

/// Reads a TZ offset, [+|-]hh[:mm[:ss]], at p: west of Greenwich unless "-".
/// Returns where it ends, with the offset in seconds west, or nullptr when
/// there is no offset at p or its minutes or seconds are 60 or more.
[[nodiscard]] const char* readTzOffsetSeconds(const char* p, long long& secondsWest) {
    ClockOffset offset;
    const char* end = readClockOffset(p, offset);
    if (end == nullptr || !hasClockParts(offset)) return nullptr;
    secondsWest = signedOffsetSeconds(offset);
    return end;
}

[[nodiscard]] const char* skipZoneName(const char* p);

/// Reads a TZ's standard offset at p and checks the daylight part after it,
/// if any. Returns true with the offset in minutes west (truncated toward
/// zero), or false when there is no offset at p, its minutes or seconds are
/// 60 or more, or it or the daylight offset (given, or an hour east of the
/// standard one) is beyond the zone limits. The rules after the daylight
/// offset are left to hasOwnDaylightRules; anything else after the offsets is
/// ignored.
[[nodiscard]] bool readTzOffset(const char* p, int& zoneMinutes) {
    long long standardWest = 0;
    p = readTzOffsetSeconds(p, standardWest);
    if (p == nullptr || !withinZoneLimits(standardWest)) return false;
    const char* daylight = skipZoneName(p);
    if (daylight != nullptr) {
        long long daylightWest = standardWest - SECONDS_PER_HOUR;  // the C library's, when none is given
        if (*daylight != ',' && *daylight != '\0' && readTzOffsetSeconds(daylight, daylightWest) == nullptr) {
            return false;
        }
        if (!withinZoneLimits(daylightWest)) return false;
    }
    zoneMinutes = static_cast<int>(standardWest / SECONDS_PER_MINUTE);  // truncates toward zero
    return true;
}

/// Past a zone name at p: "<...>" of letters, digits, '+' and '-', or
/// letters alone, three of them at least; nullptr when there is none.
[[nodiscard]] const char* skipZoneName(const char* p) {
    if (*p == '<') {
        const char* end = p + 1;
        while (isLetter(*end) || isDigit(*end) || *end == '+' || *end == '-') ++end;
        if (*end != '>' || static_cast<std::size_t>(end - (p + 1)) < POSIX_NAME_MINIMUM) return nullptr;
        return end + 1;
    }
    const char* end = p;
    while (isLetter(*end)) ++end;
    return static_cast<std::size_t>(end - p) >= POSIX_NAME_MINIMUM ? end : nullptr;
}

/// "<name>offset...": the quoted name holds letters, digits, '+' and '-',
/// three of them at least.
[[nodiscard]] bool readQuotedZone(const char* value, TzZone& zone) {
    const char* end = skipZoneName(value);
    if (end == nullptr) return false;
    const char* name = value + 1;
    TzZone quoted;
    if (!readTzOffset(end, quoted.zoneMinutes)) return false;
    quoted.name.assign(name, end - 1);  // less the '>'
    zone = quoted;
    return true;
}

/// True when value is exactly GMT or UTC.
[[nodiscard]] bool isGreenwichTz(const char* value) {
    for (const char* name : GREENWICH_TZ_NAMES) {
        if (std::strcmp(value, name) == 0) return true;
    }
    return false;
}

/// "NAMoffset...": three letters, then an offset; or GMT or UTC alone (0).
[[nodiscard]] bool readThreeCharacterZone(const char* value, TzZone& zone) {
    if (std::strlen(value) < SHORT_FORM_NAME_LENGTH) return false;
    for (std::size_t i = 0; i < SHORT_FORM_NAME_LENGTH; ++i) {
        if (!isLetter(value[i])) return false;  // "X/B2_empty" is a zone file's name, not X/B at 2
    }
    TzZone named;
    const char* offset = value + SHORT_FORM_NAME_LENGTH;
    if (*offset == '\0' ? !isGreenwichTz(value) : !readTzOffset(offset, named.zoneMinutes)) return false;
    named.name.assign(value, SHORT_FORM_NAME_LENGTH);
    zone = named;
    return true;
}

/// "NAMEoffset...": three or more letters, then an offset.
[[nodiscard]] bool readLongNameZone(const char* value, TzZone& zone) {
    if (value[0] == '<') return false;  // a quoted name is form 1
    const char* end = skipZoneName(value);
    if (end == nullptr) return false;
    TzZone named;
    if (!readTzOffset(end, named.zoneMinutes)) return false;
    named.name.assign(value, end);
    zone = named;
    return true;
}

/// The zone file that TZ's value names, looked for at most once: parseTz
/// and the clock of a TZ in another form (EST5EDT) share the one look.
struct TzFileLookup {
    TzFileLookup(const char* tzValue, const char* directory) : value(tzValue), zoneDirectory(directory) {}

    const char* value;
    const char* zoneDirectory;
    bool looked = false;
    bool found = false;
    std::string bytes;  // when found

    bool namesZoneFile() {
        if (!looked) found = findZoneFile(value, zoneDirectory, bytes);
        looked = true;
        return found;
    }
};

/// A zone-database name: minutes and name are left to standardTime.
[[nodiscard]] bool setZoneFile(TzZone& zone, TzFileLookup& file) {
    zone = TzZone{};
    zone.zoneFile = true;
    zone.fileName = file.value[0] == ':' ? file.value + 1 : file.value;
    zone.fileBytes = file.bytes;
    return true;
}

/// parseTz, its zone file looked for through file.
[[nodiscard]] bool parseTzWith(TzFileLookup& file, TzZone& zone) {
    const char* value = file.value;
    if (value[0] == '<') return readQuotedZone(value, zone);
    if (value[0] == '\0') {
        TzZone empty;
        empty.name = DEFAULT_TZ_NAME;
        empty.zoneMinutes = DEFAULT_TZ_MINUTES;
        zone = empty;
        return true;
    }
    if (std::strlen(value) == SHORT_FORM_NAME_LENGTH && file.namesZoneFile()) {
        return setZoneFile(zone, file);  // EST, CET, PRC
    }
    if (readThreeCharacterZone(value, zone)) return true;
    if (readLongNameZone(value, zone)) return true;
    if (file.namesZoneFile()) return setZoneFile(zone, file);
    return false;
}

/// An unsigned 32-bit big-endian number at bytes[offset].
std::uint64_t bigEndian32(const std::string& bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

/// A signed 32-bit big-endian number (two's complement) at bytes[offset].
long long signedBigEndian32(const std::string& bytes, std::size_t offset) {
    const std::uint64_t value = bigEndian32(bytes, offset);
    return value < (1ULL << 31) ? static_cast<long long>(value) : static_cast<long long>(value) - (1LL << 32);
}

/// Checks the header at offset and the data block after it, whose times
/// take timeSize bytes (4 in the first block, 8 in the second). Returns the
/// offset just past the block, or 0 when either is not whole.
[[nodiscard]] std::size_t checkTzifBlock(const std::string& bytes, std::size_t offset, std::uint64_t timeSize) {
    if (bytes.size() < offset + TZIF_HEADER_SIZE) return 0;
    if (bytes.compare(offset, sizeof ZONE_FILE_MAGIC, ZONE_FILE_MAGIC, sizeof ZONE_FILE_MAGIC) != 0) return 0;
    // The six counts, in the header's order.
    const std::size_t counts = offset + TZIF_COUNTS_OFFSET;
    const std::uint64_t isutCount = bigEndian32(bytes, counts);
    const std::uint64_t isstdCount = bigEndian32(bytes, counts + 4);
    const std::uint64_t leapCount = bigEndian32(bytes, counts + 8);
    const std::uint64_t timeCount = bigEndian32(bytes, counts + 12);
    const std::uint64_t typeCount = bigEndian32(bytes, counts + 16);
    const std::uint64_t charCount = bigEndian32(bytes, counts + 20);
    if (typeCount == 0 || charCount == 0) return 0;
    // RFC 8536 also has each indicator array empty or one per type; the C
    // library falls back to Greenwich, silently, on any other count.
    if ((isstdCount != 0 && isstdCount != typeCount) || (isutCount != 0 && isutCount != typeCount)) return 0;
    // Below 2^32 each, so no sum of these products can overflow.
    const std::uint64_t indexStart = offset + TZIF_HEADER_SIZE + timeCount * timeSize;
    const std::uint64_t typeStart = indexStart + timeCount;
    const std::uint64_t blockEnd = typeStart + typeCount * TZIF_TYPE_SIZE + charCount +
                                   leapCount * (timeSize + TZIF_LEAP_CORRECTION_SIZE) + isstdCount + isutCount;
    if (blockEnd > bytes.size()) return 0;
    for (std::uint64_t i = 0; i < timeCount; ++i) {
        if (static_cast<unsigned char>(bytes[indexStart + i]) >= typeCount) return 0;
    }
    for (std::uint64_t i = 0; i < typeCount; ++i) {
        const std::uint64_t type = typeStart + i * TZIF_TYPE_SIZE;
        const long long offsetEast = signedBigEndian32(bytes, static_cast<std::size_t>(type));
        if (offsetEast < TZIF_LOWEST_OFFSET || offsetEast > TZIF_HIGHEST_OFFSET) return 0;
        if (static_cast<unsigned char>(bytes[type + TZIF_IS_DST_OFFSET]) > 1) return 0;  // as for the counts
        // The abbreviation starts a NUL-ended string within the characters.
        const std::uint64_t abbreviation = static_cast<unsigned char>(bytes[type + TZIF_ABBREVIATION_INDEX_OFFSET]);
        if (abbreviation >= charCount) return 0;
        const std::uint64_t charStart = typeStart + typeCount * TZIF_TYPE_SIZE;
        if (bytes.find('\0', static_cast<std::size_t>(charStart + abbreviation)) >= charStart + charCount) return 0;
    }
    return static_cast<std::size_t>(blockEnd);
}

/// The whole of a regular file, at most ZONE_FILE_SIZE_LIMIT bytes. Nothing
/// but a regular file is opened, and then without waiting (a FIFO swapped in
/// after the first look is refused by the second). Returns false when the
/// file is not such a file or cannot be read.
[[nodiscard]] bool readRegularFile(const std::string& path, std::string& bytes) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool whole = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= ZONE_FILE_SIZE_LIMIT;
    std::string contents;
    char buffer[4096];
    while (whole) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) whole = false;
        if (got <= 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
        if (contents.size() > static_cast<std::size_t>(ZONE_FILE_SIZE_LIMIT)) whole = false;  // grew meanwhile
    }
    close(fd);
    if (whole) bytes = contents;
    return whole;
}

// A POSIX zone with its own daylight rules, read only to tell whether it is
// one: "std offset dst [offset],start[/time],end[/time]".
constexpr long RULE_JULIAN_FIRST = 1;       // "Jn": 1..365, February 29 never counted
constexpr long RULE_JULIAN_LAST = 365;
constexpr long RULE_DAY_LAST = 365;         // "n": 0..365, February 29 counted
constexpr long RULE_MONTH_LAST = 12;        // "Mm.w.d": month 1..12,
constexpr long RULE_WEEK_LAST = 5;          // week 1..5 (5: the last),
constexpr long RULE_WEEKDAY_LAST = 6;       // weekday 0..6, 0 Sunday
constexpr long RULE_TIME_HOURS_LAST = 167;  // a rule's time may run into the next week

/// Past an offset or a rule's time at p, at most hoursLast hours with
/// minutes and seconds below 60; nullptr when there is none.
[[nodiscard]] const char* skipClockOffset(const char* p, long long hoursLast) {
    ClockOffset offset;
    const char* end = readClockOffset(p, offset);
    if (end == nullptr || offset.hours > hoursLast || !hasClockParts(offset)) return nullptr;
    return end;
}

/// Past a decimal number in first..last at p; nullptr when there is none.
[[nodiscard]] const char* skipNumber(const char* p, long first, long last) {
    if (!isDigit(*p)) return nullptr;
    long value = 0;
    while (isDigit(*p) && value <= last) value = value * 10 + (*p++ - '0');
    if (isDigit(*p) || value < first || value > last) return nullptr;
    return p;
}

/// Past one daylight rule at p, "Jn", "n" or "Mm.w.d", and its optional
/// "/time"; nullptr when there is none.
[[nodiscard]] const char* skipRule(const char* p) {
    if (*p == 'J') {
        p = skipNumber(p + 1, RULE_JULIAN_FIRST, RULE_JULIAN_LAST);
    } else if (*p == 'M') {
        p = skipNumber(p + 1, 1, RULE_MONTH_LAST);
        p = p != nullptr && *p == '.' ? skipNumber(p + 1, 1, RULE_WEEK_LAST) : nullptr;
        p = p != nullptr && *p == '.' ? skipNumber(p + 1, 0, RULE_WEEKDAY_LAST) : nullptr;
    } else {
        p = skipNumber(p, 0, RULE_DAY_LAST);
    }
    if (p != nullptr && *p == '/') p = skipClockOffset(p + 1, RULE_TIME_HOURS_LAST);
    return p;
}

/// What a whole POSIX zone holds beside its standard name and offset.
struct PosixZoneParts {
    bool daylight = false;  // a daylight name
    bool rules = false;     // and both of its rules
};

/// Past a whole POSIX zone at text, "std offset [dst [offset][,rule,rule]]",
/// with every field in its range, up to end (text's NUL when nullptr);
/// nullptr when text is not one, or has anything after it.
[[nodiscard]] const char* skipPosixZone(const char* text, const char* end, PosixZoneParts& parts) {
    const long long offsetHoursLast = HOURS_PER_DAY;
    parts = PosixZoneParts{};
    const auto atEnd = [end](const char* p) { return end != nullptr ? p == end : *p == '\0'; };
    const char* p = skipZoneName(text);
    if (p != nullptr) p = skipClockOffset(p, offsetHoursLast);
    if (p == nullptr || atEnd(p)) return p;
    p = skipZoneName(p);  // the daylight name
    if (p == nullptr) return nullptr;
    parts.daylight = true;
    if (!atEnd(p) && *p != ',') p = skipClockOffset(p, offsetHoursLast);  // the daylight offset, when given
    if (p == nullptr || atEnd(p)) return p;
    if (*p != ',') return nullptr;
    p = skipRule(p + 1);
    if (p == nullptr || *p != ',') return nullptr;
    p = skipRule(p + 1);
    if (p == nullptr || !atEnd(p)) return nullptr;
    parts.rules = true;
    return p;
}

/// True when the footer of a zone file, the text from first to last, is
/// empty or a whole POSIX zone: the C library reads every instant after the
/// last transition from it, and as Greenwich when it cannot.
[[nodiscard]] bool isWholeFooter(const char* first, const char* last) {
    if (first == last) return true;
    if (std::memchr(first, '\0', static_cast<std::size_t>(last - first)) != nullptr) return false;
    PosixZoneParts parts;
    // A daylight name without rules sends the C library to the zone
    // directory's posixrules, a file korvex has not checked.
    return skipPosixZone(first, last, parts) == last && parts.daylight == parts.rules;
}

/// Appends value as a big-endian number of size bytes.
void appendBigEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
    for (std::size_t i = size; i-- > 0;) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// Appends a header and the data block of one type (offsetEast, not
/// daylight, abbreviation), with one transition to it at
/// RULES_TRANSITION_SECONDS when withTransition (timeSize: 4 or 8).
void appendRulesBlock(std::string& bytes, long long offsetEast, const std::string& abbreviation,
                      bool withTransition, std::size_t timeSize) {
    bytes.append(ZONE_FILE_MAGIC, sizeof ZONE_FILE_MAGIC);
    bytes += TZIF_RULES_VERSION;
    bytes.append(TZIF_COUNTS_OFFSET - TZIF_VERSION_OFFSET - 1, '\0');
    const std::uint64_t counts[] = {0, 0, 0, withTransition ? 1U : 0U, 1, abbreviation.size() + 1};
    for (const std::uint64_t count : counts) appendBigEndian(bytes, count, 4);
    if (withTransition) {
        appendBigEndian(bytes, static_cast<std::uint64_t>(RULES_TRANSITION_SECONDS), timeSize);
        bytes += '\0';  // to the one type
    }
    appendBigEndian(bytes, static_cast<std::uint64_t>(offsetEast), 4);
    bytes += '\0';  // standard time
    bytes += '\0';  // its abbreviation is the first
    bytes += abbreviation;
    bytes += '\0';
}

/// True when the run takes zone, whose clock it has read at every listed
/// day (clock.accepts), or zone has no clock of its own.
[[nodiscard]] bool acceptedByRun(const Zone& zone, const ZoneClock& clock) {
    return zone.clock == ClockSource::None || clock.accepts == nullptr || clock.accepts(clock.acceptContext, zone);
}

/// A signed 64-bit big-endian number (two's complement) at bytes[offset].
long long signedBigEndian64(const std::string& bytes, std::size_t offset) {
    const std::uint64_t value = (bigEndian32(bytes, offset) << 32) | bigEndian32(bytes, offset + 4);
    return static_cast<long long>(value);  // two's complement, as every compiler we build with keeps it
}

/// The transitions of a checked zone file (isWholeZoneFile), from its last
/// data block: version 1's 32-bit one, or the 64-bit one after it.
struct ZoneTransitions {
    long firstOffsetEast = 0;         // seconds east before the first transition: type 0's
    std::vector<long long> times;     // each transition, UTC seconds, ascending
    std::vector<long> offsetsEast;    // the offset in force from each time on
    bool footerRules = false;         // a footer decides the instants after the last time
};

[[nodiscard]] ZoneTransitions readTransitions(const std::string& bytes) {
    ZoneTransitions read;
    std::size_t offset = 0;
    std::uint64_t timeSize = TZIF_V1_TIME_SIZE;
    if (bytes[TZIF_VERSION_OFFSET] != TZIF_VERSION_1) {
        offset = checkTzifBlock(bytes, 0, TZIF_V1_TIME_SIZE);
        timeSize = TZIF_V2_TIME_SIZE;
    }
    const std::size_t end = checkTzifBlock(bytes, offset, timeSize);
    if (end == 0) return read;  // not checked: nothing to read
    const std::size_t counts = offset + TZIF_COUNTS_OFFSET;
    const std::size_t timeCount = static_cast<std::size_t>(bigEndian32(bytes, counts + 12));
    const std::size_t typeCount = static_cast<std::size_t>(bigEndian32(bytes, counts + 16));
    const std::size_t timeStart = offset + TZIF_HEADER_SIZE;
    const std::size_t indexStart = timeStart + timeCount * timeSize;
    const std::size_t typeStart = indexStart + timeCount;
    const auto typeOffset = [&](std::size_t type) {
        return static_cast<long>(signedBigEndian32(bytes, typeStart + type * TZIF_TYPE_SIZE));
    };
    if (typeCount > 0) read.firstOffsetEast = typeOffset(0);
    for (std::size_t i = 0; i < timeCount; ++i) {
        const std::size_t at = timeStart + i * timeSize;
        read.times.push_back(timeSize == TZIF_V1_TIME_SIZE ? signedBigEndian32(bytes, at) : signedBigEndian64(bytes, at));
        read.offsetsEast.push_back(typeOffset(static_cast<unsigned char>(bytes[indexStart + i])));
    }
    // From version 2 on, a newline, the footer's TZ text and a newline follow the block.
    read.footerRules = timeSize == TZIF_V2_TIME_SIZE && end + 1 < bytes.size() && bytes[end + 1] != TZIF_FOOTER_MARK;
    return read;
}

/// Adds offset to offsets unless it is there already.
void addOffset(std::vector<long>& offsets, long offset) {
    if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end()) offsets.push_back(offset);
}

/// True when a and b are the same but for the case of A to Z.
[[nodiscard]] bool sameIgnoringCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    }
    return true;
}

/// The entry of folder that part names: part itself when it is there, else
/// the first in byte order that is part but for case. Returns false when none is.
[[nodiscard]] bool entryIgnoringCase(const std::string& folder, const std::string& part, std::string& entry) {
    struct stat status {};
    if (stat((folder + "/" + part).c_str(), &status) == 0) {
        entry = part;
        return true;
    }
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return false;
    bool found = false;
    while (const dirent* item = readdir(directory)) {
        const char* name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || !sameIgnoringCase(part, name)) continue;
        if (!found || std::strcmp(name, entry.c_str()) < 0) entry = name;
        found = true;
    }
    closedir(directory);
    return found;
}

/// True when name may be looked for under the zone directory: at most
/// ZONE_FILE_NAME_CAPACITY characters, none of them "..", not from '/'.
[[nodiscard]] bool isZoneFileName(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > static_cast<std::size_t>(ZONE_FILE_NAME_CAPACITY)) return false;
    return name[0] != '/' && std::strstr(name, "..") == nullptr;
}

/// The zone directory: zoneDirectory, or the system's when it is nullptr or empty.
[[nodiscard]] std::string zoneDirectoryOf(const char* zoneDirectory) {
    const bool ownDirectory = zoneDirectory != nullptr && zoneDirectory[0] != '\0';
    return ownDirectory ? zoneDirectory : DEFAULT_ZONE_DIRECTORY;
}

}  // namespace

bool rulesZoneFile(const std::string& rules, std::string& bytes) {
    if (!hasOwnDaylightRules(rules.c_str())) return false;
    const char* text = rules.c_str();
    const char* nameEnd = skipZoneName(text);
    long long standardWest = 0;
    if (nameEnd == nullptr || readTzOffsetSeconds(nameEnd, standardWest) == nullptr) return false;
    const std::string abbreviation = text[0] == '<' ? std::string(text + 1, nameEnd - 1) : std::string(text, nameEnd);
    std::string file;
    appendRulesBlock(file, -standardWest, abbreviation, false, TZIF_V1_TIME_SIZE);
    appendRulesBlock(file, -standardWest, abbreviation, true, TZIF_V2_TIME_SIZE);
    file += TZIF_FOOTER_MARK;
    file += rules;
    file += TZIF_FOOTER_MARK;
    if (!isWholeZoneFile(file)) return false;
    bytes = file;
    return true;
}

bool withinZoneLimits(long long secondsWest) {
    return secondsWest >= -ZONE_EAST_LIMIT_SECONDS && secondsWest <= ZONE_WEST_LIMIT_SECONDS;
}

bool parseTz(const char* value, const char* zoneDirectory, TzZone& zone) {
    TzFileLookup file(value, zoneDirectory);
    return parseTzWith(file, zone);
}

bool hasOwnDaylightRules(const char* text) {
    PosixZoneParts parts;
    return skipPosixZone(text, nullptr, parts) != nullptr && parts.rules;
}

bool isWholeZoneFile(const std::string& bytes) {
    const std::size_t firstEnd = checkTzifBlock(bytes, 0, TZIF_V1_TIME_SIZE);
    if (firstEnd == 0) return false;
    if (bytes[TZIF_VERSION_OFFSET] == TZIF_VERSION_1) return true;
    const std::size_t secondEnd = checkTzifBlock(bytes, firstEnd, TZIF_V2_TIME_SIZE);
    if (secondEnd == 0) return false;
    // Without its footer, or with one it cannot read, the C library takes
    // the years after the last transition for Greenwich, silently.
    if (secondEnd >= bytes.size() || bytes[secondEnd] != TZIF_FOOTER_MARK) return false;
    const std::size_t footerEnd = bytes.find(TZIF_FOOTER_MARK, secondEnd + 1);
    if (footerEnd == std::string::npos) return false;
    return isWholeFooter(bytes.data() + secondEnd + 1, bytes.data() + footerEnd);
}

bool findZoneFile(const char* name, const char* zoneDirectory, std::string& bytes) {
    if (name[0] == ':') ++name;
    if (!isZoneFileName(name)) return false;
    return readZoneFile(zoneDirectoryOf(zoneDirectory) + "/" + name, bytes);
}

bool readZoneFile(const std::string& path, std::string& bytes) {
    std::string read;
    if (!readRegularFile(path, read) || !isWholeZoneFile(read)) return false;
    bytes = read;
    return true;
}

bool standardTime(Zone& zone, int year, const ZoneClock& clock) {
    if (clock.read == nullptr) return false;
    const long long first = utcSecondsOf(year, fastFirstDayOfYear(year), NOON_MINUTES, 0);  // 12:00 UTC
    const long long instants[] = {first, first + SECOND_SAMPLE_DAYS * SECONDS_PER_DAY};
    ClockReading readings[2];
    for (std::size_t i = 0; i < 2; ++i) {
        if (!clock.read(clock.context, zone, instants[i], readings[i])) return false;
    }
    const ClockReading& standard = readings[1].offsetSeconds < readings[0].offsetSeconds ? readings[1] : readings[0];
    const long gmtOffset = standard.offsetSeconds;
    if (!withinZoneLimits(-static_cast<long long>(gmtOffset))) return false;
    zone.minutes = static_cast<int>(-(gmtOffset / SECONDS_PER_MINUTE));  // east to west, toward zero
    zone.name = standard.abbreviation;
    return true;
}

bool zoneOfFile(const char* name, const char* zoneDirectory, int year, const ZoneClock& clock, Zone& zone) {
    Zone file;
    file.clock = ClockSource::ZoneFile;
    file.yearlyStandard = true;
    file.fileName = name[0] == ':' ? name + 1 : name;
    if (!findZoneFile(name, zoneDirectory, file.fileBytes) || !standardTime(file, year, clock)) return false;
    if (!acceptedByRun(file, clock)) return false;
    zone = file;
    return true;
}

bool zoneOfTz(const char* value, const char* zoneDirectory, int year, const ZoneClock& clock, Zone& zone) {
    TzFileLookup file(value, zoneDirectory);
    TzZone parsed;
    if (!parseTzWith(file, parsed)) return false;
    Zone fromTz;
    if (parsed.zoneFile) {
        fromTz.clock = ClockSource::ZoneFile;
        fromTz.yearlyStandard = true;
        fromTz.fileName = parsed.fileName;
        fromTz.fileBytes = parsed.fileBytes;
        if (!standardTime(fromTz, year, clock)) return false;  // too far from Greenwich: it must be typed
        if (!acceptedByRun(fromTz, clock)) return false;
        zone = fromTz;
        return true;
    }
    fromTz.minutes = parsed.zoneMinutes;
    fromTz.name = parsed.name;
    // The built-in PST of an empty value has no clock of its own.
    const bool named = value[0] != '\0';
    if (named && file.namesZoneFile()) {
        fromTz.clock = ClockSource::ZoneFile;  // EST5EDT's file, the same zone with its history
        fromTz.fileName = value[0] == ':' ? value + 1 : value;
        fromTz.fileBytes = file.bytes;
    } else if (named && hasOwnDaylightRules(value)) {
        fromTz.clock = ClockSource::PosixRules;
        fromTz.rules = value;
    }
    if (!acceptedByRun(fromTz, clock)) return false;
    zone = fromTz;
    return true;
}

bool installedZoneName(const char* name, const char* zoneDirectory, std::string& installed) {
    if (!isZoneFileName(name)) return false;
    std::string folder = zoneDirectoryOf(zoneDirectory);
    std::string found;
    const char* part = name;
    for (;;) {
        const char* slash = std::strchr(part, '/');
        const std::string typed = slash != nullptr ? std::string(part, slash) : std::string(part);
        std::string entry;
        if (typed.empty() || !entryIgnoringCase(folder, typed, entry)) return false;
        found += (found.empty() ? "" : "/") + entry;
        folder += "/" + entry;
        if (slash == nullptr) break;
        part = slash + 1;
    }
    installed = found;
    return true;
}

bool clockOffsetsBetween(const Zone& zone, long long fromUtc, long long untilUtc, const ZoneClock& clock,
                         std::vector<long>& offsetsEast) {
    std::vector<long> offsets;
    if (zone.clock != ClockSource::ZoneFile) {
        offsetsEast = offsets;
        return true;
    }
    const ZoneTransitions file = readTransitions(zone.fileBytes);
    const bool footerLater = file.footerRules && (file.times.empty() || untilUtc > file.times.back());
    const bool transitionsCount = !file.footerRules || (!file.times.empty() && fromUtc < file.times.back());
    if (transitionsCount) {
        long inForce = file.firstOffsetEast;
        for (std::size_t i = 0; i < file.times.size() && file.times[i] <= fromUtc; ++i) inForce = file.offsetsEast[i];
        addOffset(offsets, inForce);
        for (std::size_t i = 0; i < file.times.size(); ++i) {
            if (file.times[i] > fromUtc && file.times[i] < untilUtc) addOffset(offsets, file.offsetsEast[i]);
        }
    }
    if (footerLater) {
        // The footer's rules change the clock once or twice a year: read it every hour past the last transition.
        const long long start = file.times.empty() ? fromUtc : std::max(fromUtc, file.times.back());
        for (long long at = start; at < untilUtc; at += SECONDS_PER_HOUR) {
            ClockReading reading;
            if (clock.read == nullptr || !clock.read(clock.context, zone, at, reading)) return false;
            addOffset(offsets, reading.offsetSeconds);
        }
    }
    offsetsEast = offsets;
    return true;
}

bool zoneForYear(Zone& zone, int year, const ZoneClock& clock) {
    if (!zone.yearlyStandard) return true;  // one offset for every year
    Zone yearZone = zone;
    if (!standardTime(yearZone, year, clock)) return false;
    zone = yearZone;
    return true;
}

}  // namespace korvex
