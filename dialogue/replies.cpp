#include "dialogue/replies.h"

#include <cstdlib>
#include <cstring>

#include "core/calendar.h"
#include "core/units.h"
#include "dialogue/scan.h"
#include "encoding/utf8.h"
#include "zone/tz.h"

namespace korvex {
namespace {

constexpr long FIRST_FOUR_DIGIT_YEAR = 1000;  // below it, a year past 236 is a Bahá'í one too late

constexpr std::size_t GREENWICH_NAME_LENGTH = 3;  // UTC, GMT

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

const ZoneAbbreviation* findZoneAbbreviation(const char* reply) {
    const std::string typed = trimmedReply(reply);
    for (const ZoneAbbreviation& abbreviation : ZONE_ABBREVIATIONS) {
        bool same = typed.size() == std::strlen(abbreviation.name);
        for (std::size_t i = 0; i < typed.size() && same; ++i) same = asciiUpper(typed[i]) == abbreviation.name[i];
        if (same) return &abbreviation;
    }
    return nullptr;
}

bool typesLabel(const char* reply, const std::string& label) {
    const std::string typed = trimmedReply(withPlainMinus(reply).c_str());  // "GMT\u22125" too
    if (typed.size() != label.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (asciiUpper(typed[i]) != asciiUpper(label[i])) return false;
    }
    return true;
}

std::string trimmedReply(const char* reply) {
    const char* first = skipSpaces(reply);
    const char* last = first + std::strlen(first);
    while (last > first && isSpace(last[-1])) --last;
    return std::string(first, last);
}

LatitudeReply readLatitudeReply(const char* reply, int closeCount, int& picked) {
    if (closeCount > 0 && picksShown(reply, closeCount, picked)) return LatitudeReply::Pick;
    bool blank = true;
    for (const char* p = reply; *p != '\0'; ++p) {
        if (isDigit(*p)) return LatitudeReply::Coordinate;
        if (!isSpace(*p)) blank = false;
    }
    return blank ? LatitudeReply::Coordinate : LatitudeReply::PlaceName;
}

}  // namespace korvex
