#include "dialogue/coordinate.h"

#include <cstdlib>

#include "core/units.h"
#include "dialogue/scan.h"

namespace {

constexpr double LATITUDE_LIMIT = 90.0;
constexpr double LONGITUDE_LIMIT = 180.0;

}  // namespace

double dmsToDegrees(double degrees, double minutes, double seconds, CoordinateKind kind) {
    const double limit = kind == CoordinateKind::Longitude ? LONGITUDE_LIMIT : LATITUDE_LIMIT;
    const bool valid = degrees >= 0.0 && degrees <= limit && minutes >= 0.0 && minutes < 60.0 &&
                       seconds >= 0.0 && seconds < 60.0;  // false for NaN as well
    if (!valid) return DMS_OUT_OF_RANGE;
    const double v = (minutes * DEGREES_PER_ARC_MINUTE + seconds * DEGREES_PER_ARC_SECOND) + degrees;
    return v > limit ? DMS_TOO_BIG : v;
}

CoordinateAttempt scanCoordinate(const char* reply) {
    CoordinateAttempt attempt;
    double* numbers[3] = {&attempt.degrees, &attempt.minutes, &attempt.seconds};
    const char* p = reply;
    for (double* number : numbers) {
        p = skipSpaces(p);
        if (*p == '\0') {
            if (attempt.count == 0) attempt.count = -1;  // nothing at all
            return attempt;
        }
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p) return attempt;
        *number = value;
        ++attempt.count;
        p = end;
    }
    p = skipSpaces(p);
    if (*p == '\0') return attempt;
    int length = 0;
    while (*p != '\0' && !isSpace(*p)) {
        if (length < HEMISPHERE_WORD_CAPACITY) attempt.word[length++] = *p;
        ++p;
    }
    attempt.word[length] = '\0';
    ++attempt.count;
    return attempt;
}

CoordinateCheck checkCoordinate(const char* reply, CoordinateKind kind) {
    CoordinateCheck check;
    const CoordinateAttempt attempt = scanCoordinate(reply);
    const bool latitude = kind == CoordinateKind::Latitude;

    char letter = 0;
    if (attempt.count == 4) {
        letter = attempt.word[0];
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

    const double value = dmsToDegrees(attempt.degrees, attempt.minutes, attempt.seconds, kind);
    if (value == DMS_TOO_BIG) check.messages[check.messageCount++] = "Total of degrees+minutes+seconds too big";
    if (value == DMS_OUT_OF_RANGE) check.messages[check.messageCount++] = "One or more values is out of range";

    if (sign != 0 && value >= 0.0) {
        check.accepted = true;
        check.value = value;
        check.sign = sign;
    }
    return check;
}

int askCoordinate(const Console& console, CoordinateKind kind, const char* prompt, Coordinate& result) {
    char reply[REPLY_CAPACITY + 1];
    for (;;) {
        if (reportIfDialogueEnds(console, askReply(console, prompt, reply))) return 0;
        const CoordinateCheck check = checkCoordinate(reply, kind);
        if (check.accepted) {
            result = Coordinate{check.value, check.sign};
            return 1;
        }
        for (int i = 0; i < check.messageCount; ++i) reportError(console, check.messages[i]);
    }
}
