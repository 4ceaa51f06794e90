#include "app/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

/// Every signal whose default action ends the process and that a user, a
/// terminal or a resource limit may send: Ctrl-C and Ctrl-\, a hang-up, a
/// closed pipe, file size and CPU limits, timers and the user signals.
constexpr int EXIT_SIGNALS[] = {SIGINT,  SIGTERM, SIGHUP,  SIGPIPE,   SIGXFSZ, SIGQUIT,
                                SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF};
constexpr int EXIT_SIGNAL_COUNT = sizeof EXIT_SIGNALS / sizeof EXIT_SIGNALS[0];

// A signal handler can reach nothing but statics: the file it removes, and
// the actions it replaced, to put back once the file is gone or renamed.
const char* volatile removalName = nullptr;
struct sigaction replacedActions[EXIT_SIGNAL_COUNT];
bool replaced[EXIT_SIGNAL_COUNT] = {};
sigset_t heldMask;  // the mask before holdExitSignals

sigset_t exitSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : EXIT_SIGNALS) sigaddset(&set, signalNumber);
    return set;
}

/// Removes the temporary file and ends the process with the signal that came,
/// so that whoever started it sees the true cause. Async-signal-safe calls only.
void removeAndRaise(int signalNumber) {
    const char* name = removalName;
    if (name != nullptr) unlink(name);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signalNumber, &defaultAction, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);  // not reached: the default action ends the process
}

/// Opens /dev/null on fd if fd is closed. Returns true with wasClosed set,
/// or false.
bool openIfClosed(int fd, int flags, bool& wasClosed) {
    wasClosed = fcntl(fd, F_GETFD) == -1 && errno == EBADF;
    if (!wasClosed) return true;
    // Every lower descriptor is open by now, so open takes fd itself.
    const int opened = open("/dev/null", flags);
    if (opened == fd) return true;
    if (opened >= 0) close(opened);
    return false;
}

}  // namespace

bool openClosedStandardFds(bool& outputWasClosed) {
    bool inputWasClosed = false;
    bool errorWasClosed = false;
    return openIfClosed(STDIN_FILENO, O_RDONLY, inputWasClosed) &&
           openIfClosed(STDOUT_FILENO, O_WRONLY, outputWasClosed) &&
           openIfClosed(STDERR_FILENO, O_WRONLY, errorWasClosed);
}

void holdExitSignals() {
    const sigset_t set = exitSignalSet();
    sigprocmask(SIG_BLOCK, &set, &heldMask);
}

void releaseExitSignals() {
    sigprocmask(SIG_SETMASK, &heldMask, nullptr);
}

void armTemporaryRemoval(const char* fileName) {
    removalName = fileName;
    struct sigaction action {};
    action.sa_handler = removeAndRaise;
    action.sa_mask = exitSignalSet();  // one exit signal at a time
    for (int i = 0; i < EXIT_SIGNAL_COUNT; ++i) {
        struct sigaction current {};
        sigaction(EXIT_SIGNALS[i], nullptr, &current);
        replaced[i] = current.sa_handler != SIG_IGN;  // ignored at start-up: stays ignored
        if (replaced[i]) sigaction(EXIT_SIGNALS[i], &action, &replacedActions[i]);
    }
}

void disarmTemporaryRemoval() {
    for (int i = 0; i < EXIT_SIGNAL_COUNT; ++i) {
        if (replaced[i]) sigaction(EXIT_SIGNALS[i], &replacedActions[i], nullptr);
        replaced[i] = false;
    }
    removalName = nullptr;
}

bool syncDescriptor(int fd) {
    return fsync(fd) == 0;
}

void syncCurrentDirectory() {
    syncDirectoryOf("");
}

void syncDirectoryOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const std::string directory = slash == nullptr ? "." : slash == path ? "/" : std::string(path, slash);
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
