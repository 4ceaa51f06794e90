#include "dialogue/dialogue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calendar.h"
#include "core/units.h"
#include "core/version.h"
#include "core/zone.h"
#include "dialogue/coordinate.h"
#include "dialogue/place.h"
#include "dialogue/scan.h"

namespace {

constexpr const char* BANNER =
    "\n  KORVEX " KORVEX_VERSION_TEXT "  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n"
    "  Type KORVEX ? for help.\n\n";
constexpr const char* LOCATION_PROMPT = "\nLocation: ";
constexpr const char* LATITUDE_NAME = "Latitude";
constexpr const char* LONGITUDE_NAME = "Longitude";
constexpr const char* YEAR_PROMPT = "\nYear: ";
constexpr const char* ZONE_PROMPT = "\nTime Zone: ";
constexpr const char* LOST_CHARACTER_NOTE =
    "\nNote: %d character of the place name has no code page 437 form; the listing shows ? for it.\n";
constexpr const char* LOST_CHARACTERS_NOTE =
    "\nNote: %d characters of the place name have no code page 437 form; the listing shows ? for them.\n";
constexpr const char* NOT_FOUND_LINE = "\nNot in the list of places.\n";
constexpr const char* CLOSE_NAMES_LINE = "Names close to it:\n";
constexpr const char* TZ_UNUSABLE_LINE = "\nThe zone in TZ cannot be used; type the zone.\n";
constexpr const char* FAR_ZONE_NOTE =
    "\nNote: this zone is %d hours from the sun's time here; zones east of Greenwich are negative.\n";
/// Farther than this from the longitude's own time, a zone is noted.
constexpr double FAR_ZONE_HOURS = 3.5;
constexpr double DEGREES_PER_HOUR = 15.0;  // of longitude: the sun's time moves an hour per 15 degrees

static_assert(FIRST_YEAR == 1980 && LAST_YEAR == 2080, "the year messages name the range");

constexpr std::size_t GREENWICH_NAME_LENGTH = 3;  // UTC, GMT
constexpr char LOWER_CASE_BIT = 0x20;            // a to z are A to Z with this bit set

/// Reads a zone written as TZ writes its offset, "[+|-]h:mm[:ss]", at the
/// start of text (after white space); trailing text is ignored. Returns
/// false when the text is not in that form; otherwise check holds the
/// outcome, and secondsWest the signed offset when it is Accepted.
bool parseClockZone(const char* text, ZoneCheck& check, long long& secondsWest) {
    ClockOffset offset;
    if (readClockOffset(skipSpaces(text), offset) == nullptr || !offset.hasMinutes) return false;
    if (!hasClockParts(offset)) {
        check = ZoneCheck::NotANumber;  // "5:75" is no time of day, not a zone out of range
        return true;
    }
    secondsWest = signedOffsetSeconds(offset);  // hours saturate, so this cannot overflow
    check = ZoneCheck::Accepted;
    return true;
}

/// True when reply has a decimal comma, "[+|-]digits,digits" after white
/// space, with its position in at.
bool findDecimalComma(const char* reply, std::size_t& at) {
    const char* p = skipSpaces(reply);
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return false;
    while (isDigit(*p)) ++p;
    if (!(p[0] == ',' && isDigit(p[1]))) return false;
    at = static_cast<std::size_t>(p - reply);
    return true;
}

/// Reads hours west of Greenwich at the start of text, as the prompt has
/// always read a zone: hours and minutes ("-5:30"), or a number with
/// fractions and a decimal point or comma ("5.5", "5,5"); trailing text is
/// ignored. east negates the value (hours written east of Greenwich). The
/// result must lie from ZONE_EAST_LIMIT_HOURS east to ZONE_WEST_LIMIT_HOURS
/// west; zoneMinutes (truncated toward zero) is written only when Accepted.
ZoneCheck readZoneHours(const char* text, bool east, int& zoneMinutes) {
    ZoneCheck check = ZoneCheck::NotANumber;
    long long secondsWest = 0;
    if (parseClockZone(text, check, secondsWest)) {
        if (check != ZoneCheck::Accepted) return check;
        if (east) secondsWest = -secondsWest;
        if (secondsWest < -ZONE_EAST_LIMIT_SECONDS || secondsWest > ZONE_WEST_LIMIT_SECONDS) {
            return ZoneCheck::OutOfRange;
        }
        zoneMinutes = static_cast<int>(secondsWest / SECONDS_PER_MINUTE);  // truncates toward zero, as for TZ
        return ZoneCheck::Accepted;
    }

    // A decimal comma reads as the same text with a point: "-5,75" is -5.75.
    std::string pointed;
    std::size_t comma = 0;
    const bool hasComma = findDecimalComma(text, comma);
    if (hasComma) {
        pointed = text;
        pointed[comma] = '.';
    }
    const char* number = hasComma ? pointed.c_str() : text;

    char* end = nullptr;
    double hours = std::strtod(number, &end);
    if (end == number) return ZoneCheck::NotANumber;
    if (east) hours = -hours;
    if (!(hours >= -ZONE_EAST_LIMIT_HOURS && hours <= ZONE_WEST_LIMIT_HOURS)) return ZoneCheck::OutOfRange;  // NaN too
    zoneMinutes = static_cast<int>(MINUTES_PER_HOUR * hours);
    return ZoneCheck::Accepted;
}

/// True when p starts with UTC or GMT, in any case.
bool isGreenwichName(const char* p) {
    for (const char* name : {"UTC", "GMT"}) {
        bool same = true;
        for (std::size_t i = 0; i < GREENWICH_NAME_LENGTH && same; ++i) {
            same = isLetter(p[i]) && (p[i] & ~LOWER_CASE_BIT) == name[i];
        }
        if (same) return true;
    }
    return false;
}

/// The zone prompt, naming the zone an empty answer keeps, as the listing
/// would show it: "\nTime Zone (Enter for EST): ".
std::string zonePrompt(const TzDefault& fromTz) {
    if (!fromTz.given) return ZONE_PROMPT;
    return "\nTime Zone (Enter for " + zoneDisplayName(fromTz.zone.name, fromTz.zone.zoneMinutes) + "): ";
}

/// Notes a zone far from the sun's time at the longitude: most likely a
/// zone typed with the wrong sign, since no real zone is that far from its
/// land (the widest, western China's, is about 3 hours).
void noteFarZone(const Console& console, const RunSettings& settings) {
    const double zoneHours = settings.zoneMinutes / static_cast<double>(MINUTES_PER_HOUR);
    double difference = std::fmod(zoneHours - settings.longitude / DEGREES_PER_HOUR, HOURS_PER_DAY);
    if (difference > HOURS_PER_DAY / 2) difference -= HOURS_PER_DAY;  // the date line does not count
    if (difference < -HOURS_PER_DAY / 2) difference += HOURS_PER_DAY;
    if (!(std::fabs(difference) > FAR_ZONE_HOURS)) return;
    char note[160];
    std::snprintf(note, sizeof note, FAR_ZONE_NOTE, static_cast<int>(std::floor(std::fabs(difference) + 0.5)));
    writeOut(console, note);
}

/// A coordinate with its hemisphere's sign: north and west positive. With a
/// place, its own value (north and east positive) is the default, shown in
/// the prompt as it is read: "\nLatitude (Enter for 32 49 6 N): ".
bool askSignedCoordinate(const Console& console, CoordinateKind kind, const char* name,
                         const std::optional<double>& placeValue, double& value) {
    std::string prompt = std::string("\n") + name + ": ";
    std::string defaultReply;
    if (placeValue) {
        defaultReply = coordinateReplyText(*placeValue, kind);
        prompt = std::string("\n") + name + " (Enter for " + defaultReply + "): ";
    }
    Coordinate coordinate;
    if (!askCoordinate(console, kind, prompt.c_str(), coordinate, placeValue ? defaultReply.c_str() : nullptr)) {
        return false;
    }
    value = coordinate.sign < 0 ? -coordinate.value : coordinate.value;
    return true;
}

/// The latitude and longitude, with the place's own as defaults when one was found.
bool askLatitude(const Console& console, const std::optional<Place>& place, RunSettings& settings) {
    const std::optional<double> placeValue = place ? std::optional<double>(place->latitude) : std::nullopt;
    return askSignedCoordinate(console, CoordinateKind::Latitude, LATITUDE_NAME, placeValue, settings.latitude);
}

bool askLongitude(const Console& console, const std::optional<Place>& place, RunSettings& settings) {
    const std::optional<double> placeValue = place ? std::optional<double>(place->longitude) : std::nullopt;
    return askSignedCoordinate(console, CoordinateKind::Longitude, LONGITUDE_NAME, placeValue, settings.longitude);
}

/// A place as the Found line and the close names show it, in UTF-8: its
/// name, its state unless that is empty or the name itself, its country.
std::string placeNames(const Place& place) {
    std::string names = std::string(place.name) + ", ";
    if (place.state[0] != '\0' && std::strcmp(place.state, place.name) != 0) names += std::string(place.state) + ", ";
    return names + place.country;
}

/// The line that names the place found, in UTF-8.
std::string foundLine(const Place& place) {
    return "\nFound: " + placeNames(place) + " (" + place.zoneName + ")\n";
}

/// The lines that say that no place was found, in UTF-8, with the names close to it.
std::string notFoundLines(const PlaceLookup& lookup) {
    std::string lines = NOT_FOUND_LINE;
    if (lookup.closeCount > 0) lines += CLOSE_NAMES_LINE;
    for (int i = 0; i < lookup.closeCount; ++i) lines += "  " + placeNames(lookup.close[i]) + "\n";
    return lines;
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
    const char* p = skipSpaces(reply);
    if (!isGreenwichName(p)) return readZoneHours(reply, false, zoneMinutes);
    // "UTC", "GMT", or one of them with a sign and hours east: "UTC+2" is -2.
    p = skipSpaces(p + GREENWICH_NAME_LENGTH);
    if (*p == '\0') {
        zoneMinutes = 0;
        return ZoneCheck::Accepted;
    }
    if (*p != '+' && *p != '-') return ZoneCheck::NotANumber;
    const bool west = *p == '-';
    p = skipSpaces(p + 1);
    if (!isDigit(*p) && *p != '.') return ZoneCheck::NotANumber;  // the hours carry no sign of their own
    return readZoneHours(p, !west, zoneMinutes);
}

void showBanner(const Console& console) {
    writeOut(console, screenText(BANNER, console.screen).c_str());
}

bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings, std::optional<Place>& found) {
    // At the end of input the name stays empty; the next prompt stops the run.
    writeOut(console, LOCATION_PROMPT);
    PlaceLine line;
    const Reply read = readPlaceLine(console, settings.locationName, line);
    if (read.outcome == ReplyOutcome::ReadError) return false;
    finishPlaceLineUtf8(line, settings.locationNameUtf8);  // empty at the end of input, as the name
    const int lost = lostCharacterCount(line);
    if (lost > 0) {
        char note[160];
        std::snprintf(note, sizeof note, lost == 1 ? LOST_CHARACTER_NOTE : LOST_CHARACTERS_NOTE, lost);
        writeOut(console, note);
    }
    found.reset();
    if (read.outcome != ReplyOutcome::Line || finder == nullptr) return true;
    const PlaceLookup lookup = finder(line.query);
    if (lookup.found) {
        found = lookup.place;
        writeOut(console, screenTextFromUtf8(foundLine(lookup.place).c_str(), console.screen).c_str());
    } else if (lookup.named) {
        writeOut(console, screenTextFromUtf8(notFoundLines(lookup).c_str(), console.screen).c_str());
    }
    return true;
}

bool askYear(const Console& console, RunSettings& settings) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const Reply read = askReply(console, YEAR_PROMPT, reply);
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        // An over-long reply, cut, could read as another year.
        switch (read.outcome == ReplyOutcome::TooLong ? YearCheck::NotANumber : parseYear(reply, settings.year)) {
            case YearCheck::Accepted:
                return true;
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

bool askTimeZone(const Console& console, const ZoneClock& clock, TzDefault& fromTz, RunSettings& settings,
                 TzDefault* fromPlace) {
    // The place's zone first: a table for Haifa made in New York wants Haifa's.
    const bool placeGives = fromPlace != nullptr && resolveTzDefault(*fromPlace, settings.year, clock);
    if (!placeGives && !resolveTzDefault(fromTz, settings.year, clock) && fromTz.set) {
        writeOut(console, TZ_UNUSABLE_LINE);
    }
    const TzDefault& kept = placeGives ? *fromPlace : fromTz;
    const std::string prompt = zonePrompt(kept);
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const Reply read = askReply(console, prompt.c_str(), reply);
        // An empty reply, or the end of input, keeps the zone offered.
        const bool empty = read.outcome == ReplyOutcome::Line && read.length == 0;
        if ((empty || read.outcome == ReplyOutcome::EndOfInput) && kept.given) {
            settings.zoneMinutes = kept.zone.zoneMinutes;
            std::memcpy(settings.zoneName, kept.zone.name, sizeof settings.zoneName);
            settings.clockZone = kept.text;
            noteFarZone(console, settings);
            return true;
        }
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        // An over-long reply, cut, could read as another zone.
        const bool tooLong = read.outcome == ReplyOutcome::TooLong;
        switch (tooLong ? ZoneCheck::NotANumber : parseZone(reply, settings.zoneMinutes)) {
            case ZoneCheck::Accepted:
                settings.zoneName[0] = '\0';  // a typed zone is shown as its GMT offset
                settings.clockZone.clear();     // and is one fixed offset: no clock of its own
                noteFarZone(console, settings);
                return true;
            case ZoneCheck::NotANumber:
                reportError(console, "Bad value for Time Zone");
                break;
            case ZoneCheck::OutOfRange:
                reportError(console, "The zone cannot be less than -14 or more than 12");
                break;
        }
    }
}

bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings) {
    TzDefault fromTz = zoneFromTz(inputs.tzValue, inputs.zoneDirectory);
    showBanner(console);
    std::optional<Place> place;
    if (!askLocation(console, inputs.findPlace, settings, place)) return false;
    if (!askLatitude(console, place, settings)) return false;
    if (!askLongitude(console, place, settings)) return false;
    if (!askYear(console, settings)) return false;
    if (!place) return askTimeZone(console, inputs.clock, fromTz, settings);
    TzDefault fromPlace = zoneFromPlace(place->zoneName, inputs.zoneDirectory);
    return askTimeZone(console, inputs.clock, fromTz, settings, &fromPlace);
}
