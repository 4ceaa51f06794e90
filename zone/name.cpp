#include "zone/name.h"

#include <cstdio>
#include <cstdlib>

#include "core/ascii.h"
#include "core/units.h"

namespace {

constexpr std::size_t LISTED_NAME_LENGTH = 3;

}  // namespace

bool allCapitals(const std::string& name, std::size_t fewest, std::size_t most) {
    if (name.size() < fewest || name.size() > most) return false;
    for (char c : name) {
        if (!isUpper(c)) return false;
    }
    return true;
}

std::string zoneLabel(int zoneMinutes) {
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
        std::snprintf(text, sizeof text, "GMT%c%d:%.2d", sign, hours, minutes);
    }
    return text;
}

std::string zoneDisplayName(const std::string& name, int zoneMinutes) {
    if (!allCapitals(name, LISTED_NAME_LENGTH, LISTED_NAME_LENGTH)) return zoneLabel(zoneMinutes);
    if ((name == "GMT" || name == "UTC") && zoneMinutes != 0) return zoneLabel(zoneMinutes);
    return name;
}

std::string durationText(int minutes) {
    const int size = std::abs(minutes);
    const int hours = size / MINUTES_PER_HOUR;
    const int rest = size % MINUTES_PER_HOUR;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + (hours == 1 ? " hour" : " hours");
    if (rest != 0) {
        if (!text.empty()) text += " ";
        text += std::to_string(rest) + (rest == 1 ? " minute" : " minutes");
    }
    return text;
}
