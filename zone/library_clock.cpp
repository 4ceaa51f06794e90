#include "zone/library_clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "zone/tz.h"

namespace korvex {
namespace {

/// TZ's value that makes the C library forget its zone: Greenwich, which it
/// reads without opening any file, and no file's name.
constexpr const char* FORGET_ZONE_TEXT = ":";
constexpr const char* DEFAULT_TEMPORARY_DIRECTORY = "/tmp";
constexpr const char* TEMPORARY_NAME = "/korvex-zone.XXXXXX";

/// Writes all of bytes to fd; false with errno set when it could not.
[[nodiscard]] bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

/// True when the file at name is the one open as fd, so that the C library,
/// opening name, reads the bytes written there and nothing else; /proc's
/// names of descriptors are links, followed when follow.
[[nodiscard]] bool namesFd(const std::string& name, int fd, bool follow) {
    struct stat held {};
    struct stat named {};
    const int found = follow ? stat(name.c_str(), &named) : lstat(name.c_str(), &named);
    if (fstat(fd, &held) != 0 || found != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// Sets TZ to path (as ":path") and has the C library read it now.
[[nodiscard]] bool readAsZone(const std::string& path) {
    if (setenv("TZ", (":" + path).c_str(), 1) != 0) return false;
    tzset();  // the library reads the file here, and localtime_r does not look at TZ again
    return true;
}

/// Hands bytes to the C library as an in-memory file, named through /proc.
/// False when there is no such file (memfd_create refused) or no name that
/// leads to it (no /proc).
[[nodiscard]] bool handInMemory(const std::string& bytes) {
    const int fd = memfd_create("korvex-zone", MFD_CLOEXEC);
    if (fd < 0) return false;
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    const bool read = writeAll(fd, bytes) && namesFd(name, fd, true) && readAsZone(name);
    close(fd);
    return read;
}

/// Hands bytes to the C library as a new private file in directory (empty:
/// /tmp), removed once the library has read it. False with error set (errno)
/// when it could not.
[[nodiscard]] bool handInTemporaryFile(const std::string& directory, const std::string& bytes, int& error) {
    std::string path = (directory.empty() ? DEFAULT_TEMPORARY_DIRECTORY : directory) + TEMPORARY_NAME;
    const int fd = mkostemp(&path[0], O_CLOEXEC);  // mode 0600, never a file that exists
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool read = writeAll(fd, bytes);
    if (read && !namesFd(path, fd, false)) {
        errno = EEXIST;  // replaced meanwhile: not the bytes written
        read = false;
    }
    read = read && readAsZone(path);
    if (!read) error = errno;
    unlink(path.c_str());
    close(fd);
    return read;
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

/// Points the C library at zone's clock, handed over as checked bytes.
/// Returns whether it could.
[[nodiscard]] bool setLibraryZone(LibraryClock& library, const Zone& zone) {
    library.zoneSet = false;  // until TZ holds zone
    std::string bytes;
    switch (zone.clock) {
        case ClockSource::None:
            return false;
        case ClockSource::PosixRules:
            if (!rulesZoneFile(zone.rules, bytes)) return false;
            break;
        case ClockSource::ZoneFile:
            bytes = zone.fileBytes;
            break;
    }
    // The C library reads TZ again only when its text changes, and keeps a
    // file whose inode it read last: a new file may have an old one's name
    // or inode, so the library first forgets its zone.
    if (setenv("TZ", FORGET_ZONE_TEXT, 1) == 0) tzset();
    int error = 0;
    if (!handInMemory(bytes) && !handInTemporaryFile(library.temporaryDirectory, bytes, error)) {
        if (!library.reported && library.report != nullptr) library.report(library.reportContext, error);
        library.reported = true;
        return false;
    }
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

ZoneClock libraryZoneClock(LibraryClock& library) {
    return ZoneClock{readLibraryClock, &library};
}

}  // namespace korvex
