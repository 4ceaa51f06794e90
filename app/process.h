#ifndef KORVEX_APP_PROCESS_H
#define KORVEX_APP_PROCESS_H

namespace korvex {

// What the program does with the process itself: its standard descriptors,
// and the signals that could end it while a temporary listing exists.

/// Opens /dev/null on each of fds 0, 1 and 2 that is closed, so that no file
/// the program opens later can take the place of a standard stream. Call it
/// before anything else. outputWasClosed tells whether fd 1 was closed.
/// Returns false when /dev/null could not be opened.
[[nodiscard]] bool openClosedStandardFds(bool& outputWasClosed);

/// Holds back the exit signals (SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ,
/// SIGQUIT, SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGPWR,
/// SIGIO, SIGSTKFLT, SIGSYS, SIGTRAP, SIGABRT and SIGRTMIN..SIGRTMAX) until
/// releaseExitSignals; calls do not nest.
void holdExitSignals();
void releaseExitSignals();

/// From now until disarmTemporaryRemoval, an exit signal removes the file
/// named fileName (which must stay valid) and then ends the process with
/// that same signal. A signal that was ignored at start-up stays ignored.
/// Call both with the exit signals held, so that the file and the handlers
/// come and go together.
void armTemporaryRemoval(const char* fileName);
void disarmTemporaryRemoval();

/// Writes the data of an open descriptor to the storage device (fsync).
/// Returns whether it succeeded.
[[nodiscard]] bool syncDescriptor(int fd);
/// Writes a directory's entries to the storage device, so that a rename in
/// it survives a crash. A failure is not reported: the file is complete
/// either way.
void syncDirectory(const char* directory);

}  // namespace korvex

#endif
