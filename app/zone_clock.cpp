#include "app/zone_clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "dialogue/tz.h"

namespace {

/// The C library's clock of the zone TZ names now.
bool readLibraryClock(const void* /*context*/, long long utcSeconds, ClockReading& reading) {
    const std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return false;
    reading.offsetSeconds = local.tm_gmtoff;
    reading.abbreviation = local.tm_zone != nullptr ? local.tm_zone : "";
    return true;
}

/// TZ as it was before the clock was read.
struct SavedTz {
    bool wasSet = false;
    std::string value;
};

SavedTz saveTz() {
    SavedTz saved;
    const char* value = std::getenv("TZ");
    saved.wasSet = value != nullptr;
    if (saved.wasSet) saved.value = value;
    return saved;
}

void restoreTz(const SavedTz& saved) {
    if (saved.wasSet) {
        setenv("TZ", saved.value.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

DayClocks zoneDayClocks(const RunSettings& settings, const EventTable& table, const char* zoneDirectory) {
    std::string tzValue;
    if (!zoneGivesClock(settings.clockZone.c_str(), zoneDirectory, tzValue)) return DayClocks{};
    const SavedTz saved = saveTz();
    if (setenv("TZ", tzValue.c_str(), 1) != 0) return DayClocks{};
    tzset();  // localtime_r need not look at TZ again on its own
    const DayClocks clocks = readDayClocks(settings, table, ClockReader{readLibraryClock, nullptr});
    restoreTz(saved);
    return clocks;
}
