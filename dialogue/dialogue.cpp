#include "dialogue/dialogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/events.h"
#include "core/units.h"
#include "core/version.h"
#include "dialogue/coordinate.h"
#include "dialogue/place.h"
#include "dialogue/scan.h"
#include "encoding/utf8.h"
#include "zone/name.h"
#include "zone/tz.h"

namespace korvex {
namespace {

constexpr const char* BANNER =
    "\n  KORVEX " KORVEX_VERSION_TEXT "  -- Calculates sunrise/sunset for Bah\xA0'\xA1 Fast\n"
    "  Type KORVEX ? for help.\n\n";
constexpr const char* LOCATION_PROMPT = "\nLocation: ";
constexpr const char* LATITUDE_NAME = "Latitude";
constexpr const char* LATITUDE_PICK_NAME = "Latitude (or a number above)";  // close names shown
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

static_assert(FIRST_YEAR == 1980 && LAST_YEAR == 2080, "the year messages name the range");

constexpr long FIRST_FOUR_DIGIT_YEAR = 1000;  // below it, a year past 236 is a Bahá'í one too late

constexpr std::size_t GREENWICH_NAME_LENGTH = 3;  // UTC, GMT

/// A zone's common abbreviation, read as a fixed zone of that name.
struct ZoneAbbreviation {
    const char* name;  // in capitals
    int minutesWest;   // its offset, as typed here
};

/// The abbreviations that people type, North America's CST among them (not
/// China's or Cuba's); GMT and UTC are parseZone's.
constexpr ZoneAbbreviation ZONE_ABBREVIATIONS[] = {
    {"EST", 300},   {"CST", 360},   {"MST", 420},   {"PST", 480},   {"AKST", 540},  {"HST", 600},
    {"AST", 240},   {"NST", 210},   {"EDT", 240},   {"CDT", 300},   {"MDT", 360},   {"PDT", 420},
    {"AKDT", 480},  {"ADT", 180},   {"NDT", 150},   {"WET", 0},     {"WEST", -60},  {"CET", -60},
    {"CEST", -120}, {"EET", -120},  {"EEST", -180}, {"MSK", -180},  {"JST", -540},  {"KST", -540},
    {"AWST", -480}, {"ACST", -570}, {"AEST", -600}, {"ACDT", -630}, {"AEDT", -660}, {"NZST", -720},
    {"NZDT", -780},
};

/// True when p may follow a number of a zone reply: the end or a blank, so
/// that "5abc", "5e3" and "5.5.5" are no zones ("1 east" is still 1).
[[nodiscard]] bool endsZoneNumber(const char* p) {
    return *p == '\0' || isSpace(*p);
}

/// Reads a zone written as TZ writes its offset, "[+|-]h:mm[:ss]", at the
/// start of text (after white space), followed by the end or a blank.
/// Returns false when the text is not in that form; otherwise check holds
/// the outcome, and secondsWest the signed offset when it is Accepted.
[[nodiscard]] bool parseClockZone(const char* text, ZoneCheck& check, long long& secondsWest) {
    ClockOffset offset;
    const char* end = readClockOffset(skipSpaces(text), offset);
    if (end == nullptr || !offset.hasMinutes) return false;
    if (!hasClockParts(offset) || !endsZoneNumber(end)) {
        check = ZoneCheck::NotANumber;  // "5:75" is no time of day, not a zone out of range
        return true;
    }
    secondsWest = signedOffsetSeconds(offset);  // hours saturate, so this cannot overflow
    check = ZoneCheck::Accepted;
    return true;
}

/// True when reply has a decimal comma, "[+|-]digits,digits" after white
/// space, with its position in at.
[[nodiscard]] bool findDecimalComma(const char* reply, std::size_t& at) {
    const char* p = skipSpaces(reply);
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return false;
    while (isDigit(*p)) ++p;
    if (!(p[0] == ',' && isDigit(p[1]))) return false;
    at = static_cast<std::size_t>(p - reply);
    return true;
}

/// A zone of secondsWest (east negates it) within ZONE_EAST_LIMIT_SECONDS
/// east and ZONE_WEST_LIMIT_SECONDS west; zoneMinutes (truncated toward
/// zero, as for TZ) is written only when Accepted.
[[nodiscard]] ZoneCheck zoneWithinRange(long long secondsWest, bool east, int& zoneMinutes) {
    if (east) secondsWest = -secondsWest;
    if (!withinZoneLimits(secondsWest)) return ZoneCheck::OutOfRange;
    zoneMinutes = static_cast<int>(secondsWest / SECONDS_PER_MINUTE);
    return ZoneCheck::Accepted;
}

/// Reads hours west of Greenwich at the start of text, as the prompt has
/// always read a zone: hours and minutes ("-5:30"), or a plain decimal
/// number with a decimal point or comma ("5.5", "5,5"), followed by the end
/// or a blank; what follows the blank is ignored. east negates the value
/// (hours written east of Greenwich). The result must lie from
/// ZONE_EAST_LIMIT_HOURS east to ZONE_WEST_LIMIT_HOURS west; zoneMinutes
/// (truncated toward zero) is written only when Accepted.
[[nodiscard]] ZoneCheck readZoneHours(const char* text, bool east, int& zoneMinutes) {
    ZoneCheck check = ZoneCheck::NotANumber;
    long long secondsWest = 0;
    if (parseClockZone(text, check, secondsWest)) {
        if (check != ZoneCheck::Accepted) return check;
        return zoneWithinRange(secondsWest, east, zoneMinutes);
    }

    // A decimal comma reads as the same text with a point: "-5,75" is -5.75.
    std::string pointed;
    std::size_t comma = 0;
    const bool hasComma = findDecimalComma(text, comma);
    if (hasComma) {
        pointed = text;
        pointed[comma] = '.';
    }
    const char* number = skipSpaces(hasComma ? pointed.c_str() : text);

    double hours = 0.0;
    const char* end = readDecimal(number, hours);
    if (end == nullptr || !endsZoneNumber(end)) return ZoneCheck::NotANumber;
    if (east) hours = -hours;
    if (!(hours >= -ZONE_EAST_LIMIT_HOURS && hours <= ZONE_WEST_LIMIT_HOURS)) return ZoneCheck::OutOfRange;  // NaN too
    zoneMinutes = static_cast<int>(MINUTES_PER_HOUR * hours);
    return ZoneCheck::Accepted;
}

/// Reads "hhmm" at p, exactly four digits followed by the end or a blank,
/// as a clock writes a zone after UTC or GMT ("UTC+0200", "GMT-0330").
/// Returns false when p holds no such form; otherwise the outcome, with
/// minutes of 60 or more no zone at all.
[[nodiscard]] bool readFourDigitZone(const char* p, bool east, int& zoneMinutes, ZoneCheck& check) {
    constexpr int DIGITS = 4;
    for (int i = 0; i < DIGITS; ++i) {
        if (!isDigit(p[i])) return false;
    }
    if (!endsZoneNumber(p + DIGITS)) return false;  // five digits are hours, as any number is
    const int hours = (p[0] - '0') * 10 + (p[1] - '0');
    const int minutes = (p[2] - '0') * 10 + (p[3] - '0');
    if (minutes >= MINUTES_PER_HOUR) {
        check = ZoneCheck::NotANumber;
        return true;
    }
    check = zoneWithinRange(static_cast<long long>(hours) * SECONDS_PER_HOUR + minutes * SECONDS_PER_MINUTE, east,
                            zoneMinutes);
    return true;
}

/// True when p starts with UTC or GMT, in any case.
[[nodiscard]] bool isGreenwichName(const char* p) {
    for (const char* name : {"UTC", "GMT"}) {
        bool same = true;
        for (std::size_t i = 0; i < GREENWICH_NAME_LENGTH && same; ++i) {
            same = asciiUpper(p[i]) == name[i];
        }
        if (same) return true;
    }
    return false;
}

/// Where a zone that an empty answer may keep stands.
enum class OfferState {
    None,      // nothing to offer: TZ unset, or no place found
    Unusable,  // TZ set, or a place found, but it gives no zone to keep
    Offered,   // a zone an empty answer keeps
};

/// A zone that an empty answer may keep.
struct ZoneOffer {
    OfferState state = OfferState::None;
    Zone zone;          // when Offered
    std::string owner;  // when Offered: who gives it, as a turned sign's refusal names it: the
                        // place's zone-database name, TZ's value without a leading ':', or the label
};

/// The found place's zone (placeZone: its zone-database name; nullptr: no place found).
[[nodiscard]] ZoneOffer placeOffer(const ZoneSources& sources, int year) {
    ZoneOffer offer;
    if (sources.placeZone == nullptr || sources.placeZone[0] == '\0') return offer;
    offer.state = zoneOfFile(sources.placeZone, sources.zoneDirectory, year, sources.clock, offer.zone)
                      ? OfferState::Offered
                      : OfferState::Unusable;
    offer.owner = sources.placeZone;
    return offer;
}

/// TZ's zone: unset, unusable, or offered.
[[nodiscard]] ZoneOffer tzOffer(const ZoneSources& sources, int year) {
    ZoneOffer offer;
    if (sources.tzValue == nullptr) return offer;
    offer.state = zoneOfTz(sources.tzValue, sources.zoneDirectory, year, sources.clock, offer.zone)
                      ? OfferState::Offered
                      : OfferState::Unusable;
    offer.owner = sources.tzValue[0] == ':' ? sources.tzValue + 1 : sources.tzValue;
    if (offer.owner.empty()) offer.owner = zoneDisplayName(offer.zone);  // the empty TZ's PST
    return offer;
}

/// The zone prompt, naming the zone an empty answer keeps, as the listing
/// would show it: "\nTime Zone (Enter for EST): ".
[[nodiscard]] std::string zonePrompt(const ZoneOffer& offer) {
    if (offer.state != OfferState::Offered) return ZONE_PROMPT;
    return "\nTime Zone (Enter for " + zoneDisplayName(offer.zone) + "): ";
}

/// reply with the blanks around it left out.
[[nodiscard]] std::string trimmed(const char* reply) {
    const char* first = skipSpaces(reply);
    const char* last = first + std::strlen(first);
    while (last > first && isSpace(last[-1])) --last;
    return std::string(first, last);
}

/// True when reply is the label that the prompt offers ("est" at "Enter for
/// EST"), compared without regard to the case of A to Z: it takes the
/// default, as Enter does.
[[nodiscard]] bool typesOfferedLabel(const char* reply, const ZoneOffer& offered) {
    if (offered.state != OfferState::Offered) return false;
    const std::string typed = trimmed(withPlainMinus(reply).c_str());  // "GMT\u22125" too
    const std::string label = zoneDisplayName(offered.zone);
    if (typed.size() != label.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (asciiUpper(typed[i]) != asciiUpper(label[i])) return false;
    }
    return true;
}

/// What a reply with a '/' comes to.
enum class ZoneNameCheck {
    NotAName,  // no '/': read as hours or UTC and GMT forms
    Usable,    // a zone file's zone, its standard time for the year looked up
    Unusable,  // refused: no such zone file, a damaged one, ':' before it, or beyond the range
};

/// Reads reply (blanks around it ignored) as a zone-database name when it
/// holds a '/': "America/New_York", a zone file as TZ may name one
/// (zoneOfFile for year), in any case: "asia/tehran" is the installed
/// name that matches it, Asia/Tehran. A leading ':' is TZ's way, not a reply's.
[[nodiscard]] ZoneNameCheck readZoneName(const char* reply, const ZoneSources& sources, int year, Zone& named) {
    const std::string name = trimmed(reply);
    if (name.find('/') == std::string::npos) return ZoneNameCheck::NotAName;
    if (name[0] == ':') return ZoneNameCheck::Unusable;
    std::string installed;
    if (!installedZoneName(name.c_str(), sources.zoneDirectory, installed)) return ZoneNameCheck::Unusable;
    return zoneOfFile(installed.c_str(), sources.zoneDirectory, year, sources.clock, named) ? ZoneNameCheck::Usable
                                                                                            : ZoneNameCheck::Unusable;
}

/// The abbreviation that reply is (blanks around it ignored, any case), or
/// nullptr when it is none of the table's.
[[nodiscard]] const ZoneAbbreviation* zoneAbbreviation(const char* reply) {
    const std::string typed = trimmed(reply);
    for (const ZoneAbbreviation& abbreviation : ZONE_ABBREVIATIONS) {
        bool same = typed.size() == std::strlen(abbreviation.name);
        for (std::size_t i = 0; i < typed.size() && same; ++i) same = asciiUpper(typed[i]) == abbreviation.name[i];
        if (same) return &abbreviation;
    }
    return nullptr;
}

/// The typed form of a zone, as the prompt reads hours west: "-1", "5",
/// "-5:30", "9:30".
[[nodiscard]] std::string typedZoneText(int zoneMinutes) {
    const int size = std::abs(zoneMinutes);
    char text[32];
    if (size % MINUTES_PER_HOUR == 0) {
        std::snprintf(text, sizeof text, "%s%d", zoneMinutes < 0 ? "-" : "", size / MINUTES_PER_HOUR);
    } else {
        std::snprintf(text, sizeof text, "%s%d:%.2d", zoneMinutes < 0 ? "-" : "", size / MINUTES_PER_HOUR,
                      size % MINUTES_PER_HOUR);
    }
    return text;
}

/// The offsets, in minutes west, that a zone typed with its sign turned
/// would mirror: offered's standard time, then each offset its clock shows
/// from 00:00 standard time of the first listed day of year to 24:00 of the
/// last (a clock that cannot be read adds none).
[[nodiscard]] std::vector<int> turnableOffsets(const ZoneOffer& offered, int year, const ZoneClock& clock) {
    std::vector<int> minutesWest{offered.zone.minutes};
    const int firstDay = fastFirstDayOfYear(year);
    const long long from = utcSecondsOf(year, firstDay, 0, offered.zone.minutes);
    const long long until = utcSecondsOf(year, firstDay + FAST_DAYS, 0, offered.zone.minutes);
    std::vector<long> offsetsEast;
    if (!clockOffsetsBetween(offered.zone, from, until, clock, offsetsEast)) return minutesWest;
    for (const long east : offsetsEast) {
        const int west = static_cast<int>(-(east / SECONDS_PER_MINUTE));
        if (std::find(minutesWest.begin(), minutesWest.end(), west) == minutesWest.end()) minutesWest.push_back(west);
    }
    return minutesWest;
}

/// The refusal of typedMinutes when it is one of offsets (minutes west)
/// with the sign turned, and not 0: "Europe/Berlin is 1 hour east of
/// Greenwich, which is typed -1 here", naming owner; empty when it is not.
[[nodiscard]] std::string turnedSignMessage(const std::string& owner, const std::vector<int>& offsets,
                                            int typedMinutes) {
    for (const int offset : offsets) {
        if (offset == 0 || typedMinutes != -offset) continue;
        return owner + " is " + durationText(offset) + (offset < 0 ? " east" : " west") +
               " of Greenwich, which is typed " + typedZoneText(offset) + " here";
    }
    return "";
}

/// Notes a zone far from the sun's time at the longitude: most likely a
/// zone typed with the wrong sign, since no real zone is that far from its
/// land (the widest, western China's, is about 3 hours).
void noteFarZone(const Console& console, const RunSettings& settings) {
    const double zoneHours = settings.zone.minutes / static_cast<double>(MINUTES_PER_HOUR);
    double difference = std::fmod(zoneHours - settings.longitude / DEGREES_PER_HOUR, HOURS_PER_DAY);
    if (difference > HOURS_PER_DAY / 2) difference -= HOURS_PER_DAY;  // the date line does not count
    if (difference < -HOURS_PER_DAY / 2) difference += HOURS_PER_DAY;
    if (!(std::fabs(difference) > FAR_ZONE_HOURS)) return;
    char note[160];
    std::snprintf(note, sizeof note, FAR_ZONE_NOTE, static_cast<int>(std::floor(std::fabs(difference) + 0.5)));
    writeWarning(console, note);
}

/// A coordinate's default: a place's value, or one typed before.
struct CoordinateOffer {
    std::optional<double> degrees;  // north or east positive; none: no default
    bool exact = false;             // a decimal typed before: Enter takes it as it is, not
                                    // as its text rounded to whole seconds
};

/// A coordinate with its hemisphere's sign: north and west positive. The
/// offer (north and east positive) is the default, shown in the prompt as
/// it is read: "\nLatitude (Enter for 32 49 6 N): ". A pair typed at the
/// latitude prompt leaves its longitude in pairLongitude.
[[nodiscard]] bool askSignedCoordinate(const Console& console, CoordinateKind kind, const char* name,
                                       const CoordinateOffer& offer, double& value, AnswerSource source,
                                       std::optional<double>* pairLongitude = nullptr,
                                       const ReplyDetour* detour = nullptr, bool* detoured = nullptr) {
    std::string prompt = std::string("\n") + name + ": ";
    std::string defaultReply;
    if (offer.degrees) {
        defaultReply = coordinateReplyText(*offer.degrees, kind);
        prompt = std::string("\n") + name + " (Enter for " + defaultReply + "): ";
    }
    // With answers given as options, the default is taken as if Enter were pressed.
    if (source.given == nullptr && source.takesDefault && offer.degrees) source.given = "";
    Coordinate coordinate;
    if (!askCoordinate(console, kind, prompt.c_str(), coordinate, offer.degrees ? defaultReply.c_str() : nullptr,
                       offer.exact ? &*offer.degrees : nullptr, source, detour)) {
        return false;
    }
    if (detoured != nullptr) *detoured = coordinate.detoured;
    if (coordinate.detoured) return true;
    value = coordinate.sign < 0 ? -coordinate.value : coordinate.value;
    if (pairLongitude != nullptr && coordinate.pairGiven) *pairLongitude = coordinate.pairLongitude;
    return true;
}

[[nodiscard]] bool askLongitude(const Console& console, const std::optional<Place>& place,
                                const std::optional<double>& pairLongitude, RunSettings& settings,
                                const AnswerSource& source) {
    CoordinateOffer offer{place ? std::optional<double>(place->longitude) : std::nullopt, false};
    if (pairLongitude) offer = CoordinateOffer{pairLongitude, true};
    return askSignedCoordinate(console, CoordinateKind::Longitude, LONGITUDE_NAME, offer, settings.longitude, source);
}

/// The answer source of a question: its option's value, when given.
[[nodiscard]] AnswerSource answerSource(const GivenAnswer& answer, const char* option, bool anyGiven) {
    AnswerSource source;
    source.given = answer.given ? answer.text.c_str() : nullptr;
    source.option = option;
    source.takesDefault = anyGiven;
    return source;
}

/// Reads a year's number at p: an optional sign and digits (a number too
/// large to hold saturates on its own side). Returns where it ends, with n
/// set, or nullptr when p holds none.
[[nodiscard]] const char* readYearNumber(const char* p, long& n) {
    const char* digits = *p == '+' || *p == '-' ? p + 1 : p;
    if (!isDigit(*digits)) return nullptr;
    char* end = nullptr;
    n = std::strtol(p, &end, 10);
    return end;
}

/// Where the word that joins a range of years ends: a dash (skipDash) or
/// "to" in any case; nullptr when p holds neither.
[[nodiscard]] const char* skipRangeJoin(const char* p, bool utf8) {
    const char* dash = skipDash(p, utf8);
    if (dash != nullptr) return dash;
    if (asciiUpper(p[0]) == 'T' && asciiUpper(p[1]) == 'O') return p + 2;
    return nullptr;
}

/// The year that a number n names: Gregorian 1980..2080 or Bahá'í 136..236.
[[nodiscard]] YearCheck yearOfNumber(long n, int& year) {
    if (n >= FIRST_YEAR && n <= LAST_YEAR) {
        year = static_cast<int>(n);
        return YearCheck::Accepted;
    }
    if (n >= FIRST_BAHAI_YEAR && n <= LAST_BAHAI_YEAR) {
        year = static_cast<int>(n) + BAHAI_ERA_OFFSET;
        return YearCheck::Accepted;
    }
    // 237..999 are past the last Bahá'í year, not before the first Gregorian one.
    if (n > LAST_BAHAI_YEAR && n < FIRST_FOUR_DIGIT_YEAR) return YearCheck::TooLate;
    return n < FIRST_YEAR ? YearCheck::TooEarly : YearCheck::TooLate;
}

/// A place as the Found line and the close names show it, in UTF-8: its
/// name, its state unless that is empty or the name itself, its country.
[[nodiscard]] std::string placeNames(const Place& place) {
    std::string names = std::string(place.name) + ", ";
    if (place.state[0] != '\0' && std::strcmp(place.state, place.name) != 0) names += std::string(place.state) + ", ";
    return names + place.country;
}

/// The line that names the place found, in UTF-8.
[[nodiscard]] std::string foundLine(const Place& place) {
    return "\nFound: " + placeNames(place) + " (" + place.zoneName + ")\n";
}

/// The lines that say that no place was found, in UTF-8, with the names
/// close to it, numbered from 1 for the latitude prompt to pick.
[[nodiscard]] std::string notFoundLines(const PlaceLookup& lookup) {
    std::string lines = NOT_FOUND_LINE;
    if (lookup.closeCount > 0) lines += CLOSE_NAMES_LINE;
    for (int i = 0; i < lookup.closeCount; ++i) {
        lines += "  " + std::to_string(i + 1) + "  " + placeNames(lookup.close[i]) + "\n";
    }
    return lines;
}

/// Reads a text as the place line typed, into line.
void feedText(PlaceLine& line, const char* text) {
    line = PlaceLine{};
    for (; *text != '\0'; ++text) feedPlaceLine(line, static_cast<unsigned char>(*text));
}

/// The listing's name of a place found: its name as the table holds it, in
/// code page 437 as a typed line would be.
void takeTableName(const Place& place, RunSettings& settings) {
    PlaceLine line;
    feedText(line, place.name);
    finishPlaceLine(line, settings.locationName);
}

/// Everything a place line says once read: the lost-characters note, and
/// the place found (its line) or the lines that say none was, with the
/// names close to it. A found place whose line would lose characters is
/// listed by its table name instead, without the note. found and shown
/// (the lookup, for the close names' numbers) are set.
void takePlaceLine(const Console& console, PlaceFinder finder, const PlaceLine& line, bool read, RunSettings& settings,
                   std::optional<Place>& found, PlaceLookup& shown) {
    shown = PlaceLookup{};
    found.reset();
    if (read && finder != nullptr) shown = finder(line.query);
    const int lost = lostCharacterCount(line);
    if (shown.found && lost > 0) {
        takeTableName(shown.place, settings);  // "Tehran" for تهران, not "?????"
    } else if (lost > 0) {
        char note[160];
        std::snprintf(note, sizeof note, lost == 1 ? LOST_CHARACTER_NOTE : LOST_CHARACTERS_NOTE, lost);
        writeWarning(console, note);
    }
    if (shown.found) {
        found = shown.place;
        writeOut(console, screenTextFromUtf8(foundLine(shown.place).c_str(), console.screen).c_str());
    } else if (shown.named) {
        const std::string lines = screenTextFromUtf8(notFoundLines(shown).c_str(), console.screen);
        // The names to pick from belong to the question, as its prompt does.
        if (shown.closeCount > 0) {
            writePrompt(console, lines.c_str());
        } else {
            writeOut(console, lines.c_str());
        }
    }
}

/// What a reply at the latitude prompt may be besides a coordinate.
struct PlaceReply {
    const PlaceLookup* shown = nullptr;  // the close names shown, when no place was found
    bool placeFound = false;             // a place was found: numbers are no picks
    int picked = 0;                      // 1..: the close name picked by its number
    std::string name;                    // a place's name typed again, when not picked
};

/// True when reply is nothing but one of the numbers shown, with blanks
/// around it; its number goes to picked.
[[nodiscard]] bool picksShown(const char* reply, int shown, int& picked) {
    const char* p = skipSpaces(reply);
    if (!isDigit(*p) || *p == '0') return false;
    int number = 0;
    for (; isDigit(*p) && number <= shown; ++p) number = number * 10 + (*p - '0');
    if (*skipSpaces(p) != '\0' || number > shown) return false;
    picked = number;
    return true;
}

/// The latitude prompt's detour: a number shown picks, a reply with no
/// digit that is not blank is a place's name; anything else is a coordinate.
bool takesPlaceReply(void* context, const char* reply) {
    auto& place = *static_cast<PlaceReply*>(context);
    place.picked = 0;
    place.name.clear();
    const int shown = place.placeFound || place.shown == nullptr ? 0 : place.shown->closeCount;
    if (shown > 0 && picksShown(reply, shown, place.picked)) return true;
    bool blank = true;
    for (const char* p = reply; *p != '\0'; ++p) {
        if (isDigit(*p)) return false;
        if (!isSpace(*p)) blank = false;
    }
    if (blank) return false;
    place.name = reply;
    return true;
}

/// The latitude, with the place's own as its default when one was found; a
/// pair typed at the latitude offers its longitude instead. A typed reply
/// may also pick a close name shown by its number, or name the place again
/// (see takesPlaceReply): the place is then found or not as at the place's
/// prompt, it becomes the place line, and the prompt is asked again with
/// what it gives.
[[nodiscard]] bool askLatitude(const Console& console, PlaceFinder finder, std::optional<Place>& place,
                               PlaceLookup& shown, RunSettings& settings, std::optional<double>& pairLongitude,
                               const AnswerSource& source) {
    PlaceReply reply;
    const ReplyDetour detour{takesPlaceReply, &reply};
    for (;;) {
        reply.shown = &shown;
        reply.placeFound = place.has_value();
        const bool picking = !place && shown.closeCount > 0;
        const CoordinateOffer offer{place ? std::optional<double>(place->latitude) : std::nullopt, false};
        bool detoured = false;
        if (!askSignedCoordinate(console, CoordinateKind::Latitude, picking ? LATITUDE_PICK_NAME : LATITUDE_NAME, offer,
                                 settings.latitude, source, &pairLongitude, finder != nullptr ? &detour : nullptr,
                                 &detoured)) {
            return false;
        }
        if (!detoured) return true;
        if (reply.picked > 0) {
            const Place picked = shown.close[reply.picked - 1];
            shown = PlaceLookup{};
            place = picked;
            PlaceLine table;  // the place line is now the picked name, everywhere
            feedText(table, picked.name);
            finishPlaceLine(table, settings.locationName);
            finishPlaceLineUtf8(table, settings.locationNameUtf8);
            writeOut(console, screenTextFromUtf8(foundLine(picked).c_str(), console.screen).c_str());
            continue;
        }
        PlaceLine line;
        feedText(line, reply.name.c_str());
        finishPlaceLine(line, settings.locationName);
        finishPlaceLineUtf8(line, settings.locationNameUtf8);
        takePlaceLine(console, finder, line, true, settings, place, shown);
    }
}

}  // namespace

YearCheck parseYear(const char* reply, int& year) {
    long n = 0;
    const char* end = readYearNumber(skipSpaces(reply), n);
    if (end == nullptr || *skipSpaces(end) != '\0') return YearCheck::NotANumber;  // "2031 AD", "2027.5"
    return yearOfNumber(n, year);
}

YearCheck parseYearRange(const char* reply, int& year, int& lastYear) {
    long firstNumber = 0;
    const char* p = readYearNumber(skipSpaces(reply), firstNumber);
    if (p == nullptr) return YearCheck::NotANumber;
    p = skipSpaces(p);
    if (*p == '\0') {
        const YearCheck check = parseYear(reply, year);  // one year
        if (check == YearCheck::Accepted) lastYear = year;
        return check;
    }
    // "2027-2030", "2027 – 2030", "2027 to 2030": the last end is digits alone.
    p = skipRangeJoin(p, isWellFormedUtf8(reply));
    if (p == nullptr) return YearCheck::NotANumber;  // "2027 2028", "2027abc"
    p = skipSpaces(p);
    long lastNumber = 0;
    if (!isDigit(*p)) return YearCheck::NotANumber;
    p = readYearNumber(p, lastNumber);
    if (*skipSpaces(p) != '\0') return YearCheck::NotANumber;
    int first = 0;
    int last = 0;
    const YearCheck firstCheck = yearOfNumber(firstNumber, first);
    if (firstCheck != YearCheck::Accepted) return firstCheck;
    const YearCheck lastCheck = yearOfNumber(lastNumber, last);
    if (lastCheck != YearCheck::Accepted) return lastCheck;
    // Both ends in one era: "183-2030" is no range.
    const bool firstBahai = firstNumber <= LAST_BAHAI_YEAR;
    const bool lastBahai = lastNumber <= LAST_BAHAI_YEAR;
    if (firstBahai != lastBahai || first > last) return YearCheck::NotANumber;
    year = first;
    lastYear = last;
    return YearCheck::Accepted;
}

ZoneCheck parseZone(const char* reply, int& zoneMinutes, bool* bareNumber) {
    const std::string text = withPlainMinus(reply);  // "UTC\u22125" as phones type it
    const char* p = skipSpaces(text.c_str());
    if (bareNumber != nullptr) *bareNumber = false;
    ZoneCheck check = ZoneCheck::NotANumber;
    if (!isGreenwichName(p)) {
        // "+0330" and "-0500" as date +%z writes them: east of Greenwich positive.
        if ((*p == '+' || *p == '-') && readFourDigitZone(p + 1, *p == '+', zoneMinutes, check)) return check;
        if (bareNumber != nullptr) *bareNumber = true;
        return readZoneHours(p, false, zoneMinutes);
    }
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
    if (readFourDigitZone(p, !west, zoneMinutes, check)) return check;
    return readZoneHours(p, !west, zoneMinutes);
}

void showBanner(const Console& console) {
    writeOut(console, screenText(BANNER, console.screen).c_str());
}

bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings, std::optional<Place>& found,
                 const AnswerSource& source, bool* inputEnded, PlaceLookup* shown) {
    // At the end of input the name stays empty; the next prompt stops the run,
    // or, when every later answer is given, the dialogue at its end.
    PlaceLine line;
    const auto readLine = [&](const Console& from) { return readPlaceLine(from, settings.locationName, line); };
    if (source.given == nullptr) writePrompt(console, LOCATION_PROMPT);
    const Reply read = source.given == nullptr ? readLine(console) : readGivenLine(console, source.given, readLine);
    if (read.outcome == ReplyOutcome::ReadError) return false;
    if (inputEnded != nullptr) *inputEnded = read.outcome == ReplyOutcome::EndOfInput;
    finishPlaceLineUtf8(line, settings.locationNameUtf8);  // empty at the end of input, as the name
    PlaceLookup lookup;
    takePlaceLine(console, finder, line, read.outcome == ReplyOutcome::Line, settings, found, lookup);
    if (shown != nullptr) *shown = lookup;
    return true;
}

bool askYear(const Console& console, RunSettings& settings, const AnswerSource& source) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const Reply read = takeReply(console, source, YEAR_PROMPT, reply);
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        // An over-long reply, cut, could read as another year.
        switch (read.outcome == ReplyOutcome::TooLong ? YearCheck::NotANumber
                                                      : parseYearRange(reply, settings.year, settings.lastYear)) {
            case YearCheck::Accepted:
                return true;
            case YearCheck::NotANumber:
                reportAnswerError(console, source, "Bad value for year");
                break;
            case YearCheck::TooEarly:
                reportAnswerError(console, source, "The year cannot be earlier than 136BE (1980)");
                break;
            case YearCheck::TooLate:
                reportAnswerError(console, source, "The year cannot be later than 236BE (2080)");
                break;
        }
        if (source.given != nullptr) return false;  // an option is not asked again
    }
}

bool askTimeZone(const Console& console, const ZoneSources& sources, RunSettings& settings,
                 const AnswerSource& source) {
    // The place's zone first: a table for Haifa made in New York wants Haifa's.
    const ZoneOffer place = placeOffer(sources, settings.year);
    const bool placeGives = place.state == OfferState::Offered;
    const ZoneOffer fromTz = placeGives ? ZoneOffer{} : tzOffer(sources, settings.year);  // TZ's file unopened
    const bool tzUnusable = fromTz.state == OfferState::Unusable;
    const ZoneOffer& kept = placeGives ? place : fromTz;
    const bool offered = kept.state == OfferState::Offered;
    // With answers given as options, the zone offered is taken as if Enter were pressed.
    AnswerSource zoneSource = source;
    if (zoneSource.given == nullptr && zoneSource.takesDefault && offered) zoneSource.given = "";
    if (tzUnusable && zoneSource.given == nullptr) writePrompt(console, TZ_UNUSABLE_LINE);  // the prompt's own line
    const std::string prompt = zonePrompt(kept);
    char reply[REPLY_CAPACITY + 1];
    bool refused = false;  // a reply has been refused: the end of input no longer keeps the zone
    for (;;) {
        const Reply read = takeReply(console, zoneSource, prompt.c_str(), reply);
        // An empty reply, or the end of input before any refusal, keeps the zone offered.
        const bool empty = read.outcome == ReplyOutcome::Line && read.length == 0;
        const bool endKeeps = read.outcome == ReplyOutcome::EndOfInput && !refused;
        if ((empty || endKeeps) && offered) {
            settings.zone = kept.zone;
            noteFarZone(console, settings);
            return true;
        }
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        // An over-long reply, cut, could read as another zone.
        const bool tooLong = read.outcome == ReplyOutcome::TooLong;
        if (!tooLong && typesOfferedLabel(reply, kept)) {
            settings.zone = kept.zone;
            noteFarZone(console, settings);
            return true;
        }
        Zone named;
        const ZoneNameCheck name =
            tooLong ? ZoneNameCheck::NotAName : readZoneName(reply, sources, settings.year, named);
        if (name == ZoneNameCheck::Usable) {
            settings.zone = named;
            noteFarZone(console, settings);
            return true;
        }
        const ZoneAbbreviation* abbreviation = tooLong ? nullptr : zoneAbbreviation(reply);
        if (abbreviation != nullptr) {
            if (offered && abbreviation->minutesWest == kept.zone.minutes) {
                settings.zone = kept.zone;  // "EST" at New York's EST keeps its clock, as "5" does
            } else {
                settings.zone = Zone{};
                settings.zone.minutes = abbreviation->minutesWest;
                settings.zone.name = abbreviation->name;  // a fixed zone of that name: no clock
            }
            noteFarZone(console, settings);
            return true;
        }
        refused = true;  // unless accepted below
        int typedMinutes = 0;
        bool bareNumber = false;
        const ZoneCheck check = tooLong || name == ZoneNameCheck::Unusable
                                    ? ZoneCheck::NotANumber
                                    : parseZone(reply, typedMinutes, &bareNumber);
        // Hours west alone that are the default with the sign turned: a zone written as the world writes it.
        const bool mayBeTurned = check == ZoneCheck::Accepted && bareNumber && offered &&
                                 typedMinutes != kept.zone.minutes && typedMinutes != 0;
        const std::string turned =
            mayBeTurned ? turnedSignMessage(kept.owner, turnableOffsets(kept, settings.year, sources.clock),
                                            typedMinutes)
                        : std::string();
        switch (check) {
            case ZoneCheck::Accepted:
                if (!turned.empty()) {
                    reportAnswerError(console, zoneSource, turned.c_str());
                    break;
                }
                if (offered && typedMinutes == kept.zone.minutes) {
                    settings.zone = kept.zone;  // "5" at "Enter for EST" is EST, clock and all
                } else {
                    settings.zone = Zone{};  // any other typed zone is shown as its GMT offset,
                    settings.zone.minutes = typedMinutes;  // one fixed offset: no clock of its own
                }
                noteFarZone(console, settings);
                return true;
            case ZoneCheck::NotANumber:
                reportAnswerError(console, zoneSource, "Bad value for Time Zone");
                break;
            case ZoneCheck::OutOfRange:
                reportAnswerError(console, zoneSource, "The zone cannot be less than -14 or more than 12");
                break;
        }
        if (zoneSource.given != nullptr) return false;  // an option is not asked again
    }
}

bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings, bool* refused) {
    const GivenAnswers& answers = inputs.answers;
    const bool anyGiven = answers.place.given || answers.latitude.given || answers.longitude.given ||
                          answers.year.given || answers.zone.given;
    const AnswerSource placeSource = answerSource(answers.place, "--place", anyGiven);
    const AnswerSource latitudeSource = answerSource(answers.latitude, "--latitude", anyGiven);
    const AnswerSource longitudeSource = answerSource(answers.longitude, "--longitude", anyGiven);
    const AnswerSource yearSource = answerSource(answers.year, "--year", anyGiven);
    const AnswerSource zoneSource = answerSource(answers.zone, "--zone", anyGiven);
    // A step that stops with its answer given as an option has refused that answer.
    const auto stop = [refused](const AnswerSource& source) {
        if (refused != nullptr) *refused = source.given != nullptr;
        return false;
    };
    // TZ's value is kept as it was at the start: the clock sets TZ for the C library.
    const std::string tzValue = inputs.tzValue != nullptr ? inputs.tzValue : "";
    ZoneSources sources;
    sources.tzValue = inputs.tzValue != nullptr ? tzValue.c_str() : nullptr;
    sources.zoneDirectory = inputs.zoneDirectory;
    sources.clock = inputs.clock;
    showBanner(console);
    std::optional<Place> place;
    PlaceLookup shown;        // the names close to a place not found, to pick from
    bool placeEnded = false;  // the input ended at the place's prompt
    if (!askLocation(console, inputs.findPlace, settings, place, placeSource, &placeEnded, &shown)) {
        return stop(placeSource);
    }
    std::optional<double> pairLongitude;
    if (!askLatitude(console, inputs.findPlace, place, shown, settings, pairLongitude, latitudeSource)) {
        return stop(latitudeSource);
    }
    if (!askLongitude(console, place, pairLongitude, settings, longitudeSource)) return stop(longitudeSource);
    if (!askYear(console, settings, yearSource)) return stop(yearSource);
    if (place) {
        sources.placeZone = place->zoneName;
        settings.foundPlace = placeNames(*place);
    }
    if (!askTimeZone(console, sources, settings, zoneSource)) return stop(zoneSource);
    // Every later answer was given or a default: no prompt met the end of the
    // input, which must still end the run rather than list a place never named.
    return !(placeEnded && reportIfDialogueEnds(console, ReplyOutcome::EndOfInput));
}

}  // namespace korvex
