#include "app/file_replace.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/process.h"
#include "core/text_format.h"
#include "words/program.h"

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

/// The extended attribute that holds a file's access ACL.
constexpr const char* ACCESS_ACL_ATTRIBUTE = "system.posix_acl_access";

/// True when error only says that a file has no access ACL, or that its
/// file system keeps none.
[[nodiscard]] bool meansNoAcl(int error) {
    return error == ENODATA || error == ENOTSUP;
}

/// Gives the new file fd the access ACL of the file at path, or none when
/// that has none (not one the folder's default gave the new file). Returns
/// false with errno set when it could not.
[[nodiscard]] bool keepAccessAcl(const std::string& path, int fd) {
    std::vector<char> acl;
    ssize_t size = 0;
    do {  // the ACL may grow between its size and its reading
        size = getxattr(path.c_str(), ACCESS_ACL_ATTRIBUTE, nullptr, 0);
        if (size < 0) break;
        acl.resize(static_cast<std::size_t>(size));
        size = getxattr(path.c_str(), ACCESS_ACL_ATTRIBUTE, acl.data(), acl.size());
    } while (size < 0 && errno == ERANGE);
    if (size < 0) {
        if (!meansNoAcl(errno)) return false;
        return fremovexattr(fd, ACCESS_ACL_ATTRIBUTE) == 0 || meansNoAcl(errno);
    }
    return fsetxattr(fd, ACCESS_ACL_ATTRIBUTE, acl.data(), static_cast<std::size_t>(size), 0) == 0;
}

/// Gives the new file fd the owner and group of the file earlier, where the
/// process may: else the group alone, else neither. Not an error either way.
void keepOwner(const struct stat& earlier, int fd) {
    if (fchown(fd, earlier.st_uid, earlier.st_gid) == 0) return;
    if (fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) != 0) return;  // a group of the user's, say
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
    const std::string shownPath = shownName(path);  // its directory as given
    if (formatText(writing, writingFormat, shownPath.c_str())) writeOut(console, (writing + "\n").c_str());

    errno = 0;
    int error = 0;
    bool written = writeContent(stream);
    if (!written) error = errno;
    // Synced before the rename, so that after a crash the name holds the old
    // file or the new one, never an empty file.
    if (written) error = failure(written = std::fflush(stream) == 0 && std::ferror(stream) == 0);
    if (written) error = failure(written = syncDescriptor(fileno(stream)));
    // The replaced file's owner, group, permissions and access ACL stay: a
    // read-only or private listing stays so, and one of another user's
    // that root replaces stays that user's. The owner first, since a
    // change of owner clears the set-ID bits.
    struct stat earlier {};
    bool aclKept = true;
    if (written && stat(path.c_str(), &earlier) == 0) {
        keepOwner(earlier, fileno(stream));
        error = failure(written = fchmod(fileno(stream), earlier.st_mode & PERMISSION_BITS) == 0);
        if (written) error = failure(written = aclKept = keepAccessAcl(path, fileno(stream)));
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
    if (!aclKept) return {FileWrite::AclNotKept, error};
    if (!renamed) return {FileWrite::NotWritten, error};
    syncDirectory(files.directoryPath());  // makes the rename itself durable
    return {FileWrite::Written, 0};
}

std::string shownName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return shown;
}

std::string writeFailureMessage(Language language, const char* message, const char* fileName, const RunFiles& files,
                                const FileWriteResult& result) {
    if (result.outcome == FileWrite::AclNotKept) {
        std::string kept;
        const std::string path = shownName(files.pathOf(fileName));
        if (!formatText(kept, say(language, ACCESS_LIST_NOT_KEPT), path.c_str())) kept = path;
        return withReason(kept.c_str(), result.error);
    }
    return withReason(message, result.error);
}

std::string withReason(const char* message, int error) {
    if (error == 0) return message;
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string reason = c != static_cast<locale_t>(0) ? strerror_l(error, c) : std::strerror(error);
    if (c != static_cast<locale_t>(0)) freelocale(c);
    return std::string(message) + ": " + reason;
}

}  // namespace korvex
