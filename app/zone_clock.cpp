#include "app/zone_clock.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "dialogue/tz.h"

namespace {

/// The C library's clock of zone at utcSeconds; context is the LibraryClock.
bool readLibraryClock(void* context, const char* zone, long long utcSeconds, ClockReading& reading) {
    LibraryClock& library = *static_cast<LibraryClock*>(context);
    if (!library.zoneSet || library.zone != zone) {
        library.zoneSet = false;  // until TZ holds zone
        if (setenv("TZ", zone, 1) != 0) return false;
        tzset();  // localtime_r need not look at TZ again on its own
        library.zone = zone;
        library.zoneSet = true;
    }
    const std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return false;
    reading.offsetSeconds = local.tm_gmtoff;
    reading.abbreviation = local.tm_zone != nullptr ? local.tm_zone : "";
    return true;
}

}  // namespace

ZoneClock libraryZoneClock(LibraryClock& library) {
    return ZoneClock{readLibraryClock, &library};
}

DayClocks zoneDayClocks(const RunSettings& settings, const EventTable& table, const char* zoneDirectory,
                        const ZoneClock& clock) {
    std::string tzValue;
    if (clock.read == nullptr || !zoneGivesClock(settings.clockZone.c_str(), zoneDirectory, tzValue)) {
        return DayClocks{};
    }
    return readDayClocks(settings, table, clock, tzValue.c_str());
}
