/*
 * Turns zone offsets and clock readings into the short texts shown to the user. Zone minutes count
 * west as positive while labels count east as positive, so zoneLabel flips the sign; clock
 * readings, in seconds east, first pass through clockZoneMinutes. The name choosers test a zone's
 * own name with allCapitals and fall back on zoneLabel. durationText stands apart and builds its
 * text from the language's word formats.
 */
#include "zone/name.h"

#include <cstdio>
#include <cstdlib>

#include "core/ascii.h"
#include "core/text_format.h"
#include "core/units.h"
#include "words/program.h"

namespace korvex {
namespace {

constexpr std::size_t LISTED_NAME_LENGTH = 3;
/// A clock's own name in the notes: 2 to 6 letters (EDT, AEDT, NZDT).
constexpr std::size_t CLOCK_NAME_MINIMUM = 2;
constexpr std::size_t CLOCK_NAME_MAXIMUM = 6;

/// A clock's offset as minutes west of Greenwich, as zones are carried
/// (whole minutes, toward zero).
[[nodiscard]] int clockZoneMinutes(const ClockReading& reading) {
    return static_cast<int>(-(reading.offsetSeconds / SECONDS_PER_MINUTE));
}

}  // namespace

// Length is counted in bytes, so a letter outside ASCII takes several and then fails isUpper.
bool allCapitals(const std::string& name, std::size_t fewest, std::size_t most) {
    if (name.size() < fewest || name.size() > most) return false;
    for (char c : name) {
        if (!isUpper(c)) return false;
    }
    return true;
}

std::string zoneLabel(int zoneMinutes) {
    // Returning here keeps zero away from the sign choice below, which would give it a '-'.
    if (zoneMinutes == 0) return "GMT";
    const int minutesEast = -zoneMinutes;
    const int size = std::abs(minutesEast);
    char text[32];
    const char sign = minutesEast > 0 ? '+' : '-';
    const int hours = size / MINUTES_PER_HOUR;
    const int minutes = size % MINUTES_PER_HOUR;
    if (minutes == 0) {
        std::snprintf(text, sizeof text, "GMT%c%d", sign, hours);
    } else {
        // The precision pads minutes to two digits: 305 west is 5 hours and 5 minutes, "GMT-5:05".
        std::snprintf(text, sizeof text, "GMT%c%d:%.2d", sign, hours, minutes);
    }
    return text;
}

std::string zoneDisplayName(const std::string& name, int zoneMinutes) {
    if (!allCapitals(name, LISTED_NAME_LENGTH, LISTED_NAME_LENGTH)) return zoneLabel(zoneMinutes);
    // These two names promise offset 0, so "GMT" at 300 becomes "GMT-5".
    if ((name == "GMT" || name == "UTC") && zoneMinutes != 0) return zoneLabel(zoneMinutes);
    return name;
}

std::string zoneDisplayName(const Zone& zone) {
    return zoneDisplayName(zone.name, zone.minutes);
}

std::string clockZoneName(const ClockReading& reading) {
    return zoneDisplayName(reading.abbreviation, clockZoneMinutes(reading));
}

std::string clockNoteName(const ClockReading& reading) {
    // Unlike zoneDisplayName, this keeps "GMT" at any offset.
    return allCapitals(reading.abbreviation, CLOCK_NAME_MINIMUM, CLOCK_NAME_MAXIMUM)
               ? reading.abbreviation
               : zoneLabel(clockZoneMinutes(reading));
}

std::string durationText(int minutes, Language language) {
    const int size = std::abs(minutes);
    const int hours = size / MINUTES_PER_HOUR;
    const int rest = size % MINUTES_PER_HOUR;
    std::string hoursText;
    std::string minutesText;
    if (hours != 0 && !formatText(hoursText, say(language, DURATION_HOURS, hours), hours)) return "";
    if (rest != 0 && !formatText(minutesText, say(language, DURATION_MINUTES, rest), rest)) return "";
    // At most one part is filled here, so joining them needs no separator.
    if (hours == 0 || rest == 0) return hoursText + minutesText;
    std::string text;
    if (!formatText(text, say(language, DURATION_HOURS_AND_MINUTES), hoursText.c_str(), minutesText.c_str())) return "";
    return text;
}

}  // namespace korvex
