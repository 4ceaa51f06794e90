#ifndef KORVEX_APP_ZONE_CLOCK_H
#define KORVEX_APP_ZONE_CLOCK_H

#include "clock/clock.h"
#include "core/events.h"
#include "core/run_settings.h"

/// The days' clocks of settings.clockZone as the C library reads it
/// (localtime_r: tm_gmtoff and tm_zone), with zone files under zoneDirectory
/// (TZDIR's value; nullptr or empty: the C library's default). Every
/// difference is 0 when the zone gives no clock (zoneGivesClock), a typed
/// zone's empty text among them. TZ holds the zone's clock (a zone file's
/// absolute path, or the POSIX text) only while it is read, and is put back
/// as it was.
DayClocks zoneDayClocks(const RunSettings& settings, const EventTable& table, const char* zoneDirectory);

#endif
