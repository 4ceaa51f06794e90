#include "app/file_replace.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "app/process.h"
#include "listing/text_format.h"

namespace korvex {
namespace {

constexpr int TEMPORARY_NAME_TRIES = 100;
constexpr mode_t PERMISSION_BITS = 0777;

/// Creates a new file beside path, never one that exists already ("x":
/// exclusive creation), so that two runs at once each write their own.
/// Returns the open stream and its name, or nullptr with errno set.
[[nodiscard]] std::FILE* createTemporary(const std::string& path, std::string& temporaryName) {
    static constexpr char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed ^= reinterpret_cast<std::uintptr_t>(&temporaryName);
    for (int attempt = 0; attempt < TEMPORARY_NAME_TRIES; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;  // a linear congruential step
        temporaryName = path + ".tmp";
        std::uint64_t bits = seed >> 16;
        for (int i = 0; i < 6; ++i, bits /= 36) temporaryName += DIGITS[bits % 36];
        std::FILE* stream = std::fopen(temporaryName.c_str(), "wbx");
        if (stream != nullptr) return stream;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

/// The error of a failed step: errno, as the step left it.
[[nodiscard]] int failure(bool ok) {
    return ok ? 0 : errno;
}

}  // namespace

RunFiles::RunFiles(int count, std::string directory) : remaining_(count), directory_(std::move(directory)) {}

RunFiles::~RunFiles() {
    if (lockFd_ >= 0) close(lockFd_);  // closing it releases the lock
}

std::string outputPath(const std::string& directory, const std::string& fileName) {
    if (directory.empty()) return fileName;
    return directory.back() == '/' ? directory + fileName : directory + "/" + fileName;
}

std::string RunFiles::pathOf(const char* fileName) const {
    return outputPath(directory_, fileName);
}

const char* RunFiles::directoryPath() const {
    return directory_.empty() ? "." : directory_.c_str();
}

void RunFiles::lockForRename() {
    if (remaining_ <= 1 || lockFd_ >= 0) return;  // one file: no lock; or held already
    const int fd = open(directoryPath(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // written unlocked
    int locked = 0;
    do {
        locked = flock(fd, LOCK_EX);  // waits for the other run's files
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        close(fd);
        return;
    }
    lockFd_ = fd;
}

void RunFiles::renameDone() {
    if (remaining_ > 0) --remaining_;
    if (remaining_ == 0 && lockFd_ >= 0) {
        close(lockFd_);
        lockFd_ = -1;
    }
}

FileWriteResult writeFileSafely(const Console& console, RunFiles& files, const char* fileName,
                                const char* writingFormat, const std::function<bool(std::FILE*)>& writeContent) {
    const std::string path = files.pathOf(fileName);
    // A file the user may not write is left alone, not replaced: root may.
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return {FileWrite::Refused, errno};

    // From its creation to its rename, a signal that ends the run removes the
    // temporary file first: the directory holds the earlier file or the
    // complete new one, and nothing else.
    std::string temporaryName;
    holdExitSignals();
    std::FILE* stream = createTemporary(path, temporaryName);
    const int createError = failure(stream != nullptr);
    if (stream != nullptr) armTemporaryRemoval(temporaryName.c_str());
    releaseExitSignals();
    if (stream == nullptr) return {FileWrite::NotCreated, createError};
    std::string writing;
    if (formatText(writing, writingFormat, path.c_str())) writeOut(console, writing.c_str());  // its directory as given

    errno = 0;
    int error = 0;
    bool written = writeContent(stream);
    if (!written) error = errno;
    // Synced before the rename, so that after a crash the name holds the old
    // file or the new one, never an empty file.
    if (written) error = failure(written = std::fflush(stream) == 0 && std::ferror(stream) == 0);
    if (written) error = failure(written = syncDescriptor(fileno(stream)));
    // The replaced file's permissions stay: a read-only or private listing
    // stays so.
    struct stat earlier {};
    if (written && stat(path.c_str(), &earlier) == 0) {
        error = failure(written = fchmod(fileno(stream), earlier.st_mode & PERMISSION_BITS) == 0);
    }
    const bool closed = std::fclose(stream) == 0;
    if (written && !closed) error = errno;
    written = written && closed;

    if (written) files.lockForRename();
    holdExitSignals();
    const bool renamed = written && std::rename(temporaryName.c_str(), path.c_str()) == 0;
    if (written && !renamed) error = errno;
    if (!renamed) std::remove(temporaryName.c_str());
    disarmTemporaryRemoval();
    releaseExitSignals();  // a signal held over the rename ends the run only now
    files.renameDone();
    if (!renamed) return {FileWrite::NotWritten, error};
    syncDirectory(files.directoryPath());  // makes the rename itself durable
    return {FileWrite::Written, 0};
}

std::string withReason(const char* message, int error) {
    if (error == 0) return message;
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string reason = c != static_cast<locale_t>(0) ? strerror_l(error, c) : std::strerror(error);
    if (c != static_cast<locale_t>(0)) freelocale(c);
    return std::string(message) + ": " + reason;
}

}  // namespace korvex
