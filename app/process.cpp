#include "app/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace korvex {
namespace {

/// Every signal whose default action ends the process and that a user, a
/// terminal, the system or a resource limit may send: Ctrl-C and Ctrl-\, a
/// hang-up, a closed pipe, file size and CPU limits, timers, the user
/// signals, a power failure, I/O ready, a coprocessor's stack fault, a bad
/// system call, a trap, an abort, and the real-time signals (added at run
/// time: SIGRTMIN is not a constant). The program's own faults, SIGSEGV,
/// SIGBUS, SIGFPE and SIGILL, are left to the system.
constexpr int FIXED_EXIT_SIGNALS[] = {SIGINT,    SIGTERM, SIGHUP,  SIGPIPE,   SIGXFSZ, SIGQUIT, SIGXCPU,
                                      SIGALRM,   SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGPWR,  SIGIO,
                                      SIGSTKFLT, SIGSYS,  SIGTRAP, SIGABRT};

// A signal handler can reach nothing but statics: the file it removes, and
// the actions it replaced, to put back once the file is gone or renamed.
// Both are indexed by the signal's number.
const char* volatile removalName = nullptr;
struct sigaction replacedActions[NSIG];
bool replaced[NSIG] = {};
sigset_t heldMask;  // the mask before holdExitSignals

/// Calls each(signalNumber) for every exit signal.
template <typename Each>
void forEachExitSignal(Each&& each) {
    for (int signalNumber : FIXED_EXIT_SIGNALS) each(signalNumber);
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber) each(signalNumber);
}

[[nodiscard]] sigset_t exitSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    forEachExitSignal([&set](int signalNumber) { sigaddset(&set, signalNumber); });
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
[[nodiscard]] bool openIfClosed(int fd, int flags, bool& wasClosed) {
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
    forEachExitSignal([&action](int signalNumber) {
        struct sigaction current {};
        sigaction(signalNumber, nullptr, &current);
        replaced[signalNumber] = current.sa_handler != SIG_IGN;  // ignored at start-up: stays ignored
        if (replaced[signalNumber]) sigaction(signalNumber, &action, &replacedActions[signalNumber]);
    });
}

void disarmTemporaryRemoval() {
    forEachExitSignal([](int signalNumber) {
        if (replaced[signalNumber]) sigaction(signalNumber, &replacedActions[signalNumber], nullptr);
        replaced[signalNumber] = false;
    });
    removalName = nullptr;
}

bool syncDescriptor(int fd) {
    return fsync(fd) == 0;
}

void syncDirectory(const char* directory) {
    const int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace korvex
