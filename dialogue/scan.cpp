#include "dialogue/scan.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/units.h"
#include "encoding/utf8.h"

namespace {

constexpr long long DIGITS_CAP = 1000000;
constexpr const char* UTF8_MINUS_SIGN = "\xE2\x88\x92";  // U+2212
constexpr std::size_t UTF8_MINUS_SIGN_LENGTH = 3;

/// Reads decimal digits at p, saturating at DIGITS_CAP; returns where they end.
const char* readDigits(const char* p, long long& value) {
    value = 0;
    for (; isDigit(*p); ++p) {
        if (value < DIGITS_CAP) value = value * 10 + (*p - '0');
    }
    return p;
}

/// Reads ":digits" at p into value if it is there; returns where it ends.
const char* readClockPart(const char* p, long long& value, bool& present) {
    value = 0;
    present = p[0] == ':' && isDigit(p[1]);
    return present ? readDigits(p + 1, value) : p;
}

}  // namespace

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLetter(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z');
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* skipSpaces(const char* p) {
    while (isSpace(*p)) ++p;
    return p;
}

const char* readDecimal(const char* p, double& value) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* const first = p;
    bool digits = false;
    bool point = false;
    for (;; ++p) {
        if (isDigit(*p)) {
            digits = true;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return nullptr;
    // The text is now digits and a point alone, which std::from_chars reads
    // the same in any locale. A reply is too short to overflow a double, but
    // a longer text would be out of range: too large, or too small for one.
    double read = 0.0;
    const std::from_chars_result result = std::from_chars(first, p, read, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        const char* leading = first;
        while (*leading == '0') ++leading;
        read = isDigit(*leading) ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc() || result.ptr != p) {
        return nullptr;
    }
    value = negative ? -read : read;
    return p;
}

std::string withPlainMinus(const char* text) {
    std::string plain(text);
    if (!isWellFormedUtf8(text)) return plain;
    for (std::size_t at = plain.find(UTF8_MINUS_SIGN); at != std::string::npos; at = plain.find(UTF8_MINUS_SIGN, at)) {
        plain.replace(at, UTF8_MINUS_SIGN_LENGTH, "-");
    }
    return plain;
}

long long offsetSeconds(const ClockOffset& offset) {
    return offset.hours * SECONDS_PER_HOUR + offset.minutes * SECONDS_PER_MINUTE + offset.seconds;
}

long long signedOffsetSeconds(const ClockOffset& offset) {
    const long long seconds = offsetSeconds(offset);
    return offset.negative ? -seconds : seconds;
}

bool hasClockParts(const ClockOffset& offset) {
    return offset.minutes < MINUTES_PER_HOUR && offset.seconds < SECONDS_PER_MINUTE;
}

const char* readClockOffset(const char* p, ClockOffset& offset) {
    ClockOffset read;
    read.negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return nullptr;
    p = readDigits(p, read.hours);
    p = readClockPart(p, read.minutes, read.hasMinutes);
    bool hasSeconds = false;
    if (read.hasMinutes) p = readClockPart(p, read.seconds, hasSeconds);
    offset = read;
    return p;
}
