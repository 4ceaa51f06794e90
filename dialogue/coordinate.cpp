#include "dialogue/coordinate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/units.h"
#include "dialogue/scan.h"
#include "encoding/utf8.h"

namespace korvex {
namespace {

constexpr double LATITUDE_LIMIT = 90.0;
constexpr double LONGITUDE_LIMIT = 180.0;
constexpr long ARC_SECONDS_PER_MINUTE = 60;
constexpr long ARC_SECONDS_PER_DEGREE = 3600;

/// Symbols copied from a map, read as blanks between the numbers: in a
/// UTF-8 reply the degree sign, the masculine ordinal (often typed for it),
/// the prime and the double prime.
constexpr const char* UTF8_SYMBOLS[] = {"\xC2\xB0", "\xC2\xBA", "\xE2\x80\xB2", "\xE2\x80\xB3"};
/// The degree sign and the masculine ordinal in code page 437.
constexpr unsigned char CP437_DEGREE = 0xF8;
constexpr unsigned char CP437_ORDINAL = 0xA7;

/// The reply with its symbols blanked: ' and " always, the UTF-8 symbols in
/// a reply that is well-formed UTF-8, and the code page 437 ones in any other.
[[nodiscard]] std::string blankSymbols(const char* reply) {
    std::string text(reply);
    const bool utf8 = isWellFormedUtf8(reply);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\'' || c == '"') {
            text[i] = ' ';
        } else if (!utf8) {
            if (c == CP437_DEGREE || c == CP437_ORDINAL) text[i] = ' ';
        } else {
            for (const char* symbol : UTF8_SYMBOLS) {
                const std::size_t length = std::strlen(symbol);
                if (text.compare(i, length, symbol) == 0) {
                    text.replace(i, length, length, ' ');
                    i += length - 1;
                    break;
                }
            }
        }
    }
    return text;
}

/// Reads the word at p (up to a blank) into word, keeping its first
/// HEMISPHERE_WORD_CAPACITY characters, and moves p past it. Returns false
/// when there is no word at p.
[[nodiscard]] bool readWord(const char*& p, char (&word)[HEMISPHERE_WORD_CAPACITY + 1]) {
    if (*p == '\0' || isSpace(*p)) return false;
    int length = 0;
    for (; *p != '\0' && !isSpace(*p); ++p) {
        if (length < HEMISPHERE_WORD_CAPACITY) word[length++] = *p;
    }
    word[length] = '\0';
    return true;
}

/// True when what follows a number at p lets it be one of a coordinate:
/// the end, a blank, or a glued hemisphere word without digits (45N), so
/// that "1e1" and "0x20" are never 1 E or 0.
[[nodiscard]] bool endsCoordinateNumber(const char* p) {
    if (*p == '\0' || isSpace(*p)) return true;
    if (!isLetter(*p)) return false;
    for (; *p != '\0' && !isSpace(*p); ++p) {
        if (isDigit(*p)) return false;
    }
    return true;
}

/// Reads one number of decimal degrees at p, after blanks: one with a
/// decimal point or a sign, followed by the end, a blank or, when
/// commaMayFollow, a comma. Returns where it ends, or nullptr.
const char* readDecimalDegrees(const char* p, double& degrees, bool commaMayFollow) {
    p = skipSpaces(p);
    const char* const start = p;
    const char* end = readDecimal(p, degrees);
    if (end == nullptr || !(*end == '\0' || isSpace(*end) || (commaMayFollow && *end == ','))) return nullptr;
    const bool hasSign = *start == '+' || *start == '-';
    if (!hasSign && std::memchr(start, '.', static_cast<std::size_t>(end - start)) == nullptr) return nullptr;
    return end;
}

[[nodiscard]] double limitOf(CoordinateKind kind) {
    return kind == CoordinateKind::Longitude ? LONGITUDE_LIMIT : LATITUDE_LIMIT;
}

/// Says how decimal degrees were read: "\nRead as 40 42 46 N.\n", or with
/// a pair's longitude, "\nRead as 40 42 46 N, 74 0 22 W.\n".
void writeReadAs(const Console& console, const CoordinateCheck& check, CoordinateKind kind) {
    std::string line = "\nRead as " + coordinateReplyText(check.typedDegrees, kind);
    if (check.pair) line += ", " + coordinateReplyText(check.pairLongitude, CoordinateKind::Longitude);
    writeOut(console, (line + ".\n").c_str());
}

}  // namespace

DecimalDegreesReply scanDecimalDegrees(const char* reply) {
    const std::string text = blankSymbols(withPlainMinus(reply).c_str());
    DecimalDegreesReply read;
    const char* p = readDecimalDegrees(text.c_str(), read.first, true);
    if (p == nullptr) return DecimalDegreesReply{};
    p = skipSpaces(p);
    if (*p == '\0') {
        read.count = 1;
        return read;
    }
    if (*p == ',') ++p;  // "40.7128, -74.0060"; blanks alone separate as well
    p = readDecimalDegrees(p, read.second, false);
    if (p == nullptr || *skipSpaces(p) != '\0') return DecimalDegreesReply{};
    read.count = 2;
    return read;
}

Coordinate coordinateFromDegrees(double degrees, CoordinateKind kind) {
    Coordinate coordinate;
    coordinate.value = std::fabs(degrees);
    if (kind == CoordinateKind::Latitude) {
        coordinate.sign = degrees < 0.0 ? -1 : 1;  // south below zero
    } else {
        coordinate.sign = degrees > 0.0 ? -1 : 1;  // east above zero; zero is west, as a place's default
    }
    return coordinate;
}

DmsDegrees dmsToDegrees(double degrees, double minutes, double seconds, CoordinateKind kind) {
    const double limit = limitOf(kind);
    const bool valid = degrees >= 0.0 && degrees <= limit && minutes >= 0.0 && minutes < 60.0 &&
                       seconds >= 0.0 && seconds < 60.0;  // false for NaN as well
    if (!valid) return DmsDegrees{DmsCheck::OutOfRange, 0.0};
    const double v = (minutes * DEGREES_PER_ARC_MINUTE + seconds * DEGREES_PER_ARC_SECOND) + degrees;
    if (v > limit) return DmsDegrees{DmsCheck::TooBig, 0.0};
    return DmsDegrees{DmsCheck::Accepted, v};
}

CoordinateAttempt scanCoordinate(const char* reply) {
    const std::string text = blankSymbols(withPlainMinus(reply).c_str());
    CoordinateAttempt attempt;
    double* numbers[3] = {&attempt.degrees, &attempt.minutes, &attempt.seconds};
    const char* p = text.c_str();
    for (double* number : numbers) {
        p = skipSpaces(p);
        if (*p == '\0') return attempt;
        double value = 0.0;
        const char* end = readDecimal(p, value);
        if (end != nullptr && !endsCoordinateNumber(end)) return CoordinateAttempt{};  // "48.11.45 N", "1e1"
        if (end == nullptr) {
            // One or two numbers and a last word: "32 49 N", "32.8167 N".
            char word[HEMISPHERE_WORD_CAPACITY + 1] = {};
            if (attempt.count > 0 && readWord(p, word) && *skipSpaces(p) == '\0') {
                std::memcpy(attempt.word, word, sizeof word);
                ++attempt.count;
            }
            return attempt;
        }
        *number = value;
        ++attempt.count;
        p = end;
    }
    p = skipSpaces(p);
    if (readWord(p, attempt.word)) ++attempt.count;  // anything after it is ignored
    return attempt;
}

CoordinateCheck checkCoordinate(const char* reply, CoordinateKind kind, bool pairAllowed) {
    CoordinateCheck check;
    const DecimalDegreesReply decimal = scanDecimalDegrees(reply);
    const bool pair = decimal.count == 2 && pairAllowed && kind == CoordinateKind::Latitude;
    if (decimal.count == 1 || pair) {
        const bool inRange = std::fabs(decimal.first) <= limitOf(kind) &&
                             (!pair || std::fabs(decimal.second) <= LONGITUDE_LIMIT);
        if (!inRange) {
            check.messages[check.messageCount++] = "One or more values is out of range";
            return check;
        }
        const Coordinate coordinate = coordinateFromDegrees(decimal.first, kind);
        check.accepted = true;
        check.value = coordinate.value;
        check.sign = coordinate.sign;
        check.decimal = true;
        check.typedDegrees = decimal.first;
        check.pair = pair;
        check.pairLongitude = pair ? decimal.second : 0.0;
        return check;
    }

    const CoordinateAttempt attempt = scanCoordinate(reply);
    const bool latitude = kind == CoordinateKind::Latitude;

    char letter = 0;
    if (attempt.word[0] != '\0') {
        letter = attempt.word[0];  // three numbers and a word, or one or two and a last word
    } else if (attempt.count == 3 && attempt.degrees == 0.0 && attempt.minutes == 0.0 &&
               attempt.seconds == 0.0) {
        letter = latitude ? 'N' : 'W';  // the equator and Greenwich need no letter
    } else {
        check.messages[check.messageCount++] = "Bad or missing coordinate value";
        return check;
    }

    int sign = 0;
    if (latitude) {
        if (letter == 'N' || letter == 'n') sign = 1;
        if (letter == 'S' || letter == 's') sign = -1;
        if (sign == 0) check.messages[check.messageCount++] = "Latitude must be North (N) or South (S)";
    } else {
        if (letter == 'W' || letter == 'w') sign = 1;
        if (letter == 'E' || letter == 'e') sign = -1;
        if (sign == 0) check.messages[check.messageCount++] = "Longitude must be West (W) or East (E)";
    }

    const DmsDegrees value = dmsToDegrees(attempt.degrees, attempt.minutes, attempt.seconds, kind);
    if (value.check == DmsCheck::TooBig) {
        check.messages[check.messageCount++] = "Total of degrees+minutes+seconds too big";
    }
    if (value.check == DmsCheck::OutOfRange) {
        check.messages[check.messageCount++] = "One or more values is out of range";
    }

    if (sign != 0 && value.check == DmsCheck::Accepted) {
        check.accepted = true;
        check.value = value.degrees;
        check.sign = sign;
    }
    return check;
}

std::string coordinateReplyText(double degrees, CoordinateKind kind) {
    const double seconds = std::floor(std::fabs(degrees) * static_cast<double>(ARC_SECONDS_PER_DEGREE) + 0.5);
    const long whole = static_cast<long>(seconds);  // at most 180 degrees' worth
    const bool latitude = kind == CoordinateKind::Latitude;
    const char letter = latitude ? (degrees < 0.0 ? 'S' : 'N') : (degrees > 0.0 ? 'E' : 'W');
    char text[48];
    std::snprintf(text, sizeof text, "%ld %ld %ld %c", whole / ARC_SECONDS_PER_DEGREE,
                  whole % ARC_SECONDS_PER_DEGREE / ARC_SECONDS_PER_MINUTE, whole % ARC_SECONDS_PER_MINUTE, letter);
    return text;
}

bool askCoordinate(const Console& console, CoordinateKind kind, const char* prompt, Coordinate& result,
                   const char* defaultReply, const double* defaultDegrees, const AnswerSource& source,
                   const ReplyDetour* detour) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        const Reply read = takeReply(console, source, prompt, reply);
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        if (read.outcome == ReplyOutcome::TooLong) {
            reportAnswerError(console, source, "Bad or missing coordinate value");  // cut, it could read as another value
            if (source.given != nullptr) return false;  // an option is not asked again
            continue;
        }
        if (detour != nullptr && source.given == nullptr && read.length > 0 && detour->takes(detour->context, reply)) {
            result = Coordinate{};
            result.detoured = true;
            return true;
        }
        const bool takesDefault = read.length == 0 && defaultReply != nullptr;
        if (takesDefault && defaultDegrees != nullptr) {
            result = coordinateFromDegrees(*defaultDegrees, kind);  // the decimal typed before, exactly
            return true;
        }
        const CoordinateCheck check =
            checkCoordinate(takesDefault ? defaultReply : reply, kind, kind == CoordinateKind::Latitude);
        if (check.accepted) {
            result = Coordinate{check.value, check.sign, check.pair, check.pairLongitude};
            if (check.decimal) writeReadAs(console, check, kind);
            return true;
        }
        for (int i = 0; i < check.messageCount; ++i) reportAnswerError(console, source, check.messages[i]);
        if (source.given != nullptr) return false;
    }
}

}  // namespace korvex
