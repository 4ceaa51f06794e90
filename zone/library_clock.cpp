#include "zone/library_clock.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace korvex {
namespace {

constexpr const char* FORGET_ZONE_TEXT = "<+00>0";  // Greenwich, read from the text alone

/// A new in-memory file holding bytes, or -1.
[[nodiscard]] int memoryFileOf(const std::string& bytes) {
    const int fd = memfd_create("korvex-zone", MFD_CLOEXEC);
    if (fd < 0) return -1;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) {
            close(fd);
            return -1;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return fd;
}

/// The name under which the C library opens the file fd, as TZ holds it;
/// empty when that name does not lead to fd itself (no /proc, say), since
/// the library would then read Greenwich without a word.
[[nodiscard]] std::string zoneTextOfFd(int fd) {
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) != 0 || stat(name.c_str(), &named) != 0) return "";
    if (held.st_dev != named.st_dev || held.st_ino != named.st_ino) return "";
    return ":" + name;
}

/// True when a and b are the same clock.
[[nodiscard]] bool sameClock(const Zone& a, const Zone& b) {
    if (a.clock != b.clock) return false;
    switch (a.clock) {
        case ClockSource::ZoneFile:
            return a.fileBytes == b.fileBytes;
        case ClockSource::PosixRules:
            return a.rules == b.rules;
        case ClockSource::None:
            break;
    }
    return true;
}

/// Points the C library at zone's clock: TZ set to its rules, or, for a
/// zone file, to an in-memory copy of the bytes checked. Returns whether it
/// could.
[[nodiscard]] bool setLibraryZone(LibraryClock& library, const Zone& zone) {
    library.zoneSet = false;  // until TZ holds zone
    int fd = -1;
    std::string tzValue;
    switch (zone.clock) {
        case ClockSource::None:
            return false;
        case ClockSource::PosixRules:
            tzValue = zone.rules;
            break;
        case ClockSource::ZoneFile:
            fd = memoryFileOf(zone.fileBytes);
            if (fd < 0) return false;
            tzValue = zoneTextOfFd(fd);
            if (tzValue.empty()) {
                close(fd);
                return false;
            }
            break;
    }
    // The C library reads TZ again only when its text changes, and a number
    // freed by an earlier clock may come back: it first reads a text that
    // is no file's name, so that the new file is read whatever its number.
    if (fd >= 0 && setenv("TZ", FORGET_ZONE_TEXT, 1) == 0) tzset();
    if (setenv("TZ", tzValue.c_str(), 1) != 0) {
        if (fd >= 0) close(fd);
        return false;
    }
    tzset();  // localtime_r need not look at TZ again on its own
    // The earlier copy is closed only now, so that a new copy never takes
    // the number, and the name, that the C library read last.
    if (library.zoneFileFd >= 0) close(library.zoneFileFd);
    library.zoneFileFd = fd;
    library.zone = zone;
    library.zoneSet = true;
    return true;
}

/// The C library's clock of zone at utcSeconds; context is the LibraryClock.
[[nodiscard]] bool readLibraryClock(void* context, const Zone& zone, long long utcSeconds, ClockReading& reading) {
    LibraryClock& library = *static_cast<LibraryClock*>(context);
    if ((!library.zoneSet || !sameClock(library.zone, zone)) && !setLibraryZone(library, zone)) return false;
    const std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return false;
    reading.offsetSeconds = local.tm_gmtoff;
    reading.abbreviation = local.tm_zone != nullptr ? local.tm_zone : "";
    return true;
}

}  // namespace

LibraryClock::~LibraryClock() {
    if (zoneFileFd >= 0) close(zoneFileFd);
}

ZoneClock libraryZoneClock(LibraryClock& library) {
    return ZoneClock{readLibraryClock, &library};
}

}  // namespace korvex
