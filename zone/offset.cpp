#include "zone/offset.h"

#include "core/ascii.h"
#include "core/units.h"

namespace korvex {
namespace {

constexpr long long DIGITS_CAP = 1000000;

/// Reads decimal digits at p, saturating at DIGITS_CAP; returns where they end.
[[nodiscard]] const char* readDigits(const char* p, long long& value) {
    value = 0;
    for (; isDigit(*p); ++p) {
        if (value < DIGITS_CAP) value = value * 10 + (*p - '0');
    }
    return p;
}

/// Reads ":digits" at p into value if it is there; returns where it ends.
[[nodiscard]] const char* readClockPart(const char* p, long long& value, bool& present) {
    value = 0;
    present = p[0] == ':' && isDigit(p[1]);
    return present ? readDigits(p + 1, value) : p;
}

}  // namespace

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

}  // namespace korvex
