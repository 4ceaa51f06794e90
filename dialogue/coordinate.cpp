#include "dialogue/coordinate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text_format.h"
#include "core/units.h"
#include "dialogue/scan.h"
#include "encoding/utf8.h"
#include "words/dialogue.h"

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

/// True when c ends a hemisphere word: a blank, a comma or a digit, so
/// that in "35 41 21 N, 51 23 20 E" and "21.1 N51 23 20.4 E" the latitude's
/// word is N and the longitude follows it; and a sign, so that the
/// longitude of "40 42 46 N-74.006" is -74.006, not 74.006 east.
[[nodiscard]] bool endsWord(char c) {
    return c == '\0' || isSpace(c) || c == ',' || isDigit(c) || c == '-' || c == '+';
}

/// Reads the word at p (up to endsWord) into word, keeping its first
/// HEMISPHERE_WORD_CAPACITY characters, and moves p past it. Returns false
/// when there is no word at p.
[[nodiscard]] bool readWord(const char*& p, char (&word)[HEMISPHERE_WORD_CAPACITY + 1]) {
    if (endsWord(*p)) return false;
    int length = 0;
    for (; !endsWord(*p); ++p) {
        if (length < HEMISPHERE_WORD_CAPACITY) word[length++] = *p;
    }
    word[length] = '\0';
    return true;
}

/// True when what follows a number at p lets it be one of a coordinate:
/// the end, a blank, or a glued hemisphere word (45N), never a point or a
/// comma ("48.11.45 N", "45,5 N"). A glued word ends at a digit, so "1e1"
/// is 1, the word e and a 1 after it, which no coordinate is.
[[nodiscard]] bool endsCoordinateNumber(const char* p) {
    return *p == '\0' || isSpace(*p) || isLetter(*p);
}

/// Reads one coordinate at p in a reply with its symbols blanked: up to
/// three numbers and a hemisphere word, each after optional blanks, as a
/// formatted scan reads them; one or two numbers are followed by their word
/// ("32 49 N", "32.8167 N"). Sets attempt (count 0 when a number is
/// followed by what no coordinate's number is) and returns where the
/// reading stopped: the end of the coordinate, or the first item that is
/// missing or not a number.
const char* readCoordinateAt(const char* p, CoordinateAttempt& attempt) {
    double* numbers[3] = {&attempt.degrees, &attempt.minutes, &attempt.seconds};
    for (double* number : numbers) {
        p = skipSpaces(p);
        if (*p == '\0') return p;
        double value = 0.0;
        const char* end = readDecimal(p, value);
        if (end != nullptr && !endsCoordinateNumber(end)) {
            attempt = CoordinateAttempt{};  // "48.11.45 N", "45,5 N"
            return p;
        }
        if (end == nullptr) {
            if (attempt.count > 0 && readWord(p, attempt.word)) ++attempt.count;  // "32 49 N"
            return p;
        }
        *number = value;
        ++attempt.count;
        p = end;
    }
    p = skipSpaces(p);
    if (readWord(p, attempt.word)) ++attempt.count;
    return p;
}

/// The sign that a hemisphere word's first letter gives: +1 for N or W, -1
/// for S or E, in either case; 0 for a letter that is not of this kind.
[[nodiscard]] int hemisphereSign(char letter, CoordinateKind kind) {
    const char upper = asciiUpper(letter);
    if (kind == CoordinateKind::Latitude) return upper == 'N' ? 1 : upper == 'S' ? -1 : 0;
    return upper == 'W' ? 1 : upper == 'E' ? -1 : 0;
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

/// Adds the message of degrees, minutes and seconds refused, if they are.
void addDmsMessage(DmsCheck value, CoordinateCheck& check) {
    if (value == DmsCheck::TooBig) check.messages[check.messageCount++] = COORDINATE_TOTAL_ERROR;
    if (value == DmsCheck::OutOfRange) check.messages[check.messageCount++] = COORDINATE_RANGE_ERROR;
}

[[nodiscard]] double limitOf(CoordinateKind kind) {
    return kind == CoordinateKind::Longitude ? LONGITUDE_LIMIT : LATITUDE_LIMIT;
}

/// Writes how decimal degrees or a pair were read, on a line of its own:
/// READ_AS_LINE, or with a pair's longitude READ_AS_PAIR_LINE.
void writeReadAs(const Console& console, const CoordinateCheck& check, CoordinateKind kind) {
    const std::string typed = coordinateReplyText(check.typedDegrees, kind);
    const std::string line =
        check.pair ? formatted(say(console.language, READ_AS_PAIR_LINE), typed.c_str(),
                               coordinateReplyText(check.pairLongitude, CoordinateKind::Longitude).c_str())
                   : formatted(say(console.language, READ_AS_LINE), typed.c_str());
    writeOut(console, ("\n" + line + "\n").c_str());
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
    const char* end = readCoordinateAt(text.c_str(), attempt);
    attempt.followed = *skipSpaces(end) != '\0';
    return attempt;
}

bool checkMapPair(const char* reply, CoordinateCheck& check) {
    const std::string text = blankSymbols(withPlainMinus(reply).c_str());
    CoordinateAttempt latitude;
    const char* p = readCoordinateAt(text.c_str(), latitude);
    const int latitudeSign = hemisphereSign(latitude.word[0], CoordinateKind::Latitude);
    if (latitudeSign == 0) return false;  // no latitude with N or S
    p = skipSpaces(p);
    if (*p == '\0') return false;  // the latitude alone
    if (*p == ',') ++p;             // "35.6892 N, 51.3890 E"; blanks alone separate as well

    // The longitude: decimal degrees (east positive), or whole with E or W.
    double east = 0.0;
    const char* end = readDecimalDegrees(p, east, false);
    const bool decimal = end != nullptr && *skipSpaces(end) == '\0';
    CoordinateAttempt longitude;
    int longitudeSign = 0;
    if (!decimal) {
        end = readCoordinateAt(p, longitude);
        longitudeSign = hemisphereSign(longitude.word[0], CoordinateKind::Longitude);
        if (longitudeSign == 0 || *skipSpaces(end) != '\0') return false;
    }

    // The latitude's message, else the longitude's: one at most.
    check = CoordinateCheck{};
    const DmsDegrees north =
        dmsToDegrees(latitude.degrees, latitude.minutes, latitude.seconds, CoordinateKind::Latitude);
    addDmsMessage(north.check, check);
    if (check.messageCount > 0) return true;
    if (decimal) {
        if (!(std::fabs(east) <= LONGITUDE_LIMIT)) addDmsMessage(DmsCheck::OutOfRange, check);
    } else {
        const DmsDegrees west =
            dmsToDegrees(longitude.degrees, longitude.minutes, longitude.seconds, CoordinateKind::Longitude);
        addDmsMessage(west.check, check);
        east = longitudeSign < 0 ? west.degrees : -west.degrees;
    }
    if (check.messageCount > 0) return true;
    check.accepted = true;
    check.value = north.degrees;
    check.sign = latitudeSign;
    check.readBack = true;
    check.typedDegrees = latitudeSign < 0 ? -north.degrees : north.degrees;
    check.pair = true;
    check.pairLongitude = east;
    return true;
}

CoordinateCheck checkCoordinate(const char* reply, CoordinateKind kind, bool pairAllowed) {
    CoordinateCheck check;
    const bool pairs = pairAllowed && kind == CoordinateKind::Latitude;
    const DecimalDegreesReply decimal = scanDecimalDegrees(reply);
    const bool decimalPair = decimal.count == 2 && pairs;
    if (decimal.count == 1 || decimalPair) {
        const bool inRange = std::fabs(decimal.first) <= limitOf(kind) &&
                             (!decimalPair || std::fabs(decimal.second) <= LONGITUDE_LIMIT);
        if (!inRange) {
            check.messages[check.messageCount++] = COORDINATE_RANGE_ERROR;
            return check;
        }
        const Coordinate coordinate = coordinateFromDegrees(decimal.first, kind);
        check.accepted = true;
        check.value = coordinate.value;
        check.sign = coordinate.sign;
        check.readBack = true;
        check.typedDegrees = decimal.first;
        check.pair = decimalPair;
        check.pairLongitude = decimalPair ? decimal.second : 0.0;
        return check;
    }
    if (pairs && checkMapPair(reply, check)) return check;

    const CoordinateAttempt attempt = scanCoordinate(reply);
    const bool latitude = kind == CoordinateKind::Latitude;

    char letter = 0;
    if (attempt.followed) {
        check.messages[check.messageCount++] = BAD_COORDINATE_ERROR;  // "35 41 21 N garbage"
        return check;
    }
    if (attempt.word[0] != '\0') {
        letter = attempt.word[0];  // three numbers and a word, or one or two and a word
    } else if (attempt.count == 3 && attempt.degrees == 0.0 && attempt.minutes == 0.0 &&
               attempt.seconds == 0.0) {
        letter = latitude ? 'N' : 'W';  // the equator and Greenwich need no letter
    } else {
        check.messages[check.messageCount++] = BAD_COORDINATE_ERROR;
        return check;
    }

    const int sign = hemisphereSign(letter, kind);
    if (sign == 0 && latitude) check.messages[check.messageCount++] = LATITUDE_LETTER_ERROR;
    if (sign == 0 && !latitude) check.messages[check.messageCount++] = LONGITUDE_LETTER_ERROR;
    const DmsDegrees value = dmsToDegrees(attempt.degrees, attempt.minutes, attempt.seconds, kind);
    addDmsMessage(value.check, check);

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

bool takeCoordinateReply(const Console& console, CoordinateKind kind, const Reply& read, const char* reply,
                         const char* defaultReply, const double* defaultDegrees, const AnswerSource& source,
                         Coordinate& result) {
    if (read.outcome == ReplyOutcome::TooLong) {
        reportAnswerError(console, source, BAD_COORDINATE_ERROR);  // cut, it could read as another value
        return false;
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
        if (check.readBack) writeReadAs(console, check, kind);
        return true;
    }
    for (int i = 0; i < check.messageCount; ++i) reportAnswerError(console, source, check.messages[i]);
    return false;
}

bool askCoordinate(const Console& console, CoordinateKind kind, const char* prompt, Coordinate& result,
                   const char* defaultReply, const double* defaultDegrees, const AnswerSource& source) {
    return askUntilValid(console, source, prompt, false, [&](const Reply& read, const char* reply) {
        return takeCoordinateReply(console, kind, read, reply, defaultReply, defaultDegrees, source, result);
    });
}

}  // namespace korvex
